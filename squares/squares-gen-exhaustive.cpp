// Test of problem 1 that walks through every array of length n with values in [1, c] and every range
// addition between two of them: an Euler circuit of that state graph, on the first array alone (t=1)
// or interleaved with full replays on the second array whenever the first one meets a new state.
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

int n, c;
vector<vector<int>> a;
map<vector<int>, int> id;
vector<vector<char>> used;
vector<array<int, 3>> uwu;

// One level of the walk: state v, looking at edge number e, which adds x to [l, r).
struct Frame {
    int v, l, r, x, mn, mx, e;
};

// Moves f forward to the first edge at or after its (l, r, x), or to l == n when none is left. Edges
// are numbered by l, then r, then x ascending, x != 0; mn and mx grow with r.
void settle(Frame& f) {
    while (f.l < n) {
        if (f.x == 0) f.x = 1;
        if (f.x <= c - f.mx) return;
        if (++f.r > n) {
            if (++f.l == n) return;
            f.r = f.l + 1;
            f.mn = f.mx = a[f.v][f.l];
        } else {
            f.mn = min(f.mn, a[f.v][f.r - 1]);
            f.mx = max(f.mx, a[f.v][f.r - 1]);
        }
        f.x = 1 - f.mn;
    }
}

void advance(Frame& f) {
    f.e++;
    f.x++;
    settle(f);
}

Frame enter(int v) {
    Frame f{v, 0, 1, 0, 0, 0, 0};
    if (n > 0) f.mn = f.mx = a[v][0], f.x = 1 - f.mn;
    settle(f);
    return f;
}

// Hierholzer's walk from v with an explicit stack: an edge is appended to uwu once the walk behind it
// has finished, exactly as the recursive walk does.
void MakeEuler(int v) {
    vector<Frame> stack{enter(v)};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.l == n) {
            stack.pop_back();
            if (!stack.empty()) {
                Frame& parent = stack.back();
                uwu.push_back({parent.l, parent.r, parent.x});
                advance(parent);
            }
            continue;
        }
        if (used[f.v][f.e]) {
            advance(f);
            continue;
        }
        used[f.v][f.e] = 1;
        vector<int> w = a[f.v];
        for (int i = f.l; i < f.r; i++) w[i] += f.x;
        stack.push_back(enter(id[w]));
    }
}

// c^n (1 for n = 0); stops growing once above limit.
double state_count(double limit) {
    if (c == 1) return 1;
    double k = 1;
    for (int i = 0; i < n && k <= limit; i++) k *= c;
    return k;
}

// Number of edges: a segment of length L and a shift x keep w + x in range for (c - |x|)^L of the c^L
// values of the segment, and the other n - L positions are free.
double edge_count() {
    double e = 0;
    for (int len = 1; len <= n; len++) {
        double fits = 0;
        for (int j = 1; j < c; j++) fits += pow(double(j), len);
        e += (n - len + 1) * pow(double(c), n - len) * 2 * fits;
    }
    return e;
}

// The walk keeps everything in memory before writing; refuse sizes that do not fit. The limit also
// keeps the row length of used, an int, far from overflow.
void check_size(int t) {
    ensuref(n >= 0, "n must be non-negative, got %d", n);
    ensuref(n == 0 || c >= 1, "c must be at least 1 when n >= 1, got %d", c);
    const double limit = 1 << 30;  // bytes
    double states = state_count(limit);
    double row = double(n) * (n + 1.0) / 2 * (2.0 * c - 1);
    double bytes = states * (row + 12.0 * n + 200);
    if (bytes <= limit) {
        double edges = edge_count();
        bytes += edges * 80;
        if (t != 1) bytes += edges * (states + 1) * 32;
    }
    ensuref(bytes <= limit, "n=%d, c=%d, t=%d: the test needs more than %d MiB of memory", n, c, t,
            int(limit / (1 << 20)));
}

int main(int argc, char* argv[]) {
    ios::sync_with_stdio(false);
    cin.tie(0);
    registerGen(argc, argv, 1);
    map<string, int> args;
    args["t"] = 2;
    for (int i = 1; i < argc; i++) {
        string s = argv[i];
        size_t pos = s.find('=');
        if (pos == string::npos) continue;
        int value = stoi(s.substr(pos + 1));
        args[s.substr(0, pos)] = value;
    }
    n = args["n"];
    c = args["c"];
    int t = args["t"];
    check_size(t);

    vector<int> cur(n, 1);
    while (true) {
        a.push_back(cur);
        int i = 0;
        while (i < n && cur[i] == c) cur[i] = 1, i++;
        if (i == n) break;
        cur[i]++;
    }
    int k_states = a.size();
    for (int k = k_states - 1; k >= 0; k--) id[a[k]] = k;
    used.assign(k_states, vector<char>(1LL * n * (n + 1) / 2 * (2LL * c - 1)));
    MakeEuler(0);
    reverse(uwu.begin(), uwu.end());

    vector<int> ones(n, 1);
    if (t == 1) {
        println(n, n, uwu.size());
        println(ones);
        println(ones);
        for (auto [l, r, x] : uwu) println(1, l + 1, r, x);
        return 0;
    }
    cur = ones;
    set<vector<int>> met;
    vector<array<int, 4>> queries;
    for (auto [l, r, x] : uwu) {
        if (!met.count(cur)) {
            for (auto [l2, r2, x2] : uwu) queries.push_back({2, l2, r2, x2});
            met.insert(cur);
        }
        queries.push_back({1, l, r, x});
        for (int i = l; i < r; i++) cur[i] += x;
    }
    println(n, n, queries.size());
    println(ones);
    println(ones);
    for (auto [k, l, r, x] : queries) println(k, l + 1, r, x);
    return 0;
}
