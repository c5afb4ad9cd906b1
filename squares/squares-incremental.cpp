/*
 * Maintains the sum, over every pair of runs of the two arrays, of F(x, y) = sum over k =
 * 1..min(x, y) of (x + 1 - k)(y + 1 - k), where a run is a maximal stretch without equal
 * neighbours. build_segments splits both arrays once into inclusive (start, end) segments with
 * per-length counts, and calc_answer forms the initial sum over distinct lengths. Each range
 * addition then reads only the neighbour differences at its two ends: a difference reaching zero
 * splits a run, one leaving zero merges two, and change_segment_state moves ans by the new or lost
 * run against every length of the other array.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace std;

// The answer and the square counts are formed modulo 2^64, so that lengths beyond the problem's limits
// wrap around instead of overflowing; within the limits every value is exact.
unsigned long long ans;
vector<long long> a, b;
// Lengths with a non-zero count, so the loops over them skip absent lengths.
unordered_set<int> lensa, lensb;
vector<long long> counta, countb;
int n, m;
set<pair<int, int>> segsa, segsb;

void build_segments() {
    lensa.clear();
    lensb.clear();
    counta.assign(n + 1LL, 0);
    countb.assign(m + 1LL, 0);
    int prev = -1;
    for (int i = 0; i < n; i++) {
        // A run ends at i when i is the last index or a[i + 1] equals a[i]; e.g. {1, 2, 2} gives
        // (0, 1) of length 2 and (2, 2) of length 1.
        if (i == n - 1 || a[i + 1] == a[i]) {
            int len = i - prev;
            counta[len] += 1;
            lensa.insert(len);
            segsa.insert({prev + 1, i});
            prev = i;
        }
    }
    prev = -1;
    for (int i = 0; i < m; i++) {
        if (i == m - 1 || b[i + 1] == b[i]) {
            int len = i - prev;
            countb[len] += 1;
            lensb.insert(len);
            segsb.insert({prev + 1, i});
            prev = i;
        }
    }
}

void calc_answer() {
    ans = 0;
    for (int x : lensa) {
        for (int y : lensb) {
            unsigned long long s = min(x, y);
            // E.g. x = 3, y = 2: 2 * 4 * 3 - 3 * 7 + 5 = 8.
            unsigned long long f = s * (x + 1ULL) * (y + 1ULL) - (s * (s + 1) / 2) * (x + 1ULL + y + 1ULL) +
                                   s * (s + 1) * (2 * s + 1) / 6;
            ans += counta[x] * countb[y] * f;
        }
    }
}

// Adds (delta = 1) or removes (delta = -1) one run of length len of the first array (type 1) or of
// the second one, together with its squares against every run of the other array.
void change_segment_state(int type, int len, int delta) {
    unordered_set<int>& own_lens = type == 1 ? lensa : lensb;
    unordered_set<int>& other_lens = type == 1 ? lensb : lensa;
    vector<long long>& own_count = type == 1 ? counta : countb;
    vector<long long>& other_count = type == 1 ? countb : counta;
    for (int y : other_lens) {
        unsigned long long s = min(len, y);
        unsigned long long f = s * (len + 1ULL) * (y + 1ULL) - (s * (s + 1) / 2) * (len + 1ULL + y + 1ULL) +
                               s * (s + 1) * (2 * s + 1) / 6;
        // For delta = -1 the product wraps to its negation modulo 2^64, so this subtracts.
        ans += f * other_count[y] * static_cast<long long>(delta);
    }
    if (delta == 1) {
        own_lens.insert(len);
        own_count[len] += 1;
    } else {
        own_count[len] -= 1;
        // Erasing at zero count keeps own_lens equal to the lengths still held.
        if (own_count[len] == 0) own_lens.erase(len);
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
    // With len = 0 no l passes, so any query on an empty array is refused.
    if (l < 1 || l > len) refuse(name + "l must be in 1.." + to_string(len) + ", got " + to_string(l));
    if (r < l || r > len)
        refuse(name + "r must be in " + to_string(l) + ".." + to_string(len) + ", got " + to_string(r));
}

void solve() {
    int q = 0;
    cin >> n >> m >> q;
    check_non_negative("n", n);
    check_non_negative("m", m);
    check_non_negative("q", q);
    lensa.reserve(2LL * n);
    lensb.reserve(2LL * m);
    counta.resize(n + 1LL);
    countb.resize(m + 1LL);
    a.resize(n);
    b.resize(m);
    for (int i = 0; i < n; i++) cin >> a[i];
    for (int i = 0; i < m; i++) cin >> b[i];
    // Neighbour differences modulo 2^64: only their comparisons with 0 and with x matter, and those come
    // out as for the exact differences.
    vector<unsigned long long> da(n + 1LL), db(m + 1LL);
    // da and db have n + 1 and m + 1 slots so that D[R + 1] with R = N - 1 can be written.
    for (int i = 1; i < n; i++) da[i] = static_cast<unsigned long long>(a[i]) - a[i - 1];
    for (int i = 1; i < m; i++) db[i] = static_cast<unsigned long long>(b[i]) - b[i - 1];
    build_segments();
    calc_answer();
    int query = 0;
    while (true) {
        cout << static_cast<long long>(ans) << "\n";
        if (q == 0) break;
        q--;
        query++;
        int t = 0, l = 0, r = 0, x = 0;
        cin >> t >> l >> r >> x;
        check_read(query);
        // Any t other than 1 addresses the second array.
        check_range(query, l, r, t == 1 ? n : m);
        int L = l - 1, R = r - 1;
        unsigned long long X = x;
        vector<unsigned long long>& D = t == 1 ? da : db;
        int N = t == 1 ? n : m;
        int type = t == 1 ? 1 : 2;
        set<pair<int, int>>& S = t == 1 ? segsa : segsb;
        // A range addition changes the neighbour differences only at its two ends.
        if (L >= 1) {
            // After the addition D[L] becomes D[L] + X; reaching zero puts a border at L,
            // splitting the run holding L into [s, L - 1] and [L, e]. No run starts at L, so
            // lower_bound finds the next run and prev gives the one holding L.
            if (D[L] != 0 && D[L] + X == 0) {
                auto [s, e] = *prev(S.lower_bound({L, L}));
                change_segment_state(type, e - s + 1, -1);
                change_segment_state(type, L - s, 1);
                change_segment_state(type, e - L + 1, 1);
                S.erase({s, e});
                S.insert({s, L - 1});
                S.insert({L, e});
            } else if (D[L] == 0 && x != 0) {
                auto it = S.lower_bound({L, L});
                int e2 = it->second;
                auto [s1, e1] = *prev(it);
                change_segment_state(type, e1 - s1 + 1, -1);
                change_segment_state(type, e2 - L + 1, -1);
                change_segment_state(type, e2 - s1 + 1, 1);
                S.erase({s1, e1});
                S.erase({L, e2});
                S.insert({s1, e2});
            }
        }
        int p = R + 1;
        if (p < N) {
            // D[p] becomes D[p] - X, zero exactly when D[p] == X, so the run holding p is split
            // after R.
            if (D[p] != 0 && D[p] == X) {
                auto [s, e] = *prev(S.lower_bound({p, p}));
                change_segment_state(type, e - s + 1, -1);
                change_segment_state(type, R - s + 1, 1);
                change_segment_state(type, e - R, 1);
                S.erase({s, e});
                S.insert({s, R});
                S.insert({R + 1, e});
            } else if (D[p] == 0 && x != 0) {
                auto it = S.lower_bound({p, p});
                int e2 = it->second;
                auto [s1, e1] = *prev(it);
                change_segment_state(type, e1 - s1 + 1, -1);
                change_segment_state(type, e2 - p + 1, -1);
                change_segment_state(type, e2 - s1 + 1, 1);
                S.erase({s1, e1});
                S.erase({p, e2});
                S.insert({s1, e2});
            }
        }
        // The differences are updated only after both checks, which read their old values.
        D[L] += X;
        D[R + 1] -= X;
    }
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
