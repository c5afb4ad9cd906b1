// The per-length sums of SegmentContainer::Query run over four 64-bit lanes at a time.
#pragma GCC optimize("O3")
#pragma GCC target("avx2")

#include <algorithm>
#include <iostream>
#include <set>
#include <vector>

using namespace std;

// Run lengths up to T are summed through per-length vectors, longer ones sit in a list.
const int T = 800;
// Run lengths index c and d, so every length must stay below MAXN.
const int MAXN = 300228;

// F(x, y) with s = min(x, y), L = max(x, y) is L * c[s] + d[s].
long long c[MAXN], d[MAXN];

// c[i] = i(i + 1)/2; e.g. c[2] = 3 and d[2] = -1 give F(2, 2) = 2 * 3 - 1 = 5.
void init() {
    for (long long i = 1; i < MAXN; i++) {
        c[i] = (i * (i + 1)) >> 1;
        d[i] = ((2 * i - 1) * i * (i - 1)) / 6 - i * (((i - 1) * i) >> 1);
    }
}

// Multiset of the run lengths of one array.
struct SegmentContainer {
    int n;
    int clock = 0;
    // Upper bound on the longest held length up to T; removals can leave it stale.
    int max_small = 0;
    vector<int> count;
    vector<int> stamp;
    // Lengths above T, pushed each time their count goes from 0 to 1, so stale and repeated
    // entries stay until Query drops them.
    vector<int> big;
    // len_sum, c_sum and d_sum hold count[L] times L, c[L] and d[L] respectively.
    vector<long long> len_sum;
    vector<long long> c_sum;
    vector<long long> d_sum;

    SegmentContainer(int n) : n(n), count(n + 1), stamp(n + 1), len_sum(n + 1), c_sum(n + 1), d_sum(n + 1) {}

    void AddLen(int L) {
        if (count[L] == 0) {
            if (L > T) {
                big.push_back(L);
            } else {
                max_small = max(max_small, L);
            }
        }
        count[L]++;
        len_sum[L] += L;
        c_sum[L] += c[L];
        d_sum[L] += d[L];
    }

    // Leaves big and max_small alone; Query cleans them up.
    void RemoveLen(int L) {
        count[L]--;
        len_sum[L] -= L;
        c_sum[L] -= c[L];
        d_sum[L] -= d[L];
    }

    // Sum of F(L, y) over all held runs y.
    long long Query(int L) {
        clock++;
        while (max_small > 0 && count[max_small] == 0) max_small--;
        // top is at most T, so the scans below never reach a length kept in big and nothing is
        // counted twice.
        int top = max_small;

        long long cnt_ge = 0, len_ge = 0;
        // Each run y >= L adds y * c[L] + d[L], which needs only the count and the total length of
        // those runs.
        for (int i = L; i <= top; i++) cnt_ge += count[i];
        for (int i = L; i <= top; i++) len_ge += len_sum[i];

        // Each run y < L adds L * c[y] + d[y]; no small length above top is held, so the scan
        // stops there.
        int k = min(L, top + 1);
        long long c_lt = 0, d_lt = 0;
        for (int i = 0; i < k; i++) c_lt += c_sum[i];
        for (int i = 0; i < k; i++) d_lt += d_sum[i];

        size_t j = 0;
        while (j < big.size()) {
            int e = big[j];
            // Drops an entry already counted this query or whose count fell to zero; the element
            // swapped in is checked at the same j, so j is not advanced.
            if (stamp[e] == clock || count[e] == 0) {
                swap(big[j], big.back());
                big.pop_back();
                continue;
            }
            stamp[e] = clock;
            if (e >= L) {
                len_ge += len_sum[e];
                cnt_ge += count[e];
            } else {
                c_lt += c_sum[e];
                d_lt += d_sum[e];
            }
            j++;
        }
        // E.g. L = 2 with runs 1 and 3 held: 2 * c[1] + d[1] = 2 plus 3 * c[2] + d[2] = 8, total
        // 10.
        return len_ge * c[L] + (long long)L * c_lt + d_lt + cnt_ge * d[L];
    }
};

// Borders and neighbour differences of one array; keeps own's runs and the shared answer current.
struct SegmentMaintainer {
    SegmentContainer& own;
    SegmentContainer& other;
    long long& ans;
    set<int> bounds;
    vector<long long> diff;

    SegmentMaintainer(vector<int> v, SegmentContainer& own, SegmentContainer& other, long long& ans)
        : own(own), other(other), ans(ans), diff(v.size()) {
        int n = v.size();
        bounds.insert(0);
        for (int i = 1; i < n; i++) {
            diff[i] = v[i] - v[i - 1];
            // diff[i] == 0 marks a border; runs are the gaps between consecutive borders, with 0
            // and n closing the ends.
            if (v[i] == v[i - 1]) bounds.insert(i);
        }
        bounds.insert(n);
        // With n = 0, bounds is just {0} and no run is added.
        for (auto it = bounds.begin(); *it != own.n; ++it) AddRun(*next(it) - *it);
    }

    void AddRun(int L) {
        own.AddLen(L);
        ans += other.Query(L);
    }

    void RemoveRun(int L) {
        own.RemoveLen(L);
        ans -= other.Query(L);
    }

    // Only a crossing of zero moves a border; 0 and n are fixed borders with no difference behind
    // them.
    void ChangeBound(int pos, long long delta) {
        if (pos == 0 || pos == own.n) return;
        long long old = diff[pos];
        diff[pos] = old + delta;
        long long now = diff[pos];
        // Runs [P, pos) and [pos, N) merge into [P, N); P and N are read before the erase.
        if (old == 0 && now != 0) {
            auto it = bounds.find(pos);
            int P = *prev(it), N = *next(it);
            RemoveRun(pos - P);
            RemoveRun(N - pos);
            AddRun(N - P);
            bounds.erase(it);
        } else if (old != 0 && now == 0) {
            auto it = bounds.insert(pos).first;
            int P = *prev(it), N = *next(it);
            AddRun(pos - P);
            AddRun(N - pos);
            RemoveRun(N - P);
        }
    }
};

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    init();
    int n, m, q;
    cin >> n >> m >> q;
    vector<int> A(n), B(m);
    for (int& v : A) cin >> v;
    for (int& v : B) cin >> v;
    long long ans = 0;
    SegmentContainer cA(n), cB(m);
    // mA queries a still empty cB and adds 0; mB then counts each pair of runs exactly once
    // against the full cA.
    SegmentMaintainer mA(A, cA, cB, ans);
    SegmentMaintainer mB(B, cB, cA, ans);
    cout << ans << '\n';
    for (int i = 0; i < q; i++) {
        int t, l, r, x;
        cin >> t >> l >> r >> x;
        if (t == 1) {
            // Adding x to positions l-1..r-1 changes only diff[l-1] by +x and diff[r] by -x.
            mA.ChangeBound(l - 1, x);
            mA.ChangeBound(r, -x);
        } else if (t == 2) {
            mB.ChangeBound(l - 1, x);
            mB.ChangeBound(r, -x);
        }
        cout << ans << '\n';
    }
    return 0;
}
