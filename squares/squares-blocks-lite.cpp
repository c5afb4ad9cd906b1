#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

using namespace std;

// Run lengths up to T are scanned one by one, longer ones sit in a list.
const int T = 800;
const int MAXN = 300228;

// F(x, y) with s = min(x, y), L = max(x, y) is L * c[s] + d[s].
long long c[MAXN], d[MAXN];

void init() {
    for (long long i = 1; i < MAXN; i++) {
        c[i] = (i * (i + 1)) >> 1;
        d[i] = ((2 * i - 1) * i * (i - 1)) / 6 - i * (((i - 1) * i) >> 1);
    }
}

// F(y, L), read at the shorter side.
long long square_count(int y, int L) {
    if (y < L) return (long long)L * c[y] + d[y];
    return (long long)y * c[L] + d[L];
}

// Multiset of the run lengths of one array.
struct SegmentContainer {
    int n;
    int clock = 0;
    int max_small = 0;
    vector<int> count;
    vector<int> stamp;
    vector<int> big;

    SegmentContainer(int n) : n(n), count(n + 1), stamp(n + 1) {}

    void AddLen(int L) {
        if (count[L] == 0) {
            if (L > T) {
                big.push_back(L);
            } else {
                max_small = max(max_small, L);
            }
        }
        count[L]++;
    }

    // Leaves big and max_small alone; Query cleans them up.
    void RemoveLen(int L) { count[L]--; }

    // Sum of F(L, y) over all held runs y.
    long long Query(int L) {
        clock++;
        long long sum = 0;
        int top = max_small;
        for (int i = 1; i <= top; i++) {
            if (count[i] != 0) {
                max_small = i;
                sum += (long long)count[i] * square_count(i, L);
            }
        }

        size_t j = 0;
        while (j < big.size()) {
            int e = big[j];
            if (stamp[e] == clock || count[e] == 0) {
                swap(big[j], big.back());
                big.pop_back();
                continue;
            }
            stamp[e] = clock;
            sum += (long long)count[e] * square_count(e, L);
            j++;
        }
        return sum;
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
            diff[i] = static_cast<long long>(v[i]) - v[i - 1];
            if (v[i] == v[i - 1]) bounds.insert(i);
        }
        bounds.insert(n);
        for (auto it = bounds.begin(); *it != own.n; ++it) AddRun(*next(it) - *it);
    }

    ~SegmentMaintainer() {}

    void AddRun(int L) {
        own.AddLen(L);
        ans += other.Query(L);
    }

    void RemoveRun(int L) {
        own.RemoveLen(L);
        ans -= other.Query(L);
    }

    void ChangeBound(int pos, long long delta) {
        if (pos == 0 || pos == own.n) return;
        long long old = diff[pos];
        diff[pos] = old + delta;
        long long now = diff[pos];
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

// Input outside the problem's limits: one line on standard error, then exit status 1.
[[noreturn]] void refuse(const string& message) {
    cerr << message << '\n';
    exit(1);
}

// Run lengths index c and d, so no array may be longer than the tables.
void check_length(const char* name, int len) {
    if (len < 0) refuse(string(name) + " must be non-negative, got " + to_string(len));
    if (len > MAXN - 1)
        refuse(string(name) + " must be at most " + to_string(MAXN - 1) + ", got " + to_string(len));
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

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    init();
    int n = 0, m = 0, q = 0;
    cin >> n >> m >> q;
    check_length("n", n);
    check_length("m", m);
    vector<int> A(n), B(m);
    for (int& v : A) cin >> v;
    for (int& v : B) cin >> v;
    long long ans = 0;
    SegmentContainer cA(n), cB(m);
    SegmentMaintainer mA(A, cA, cB, ans);
    SegmentMaintainer mB(B, cB, cA, ans);
    cout << ans << '\n';
    for (int i = 0; i < q; i++) {
        int t = 0, l = 0, r = 0, x = 0;
        cin >> t >> l >> r >> x;
        check_read(i + 1);
        // The negation is formed in 64 bits: x may be -2^31.
        if (t == 1) {
            check_range(i + 1, l, r, n);
            mA.ChangeBound(l - 1, x);
            mA.ChangeBound(r, -static_cast<long long>(x));
        } else if (t == 2) {
            check_range(i + 1, l, r, m);
            mB.ChangeBound(l - 1, x);
            mB.ChangeBound(r, -static_cast<long long>(x));
        }
        cout << ans << '\n';
    }
    return 0;
}
