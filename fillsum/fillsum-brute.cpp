#include <cstdlib>
#include <iostream>
#include <string>

using namespace std;

const int MOD = 1000000007;

int n, C, q;
int a[100007], b[100007];
int ans;

// Number of entries of the array that are at most v.
int fa(long long v) {
    int r = 0;
    for (int j = 1; j <= n; j++) r += a[j] <= v;
    return r;
}

int fb(long long v) {
    int r = 0;
    for (int j = 1; j <= n; j++) r += b[j] <= v;
    return r;
}

// For sorted arrays, the sum of |a_i - b_i| equals the sum over v of |fa(v) - fb(v)|. The value is
// 64-bit: C may be the largest int.
int g() {
    if (C < 0) return 0;
    int total = 0;
    for (long long v = 0; v <= C; v++) {
        if (n > 0) total = total + abs(fa(v) - fb(v));
        total %= MOD;
    }
    return total;
}

void recb(int d) {
    int i = d;
    while (i <= n && b[i] != -1) i++;
    if (i <= n) {
        for (long long v = b[i - 1]; v <= b[i + 1]; v++) {
            b[i] = v;
            recb(i + 1);
            b[i] = -1;
        }
        return;
    }
    for (int j = 0; j <= n; j++)
        if (a[j] > a[j + 1]) return;
    for (int j = 0; j <= n; j++)
        if (b[j] > b[j + 1]) return;
    ans = (g() + ans) % MOD;
}

void reca(int d) {
    int i = d;
    while (i <= n && a[i] != -1) i++;
    if (i <= n) {
        for (long long v = a[i - 1]; v <= a[i + 1]; v++) {
            a[i] = v;
            reca(i + 1);
            a[i] = -1;
        }
        return;
    }
    recb(0);
}

int getans() {
    ans = 0;
    reca(1);
    return ans;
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
    cin >> n >> C >> q;
    // Entry n + 1 holds the virtual end C.
    if (n < 0 || n > 100005) refuse("n must be in 0..100005, got " + to_string(n));
    b[0] = a[0] = 0;
    b[n + 1] = a[n + 1] = C;
    for (int i = 1; i <= n; i++) cin >> a[i];
    for (int i = 1; i <= n; i++) cin >> b[i];
    cout << getans() << "\n";
    for (int k = 0; k < q; k++) {
        int t, pos, x;
        read_query(k + 1, t, pos, x);
        if (t == 1)
            a[pos] = x;
        else
            b[pos] = x;
        cout << getans() << "\n";
    }
    return 0;
}
