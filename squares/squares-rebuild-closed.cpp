#include <algorithm>
#include <iostream>
#include <vector>

using namespace std;

long long square_count(long long x, long long y) {
    long long s = min(x, y), L = max(x, y);
    return L * (s * (s + 1) / 2) + ((2 * s - 1) * s * (s - 1)) / 6 - s * (s * (s - 1) / 2);
}

long long solve(vector<long long>& a, vector<long long> const& b) {
    auto count_lengths = [](vector<long long> const& v) {
        int size = v.size();
        vector<int> count(size + 1);
        int start = 0;
        for (int i = 1; i < size; i++) {
            if (v[i] == v[i - 1]) {
                count[i - start]++;
                start = i;
            }
        }
        if (size > 0) count[size - start]++;
        return count;
    };
    auto present = [](vector<int> const& count) {
        vector<int> lengths;
        for (int len = 0; len < static_cast<int>(count.size()); len++)
            if (count[len] != 0) lengths.push_back(len);
        return lengths;
    };
    vector<int> counta = count_lengths(a), countb = count_lengths(b);
    vector<int> lensa = present(counta), lensb = present(countb);
    long long total = 0;
    for (int x : lensa)
        for (int y : lensb) total += static_cast<long long>(counta[x]) * countb[y] * square_count(x, y);
    return total;
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    int n, m, q;
    cin >> n >> m >> q;
    vector<long long> a(n), b(m);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < m; i++) cin >> b[i];
    cout << solve(a, b) << '\n';
    for (int i = 0; i < q; i++) {
        int t, l, r, x;
        cin >> t >> l >> r >> x;
        if (t == 1) {
            for (int j = l - 1; j < r; j++) a[j] += x;
        } else if (t == 2) {
            for (int j = l - 1; j < r; j++) b[j] += x;
        }
        cout << solve(a, b) << '\n';
    }
    return 0;
}
