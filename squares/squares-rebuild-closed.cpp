/*
 * Recomputes the answer from scratch for the initial arrays and after every range addition. Both
 * arrays are split into runs at equal neighbours, the runs are counted by length, and the sum of
 * count products times square_count over all pairs of present lengths is printed. Queries add x to
 * a[l-1..r-1] or b[l-1..r-1] directly; a query with another t changes nothing but still prints.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

// Square counts and their sums are formed modulo 2^64, so that lengths beyond the problem's limits wrap
// around instead of overflowing; within the limits every value is exact.
long long square_count(long long x, long long y) {
    unsigned long long s = min(x, y), L = max(x, y);
    // L * c[s] + d[s] with c[s] = s(s + 1)/2; e.g. square_count(2, 3) = 3 * 3 + (3 * 2 * 1)/6 - 2
    // * 1 = 8.
    return static_cast<long long>(L * (s * (s + 1) / 2) + ((2 * s - 1) * s * (s - 1)) / 6 -
                                  s * (s * (s - 1) / 2));
}

long long solve(vector<long long>& a, vector<long long> const& b) {
    auto count_lengths = [](vector<long long> const& v) {
        int size = v.size();
        vector<int> count(v.size() + 1);
        int start = 0;
        for (int i = 1; i < size; i++) {
            if (v[i] == v[i - 1]) {
                // An equal pair closes the run [start, i) of length i - start and starts the next
                // one at i.
                count[i - start]++;
                start = i;
            }
        }
        // The last run ends at size; an empty array has no runs.
        if (size > 0) count[size - start]++;
        return count;
    };
    // Keeps only lengths with a non-zero count, so the double loop runs over distinct lengths.
    auto present = [](vector<int> const& count) {
        vector<int> lengths;
        for (size_t len = 0; len < count.size(); len++)
            if (count[len] != 0) lengths.push_back(len);
        return lengths;
    };
    vector<int> counta = count_lengths(a), countb = count_lengths(b);
    vector<int> lensa = present(counta), lensb = present(countb);
    unsigned long long total = 0;
    for (int x : lensa)
        for (int y : lensb)
            total += static_cast<unsigned long long>(counta[x]) * countb[y] * square_count(x, y);
    return static_cast<long long>(total);
}

// Input outside the problem's limits: one line on standard error, then exit status 1.
[[noreturn]] void refuse(const string& message) {
    cerr << message << '\n';
    exit(1);
}

void check_non_negative(const char* name, int value) {
    if (value < 0) refuse(string(name) + " must be non-negative, got " + to_string(value));
}

void check_read(int query) {
    if (!cin)
        refuse("query " + to_string(query) +
               ": t, l, r and x must be 32-bit integers, got end of input or another token");
}

void check_range(int query, int l, int r, int len) {
    string name = "query " + to_string(query) + ": ";
    if (l < 1 || l > len) refuse(name + "l must be in 1.." + to_string(len) + ", got " + to_string(l));
    if (r < l || r > len)
        refuse(name + "r must be in " + to_string(l) + ".." + to_string(len) + ", got " + to_string(r));
}

// v + x, wrapping around modulo 2^64 where the sum leaves the 64-bit range.
long long add_wrapped(long long v, int x) {
    return static_cast<long long>(static_cast<unsigned long long>(v) + x);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    int n = 0, m = 0, q = 0;
    cin >> n >> m >> q;
    check_non_negative("n", n);
    check_non_negative("m", m);
    vector<long long> a(n), b(m);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < m; i++) cin >> b[i];
    cout << solve(a, b) << '\n';
    for (int i = 0; i < q; i++) {
        int t = 0, l = 0, r = 0, x = 0;
        cin >> t >> l >> r >> x;
        check_read(i + 1);
        if (t == 1) {
            check_range(i + 1, l, r, n);
            // Positions l-1..r-1 are the 1-based range l..r.
            for (int j = l - 1; j < r; j++) a[j] = add_wrapped(a[j], x);
        } else if (t == 2) {
            check_range(i + 1, l, r, m);
            for (int j = l - 1; j < r; j++) b[j] = add_wrapped(b[j], x);
        }
        cout << solve(a, b) << '\n';
    }
    return 0;
}
