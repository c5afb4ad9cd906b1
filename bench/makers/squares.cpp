// Large tests of problem 1 (n = m, q queries of types 1 and 2 only).
//
//   bench-make-squares random      N Q SEED   values in {1, 2}, random ranges, x in {-1, 0, 1}
//   bench-make-squares spread      N Q SEED BASE
//       runs of lengths BASE - 1, BASE, BASE + 1, ... (each length once): the longest small length and
//       as many distinct big lengths as fit, for a threshold of BASE - 1; the queries split one
//       position off a run and later undo it, alternating between the arrays
//   bench-make-squares alternating N Q SEED   no equal neighbours; random range additions that are
//       undone again, so a handful of borders come and go and the runs stay very long
//   bench-make-squares equal       N Q SEED   all elements equal; the same undone range additions
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using std::vector;

std::mt19937_64 rng;

long long uniform(long long lo, long long hi) {
    return lo + static_cast<long long>(rng() % (hi - lo + 1));
}

struct Query {
    int t, l, r;
    long long x;
};

// Alternating values inside each run, a repeated value at the start of every later run.
vector<long long> from_runs(const vector<int>& runs) {
    vector<long long> v;
    for (int len : runs)
        for (int i = 0; i < len; i++) v.push_back(v.empty() ? 0 : (i == 0 ? v.back() : 1 - v.back()));
    return v;
}

vector<int> spread_runs(int n, int base) {
    vector<int> runs;
    int left = n;
    for (int len = base - 1; left > 0; len++) {
        int take = len <= left ? len : left;
        runs.push_back(take);
        left -= take;
    }
    return runs;
}

// Splits position p off its neighbours (v[p] becomes v[p - 1], and in an alternating stretch
// also v[p + 1]); every split is undone later, most recent first.
vector<Query> split_and_undo(vector<long long>* arrays[2], int q) {
    vector<Query> queries;
    vector<Query> open[2];
    for (int i = 0; i < q; i++) {
        int k = i % 2;
        vector<long long>& v = *arrays[k];
        int n = static_cast<int>(v.size());
        Query query;
        if (!open[k].empty() && (open[k].size() >= 20 || rng() % 2)) {
            query = open[k].back();
            open[k].pop_back();
            query.x = -query.x;
        } else {
            int p = static_cast<int>(uniform(1, n - 2));
            long long x = v[p - 1] - v[p];
            if (x == 0) x = 1;
            query = {k + 1, p + 1, p + 1, x};
            open[k].push_back(query);
        }
        v[query.l - 1] += query.x;
        queries.push_back(query);
    }
    return queries;
}

// Random range additions of +-1, each undone later, at most four open per array.
vector<Query> ranges_and_undo(int n, int q) {
    vector<Query> queries;
    vector<Query> open[2];
    for (int i = 0; i < q; i++) {
        int k = static_cast<int>(rng() % 2);
        Query query;
        if (!open[k].empty() && (open[k].size() >= 4 || rng() % 2)) {
            query = open[k].back();
            open[k].pop_back();
            query.x = -query.x;
        } else {
            int l = static_cast<int>(uniform(1, n)), r = static_cast<int>(uniform(1, n));
            if (l > r) std::swap(l, r);
            query = {k + 1, l, r, rng() % 2 ? 1 : -1};
            open[k].push_back(query);
        }
        queries.push_back(query);
    }
    return queries;
}

void print(const vector<long long>& a, const vector<long long>& b, const vector<Query>& queries) {
    std::string out;
    out.reserve(32 * (a.size() + b.size() + queries.size()));
    out += std::to_string(a.size()) + " " + std::to_string(b.size()) + " " + std::to_string(queries.size()) +
           "\n";
    for (auto* v : {&a, &b}) {
        for (size_t i = 0; i < v->size(); i++) {
            if (i) out += ' ';
            out += std::to_string((*v)[i]);
        }
        out += '\n';
    }
    for (const Query& query : queries)
        out += std::to_string(query.t) + " " + std::to_string(query.l) + " " + std::to_string(query.r) + " " +
               std::to_string(query.x) + "\n";
    fwrite(out.data(), 1, out.size(), stdout);
}

int main(int argc, char* argv[]) {
    if (argc < 5) {
        fprintf(stderr, "usage: %s random|spread|alternating|equal N Q SEED [BASE]\n", argv[0]);
        return 1;
    }
    std::string kind = argv[1];
    int n = atoi(argv[2]), q = atoi(argv[3]);
    rng.seed(strtoull(argv[4], nullptr, 10));
    vector<long long> a(n), b(n);
    vector<Query> queries;
    if (kind == "random") {
        for (auto* v : {&a, &b})
            for (auto& e : *v) e = uniform(1, 2);
        for (int i = 0; i < q; i++) {
            int l = static_cast<int>(uniform(1, n)), r = static_cast<int>(uniform(1, n));
            if (l > r) std::swap(l, r);
            queries.push_back({static_cast<int>(uniform(1, 2)), l, r, uniform(-1, 1)});
        }
    } else if (kind == "spread" && argc > 5) {
        a = b = from_runs(spread_runs(n, atoi(argv[5])));
        vector<long long>* arrays[2] = {&a, &b};
        vector<long long> sa = a, sb = b;
        queries = split_and_undo(arrays, q);
        a = sa, b = sb;
    } else if (kind == "alternating" || kind == "equal") {
        for (int i = 0; i < n; i++) a[i] = b[i] = kind == "equal" ? 5 : i % 2;
        queries = ranges_and_undo(n, q);
    } else {
        fprintf(stderr, "unknown kind '%s'\n", argv[1]);
        return 1;
    }
    print(a, b, queries);
    return 0;
}
