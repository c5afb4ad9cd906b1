#include <cstdlib>
#include <iostream>
#include <string>

using namespace std;

const int MOD = 1000000007;

int n, c, q;
int a[100007], b[100007];
int sm, cn;

int add(int x, int y) {
    int r = x + y;
    return r > MOD - 1 ? r - MOD : r;
}

int sub(int x, int y) {
    int r = x - y;
    return r < 0 ? r + MOD : r;
}

// |x - y| mod MOD: two values near the ends of the int range are more than 2^31 apart.
int dist(int x, int y) {
    return llabs(static_cast<long long>(x) - y) % MOD;
}

// Every entry counts as known: one completion while both arrays are non-decreasing, none otherwise.
int getans() {
    if (cn != 0) return 0;
    return sm;
}

// Input outside what the program answers: one line on standard error, then exit status 1.
[[noreturn]] void refuse(const string& message) {
    cerr << message << "\n";
    exit(1);
}

// An input that ends early (or holds another token) is refused, and so is a position outside the arrays.
void read_query(int number, int& t, int& pos, int& x) {
    if (!(cin >> t >> pos >> x))
        refuse("query " + to_string(number) +
               ": t, pos and x must be 32-bit integers, got end of input or another token");
    if (pos < 1 || pos > n)
        refuse("query " + to_string(number) + ": position must be in 1.." + to_string(n) + ", got " +
               to_string(pos));
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cin >> n >> c >> q;
    if (n < 0 || n > 100007) refuse("n must be in 0..100007, got " + to_string(n));
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < n; i++) cin >> b[i];
    sm = 0;
    for (int i = 0; i < n; i++) sm = add(sm, dist(a[i], b[i]));
    cn = 0;
    for (int i = 1; i < n; i++) cn += (a[i] < a[i - 1]) + (b[i] < b[i - 1]);
    cout << getans() << "\n";
    for (int j = 0; j < q; j++) {
        int t, pos, x;
        read_query(j + 1, t, pos, x);
        int k = pos - 1;
        sm = sub(sm, dist(a[k], b[k]));
        if (k != 0) cn -= (a[k] < a[k - 1]) + (b[k] < b[k - 1]);
        if (k != n - 1) cn -= (a[k] > a[k + 1]) + (b[k] > b[k + 1]);
        if (t == 1)
            a[k] = x;
        else
            b[k] = x;
        if (k != 0) cn += (a[k - 1] > a[k]) + (b[k - 1] > b[k]);
        if (k != n - 1) cn += (a[k + 1] < a[k]) + (b[k + 1] < b[k]);
        sm = add(sm, dist(a[k], b[k]));
        cout << getans() << "\n";
    }
    return 0;
}
