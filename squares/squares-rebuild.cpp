#include <algorithm>
#include <iostream>
#include <unordered_set>
#include <vector>

using namespace std;

long long ans;
unordered_set<int> lensa, lensb;
vector<long long> counta, countb;
int n, m;

void get_segments(vector<long long>& a, vector<long long> b) {
    lensa.clear();
    lensb.clear();
    counta.assign(n + 1, 0);
    countb.assign(m + 1, 0);
    int prev = -1;
    for (int i = 0; i < n; i++) {
        if (i == n - 1 || a[i + 1] == a[i]) {
            int len = i - prev;
            counta[len] += 1;
            lensa.insert(len);
            prev = i;
        }
    }
    prev = -1;
    for (int i = 0; i < m; i++) {
        if (i == m - 1 || b[i + 1] == b[i]) {
            int len = i - prev;
            countb[len] += 1;
            lensb.insert(len);
            prev = i;
        }
    }
}

void calc_answer() {
    ans = 0;
    for (int x : lensa) {
        for (int y : lensb) {
            long long s = min(x, y);
            long long f =
                s * (x + 1) * (y + 1) - (s * (s + 1) / 2) * (x + y + 2) + s * (s + 1) * (2 * s + 1) / 6;
            ans += counta[x] * countb[y] * f;
        }
    }
}

void solve() {
    int q;
    cin >> n >> m >> q;
    counta.resize(n + 1);
    countb.resize(m + 1);
    vector<long long> a(n), b(m);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < m; i++) cin >> b[i];
    while (true) {
        get_segments(a, b);
        calc_answer();
        cout << ans << "\n";
        if (q == 0) break;
        q--;
        int t, l, r, x;
        cin >> t >> l >> r >> x;
        for (int i = l - 1; i <= r - 1; i++) {
            if (t == 1) {
                a[i] += x;
            } else {
                b[i] += x;
            }
        }
    }
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
