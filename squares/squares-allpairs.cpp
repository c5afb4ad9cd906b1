/*
 * Prints, before and after each range-add query on a or b, a sum over every pair of runs, one from
 * a and one from b, of the squares in a grid whose sides are the two run lengths; a run has no two
 * equal neighbours.
 */
#include <algorithm>
#include <iostream>
#include <vector>

using namespace std;

// Adds the (x - k)(y - k) places of a square of side k + 1; x = 2, y = 3 gives 6 + 2 = 8.
long long square_count(long long x, long long y) {
    long long mn = min(x, y);
    if (mn <= 0) return 0;
    long long total = 0;
    for (long long k = 0; k < mn; k++) total += (x - k) * (y - k);
    return total;
}

long long solve(vector<long long>& a, vector<long long> const& b) {
    auto run_lengths = [](vector<long long> const& v) {
        int size = v.size();
        vector<int> lengths;
        int start = 0;
        while (start < size) {
            int i = start + 1;
            while (i < size && v[i] != v[i - 1]) i++;
            // Equal neighbours end a run: {1, 2, 2, 3} gives lengths 2 and 2.
            if (i < size) {
                lengths.push_back(i - start);
                start = i;
            } else {
                lengths.push_back(size - start);
                break;
            }
        }
        return lengths;
    };
    vector<int> lensa = run_lengths(a), lensb = run_lengths(b);
    long long total = 0;
    for (int x : lensa)
        for (int y : lensb) total += square_count(x, y);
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
