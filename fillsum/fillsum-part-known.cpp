#include <cstdlib>
#include <iostream>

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

// Every entry counts as known: one completion while both arrays are non-decreasing, none otherwise.
int getans() {
    if (cn != 0) return 0;
    return sm;
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cin >> n >> c >> q;
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < n; i++) cin >> b[i];
    sm = 0;
    for (int i = 0; i < n; i++) sm = add(sm, abs(a[i] - b[i]));
    cn = 0;
    for (int i = 1; i < n; i++) cn += (a[i] < a[i - 1]) + (b[i] < b[i - 1]);
    cout << getans() << "\n";
    for (int j = 0; j < q; j++) {
        int t, pos, x;
        cin >> t >> pos >> x;
        int k = pos - 1;
        sm = sub(sm, abs(a[k] - b[k]));
        if (k != 0) cn -= (a[k] < a[k - 1]) + (b[k] < b[k - 1]);
        if (k != n - 1) cn -= (a[k] > a[k + 1]) + (b[k] > b[k + 1]);
        if (t == 1)
            a[k] = x;
        else
            b[k] = x;
        if (k != 0) cn += (a[k - 1] > a[k]) + (b[k - 1] > b[k]);
        if (k != n - 1) cn += (a[k + 1] < a[k]) + (b[k + 1] < b[k]);
        sm = add(sm, abs(a[k] - b[k]));
        cout << getans() << "\n";
    }
    return 0;
}
