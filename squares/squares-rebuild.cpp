/*
 * Rebuilds the run lengths of both arrays and recomputes the answer before every printed line.
 * get_segments fills counta, countb and the sets of present lengths, calc_answer sums counta[x] *
 * countb[y] times the square count over each pair of present lengths, and the query loop applies
 * each range addition element by element. The loop prints q + 1 lines, the first for the initial
 * arrays.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

using namespace std;

// The answer and the square counts are formed modulo 2^64, so that lengths beyond the problem's limits
// wrap around instead of overflowing; within the limits every value is exact.
unsigned long long ans;
unordered_set<int> lensa, lensb;
vector<long long> counta, countb;
int n, m;

void get_segments(vector<long long>& a, vector<long long> b) {
    lensa.clear();
    lensb.clear();
    // assign clears the counts of the previous rebuild, as the sets are cleared above, since both
    // are refilled on each call.
    counta.assign(n + 1LL, 0);
    countb.assign(m + 1LL, 0);
    int prev = -1;
    for (int i = 0; i < n; i++) {
        // A run ends at i when i is last or a[i + 1] equals a[i]; its length is i - prev, as prev
        // is the end of the previous run.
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
            unsigned long long s = min(x, y);
            // Sum over k = 1..s of (x + 1 - k)(y + 1 - k); e.g. x = y = 2 gives 2 * 9 - 3 * 6 + 5
            // = 5.
            unsigned long long f = s * (x + 1ULL) * (y + 1ULL) - (s * (s + 1) / 2) * (x + 1ULL + y + 1ULL) +
                                   s * (s + 1) * (2 * s + 1) / 6;
            ans += counta[x] * countb[y] * f;
        }
    }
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

void solve() {
    int q = 0;
    cin >> n >> m >> q;
    check_non_negative("n", n);
    check_non_negative("m", m);
    check_non_negative("q", q);
    counta.resize(n + 1LL);
    countb.resize(m + 1LL);
    vector<long long> a(n), b(m);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < m; i++) cin >> b[i];
    int query = 0;
    while (true) {
        get_segments(a, b);
        calc_answer();
        cout << static_cast<long long>(ans) << "\n";
        if (q == 0) break;
        q--;
        query++;
        int t = 0, l = 0, r = 0, x = 0;
        cin >> t >> l >> r >> x;
        check_read(query);
        // check_range uses m for every t other than 1, and such a t edits b below.
        check_range(query, l, r, t == 1 ? n : m);
        // Adds x to each position l-1..r-1 with wrapping, one element at a time, before the next
        // full rebuild.
        for (int i = l - 1; i <= r - 1; i++) {
            if (t == 1) {
                a[i] = add_wrapped(a[i], x);
            } else {
                b[i] = add_wrapped(b[i], x);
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
