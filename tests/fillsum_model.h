#pragma once

// Problem 2 for the tests of both solution families: the answer by its per-position form in exact 128-bit
// arithmetic (values up to the largest int), random well-formed tests with such values, and the inputs of
// the boundary sweeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sweep.h"

namespace fillsum_model {

const long long MOD = 1000000007;
using Int = __int128;
using Array = std::vector<int>;

struct Query {
    int t, pos, x;
};

struct Test {
    int C;
    Array a, b;
    std::vector<Query> queries;
};

inline std::string text(const Test& test) {
    std::ostringstream s;
    s << test.a.size() << ' ' << test.C << ' ' << test.queries.size() << '\n';
    for (const Array* v : {&test.a, &test.b}) {
        for (size_t i = 0; i < v->size(); i++) s << (i ? " " : "") << (*v)[i];
        s << '\n';
    }
    for (const auto& q : test.queries) s << q.t << ' ' << q.pos << ' ' << q.x << '\n';
    return s.str();
}

// A query sets an entry of the first array for t = 1, of the second for any other t.
inline void apply(Array& a, Array& b, const Query& q) {
    (q.t == 1 ? a : b)[q.pos - 1] = q.x;
}

// Both arrays as read, then after each query.
inline std::vector<std::pair<Array, Array>> states(const Test& test) {
    std::vector<std::pair<Array, Array>> result{{test.a, test.b}};
    Array a = test.a, b = test.b;
    for (const auto& q : test.queries) {
        apply(a, b, q);
        result.push_back({a, b});
    }
    return result;
}

struct Range {
    long long lo, hi;
    long long size() const { return std::max(0LL, hi - lo + 1); }
};

// The values at position i of a well-formed array: its own, or those between its neighbours (0 before the
// first entry, C after the last).
inline Range allowed(const Array& v, size_t i, long long C) {
    if (v[i] != -1) return {v[i], v[i]};
    return {i > 0 ? v[i - 1] : 0, i + 1 < v.size() ? v[i + 1] : C};
}

// The known values are non-decreasing and lie in [0, C].
inline bool has_completion(const Array& v, long long C) {
    long long last = 0;
    for (int x : v) {
        if (x == -1) continue;
        if (x < last) return false;
        last = x;
    }
    return last <= C;
}

inline Int sum_of(Range r) {
    return Int(r.lo + r.hi) * r.size() / 2;
}

// 1 + 3 + 6 + ... + m (m + 1) / 2, the first m triangular numbers.
inline Int tetrahedral(Int m) {
    return m * (m + 1) * (m + 2) / 6;
}

// Sum of |x - y| over x in X and y in Y, as the sum of x - y plus twice the sum of max(0, y - x). Below a
// value y in (X.lo, X.hi + 1] lie y - X.lo values of X, whose distances to y are 1, 2, ..., y - X.lo; above
// X.hi + 1 all of X lies below y.
inline Int distance_sum(Range X, Range Y) {
    if (X.size() == 0 || Y.size() == 0) return 0;
    Int total = Int(Y.size()) * sum_of(X) - Int(X.size()) * sum_of(Y);
    Range within{std::max(Y.lo, X.lo + 1), std::min(Y.hi, X.hi + 1)};
    if (within.size() > 0) total += 2 * (tetrahedral(within.hi - X.lo) - tetrahedral(within.lo - 1 - X.lo));
    Range above{std::max(Y.lo, X.hi + 2), Y.hi};
    if (above.size() > 0) total += 2 * (Int(X.size()) * sum_of(above) - Int(above.size()) * sum_of(X));
    return total;
}

// The answer for two well-formed arrays; nothing when a position's range holds a multiple of MOD values,
// so that its factor vanishes modulo MOD and the solutions' products cannot tell it from an empty range.
inline std::optional<long long> exact_answer(const Array& a, const Array& b, long long C) {
    if (!has_completion(a, C) || !has_completion(b, C)) return 0;
    size_t n = a.size();
    std::vector<long long> f(n), g(n);
    for (size_t i = 0; i < n; i++) {
        Range A = allowed(a, i, C), B = allowed(b, i, C);
        if (A.size() % MOD == 0 || B.size() % MOD == 0) return std::nullopt;
        f[i] = distance_sum(A, B) % MOD;
        g[i] = Int(A.size()) * B.size() % MOD;
    }
    Int total = 0;
    for (size_t i = 0; i < n; i++) {
        Int term = f[i];
        for (size_t j = 0; j < n; j++)
            if (j != i) term = term * g[j] % MOD;
        total += term;
    }
    return (long long)(total % MOD);
}

// Runs the program on the input: one line per state, each a residue, and line k the expected value
// wherever one is given. Returns how many lines were compared with a value.
inline int expect_lines(const std::string& program, const std::string& input,
                        const std::vector<std::optional<long long>>& want) {
    std::vector<long long> got;
    std::istringstream out(run_ok(program, input));
    for (std::string line; std::getline(out, line);) got.push_back(std::stoll(line));
    EXPECT_EQ(got.size(), want.size()) << program << "\n" << show_input(input);
    if (got.size() != want.size()) return 0;
    int compared = 0;
    for (size_t k = 0; k < got.size(); k++) {
        EXPECT_TRUE(got[k] >= 0 && got[k] < MOD) << program << " line " << k + 1 << "\n" << show_input(input);
        if (!want[k]) continue;
        EXPECT_EQ(got[k], *want[k]) << program << " line " << k + 1 << "\n" << show_input(input);
        compared++;
    }
    return compared;
}

// Shapes of random well-formed tests with large values.
struct Shape {
    int max_n, max_q;
    int min_c, max_c;
    // 0: values anywhere in [0, C]. Otherwise every value lies in [C - width, C] and the first entry of each
    // array stays known, so that no range holds more than width + 1 values: for the programs that loop
    // over values.
    int width = 0;
    bool unknowns = true;  // false: no entry is ever -1
};

inline int uniform(std::mt19937& rng, long long lo, long long hi) {
    return (int)std::uniform_int_distribution<long long>(lo, hi)(rng);
}

// Entry i of v may become -1: no unknown neighbour, and with a width not the first entry.
inline bool may_be_unknown(const Array& v, int i, const Shape& shape) {
    if (!shape.unknowns || (shape.width > 0 && i == 0)) return false;
    return (i == 0 || v[i - 1] != -1) && (i + 1 == (int)v.size() || v[i + 1] != -1);
}

// A value for entry i: between its nearest known neighbours (or the ends of the values) most of the time,
// so that most arrays have completions, otherwise anywhere.
inline int value_for(std::mt19937& rng, const Array& v, int i, int low, int C) {
    int lo = low, hi = C;
    for (int j = i - 1; j >= 0; j--)
        if (v[j] != -1) {
            lo = std::max(lo, v[j]);
            break;
        }
    for (int j = i + 1; j < (int)v.size(); j++)
        if (v[j] != -1) {
            hi = v[j];
            break;
        }
    if (lo <= hi && uniform(rng, 0, 9) < 8) return uniform(rng, lo, hi);
    return uniform(rng, low, C);
}

inline Test random_test(std::mt19937& rng, const Shape& shape) {
    Test test;
    int n = uniform(rng, 1, shape.max_n);
    // Half of the tests at the largest C, so that ranges reach the end of the int range.
    test.C = uniform(rng, 0, 1) ? shape.max_c : uniform(rng, shape.min_c, shape.max_c);
    int low = shape.width > 0 ? test.C - shape.width : 0;
    for (Array* v : {&test.a, &test.b}) {
        for (int i = 0; i < n; i++) v->push_back(uniform(rng, low, test.C));
        if (uniform(rng, 0, 9) < 8) std::sort(v->begin(), v->end());
        for (int i = 0; i < n; i++)
            if (may_be_unknown(*v, i, shape) && uniform(rng, 0, 2) == 0) (*v)[i] = -1;
    }
    Array a = test.a, b = test.b;
    for (int k = uniform(rng, 0, shape.max_q); k > 0; k--) {
        static const int others[] = {2, 0, 7, -1};
        int t = uniform(rng, 0, 1) ? 1 : others[uniform(rng, 0, 3)];
        Array& v = t == 1 ? a : b;
        int i = uniform(rng, 0, n - 1);
        v[i] =
            may_be_unknown(v, i, shape) && uniform(rng, 0, 3) == 0 ? -1 : value_for(rng, v, i, low, test.C);
        test.queries.push_back({t, i + 1, v[i]});
    }
    return test;
}

// ---------------------------------------------------------------- boundary sweeps

// A test from the sweep's fields. n entries per array where n is 1..4, else three each (too few or too
// many for n, so that a large n meets the end of the input); queries after them, at most two, so that a
// larger q meets the end of the input.
struct SweepTest {
    std::string n = "3", C = "5", q = "2";
    std::string u = "1", w = "4";  // entry values: a = u -1 w, b = -1 w -1, trimmed or padded to n
    std::string t = "1", pos = "2";
    std::string text() const {
        long long count = std::stoll(n);
        std::vector<std::string> a = {u, "-1", w, "3"}, b = {"-1", w, "-1", C};
        size_t len = count >= 1 && count <= 4 ? count : 3;
        a.resize(len), b.resize(len);
        std::string s = n + " " + C + " " + q + "\n";
        for (const auto* v : {&a, &b}) {
            for (size_t i = 0; i < len; i++) s += (i ? " " : "") + (*v)[i];
            s += "\n";
        }
        // The first query sets u at pos; the second sets entry 1 of the second array to w.
        long long queries = std::min(2LL, std::max(0LL, std::stoll(q)));
        if (queries >= 1) s += t + " " + pos + " " + u + "\n";
        if (queries >= 2) s += "7 1 " + w + "\n";
        return s;
    }
};

// The tokens of an input as the programs read them: the value read past the end is 0.
struct Tokens {
    std::vector<long long> values;
    size_t at = 0;
    explicit Tokens(const std::string& input) {
        std::istringstream in(input);
        for (long long v; in >> v;) values.push_back(v);
    }
    bool more() const { return at < values.size(); }
    long long next() { return at < values.size() ? values[at++] : 0; }
};

// Work of the programs whose running time grows with the values on a sweep input, summed over the answer
// lines: the positions' range widths (first array alone, and the product of both), the brute force's calls
// times their cost, and n squared (the quadratic recomputations).
struct LoopWork {
    double first = 0, pairs = 0, brute = 0, square = 0;
};

// Width of the value loop of position i, 1-based in v (v[0] = 0, v[n + 1] = C): an unknown entry loops over
// the values between its neighbours; an unknown neighbour stands for 0 on the left and C on the right, as in
// the recomputing programs, or for -1 itself, as in the sweep family. `low` bounds the left end from below.
inline double loop_width(const std::vector<long long>& v, size_t i, long long C, long long low) {
    if (v[i] != -1) return 1;
    long long lo = std::min({v[i - 1], 0LL, low}), hi = std::max(v[i + 1], C);
    return std::max(0.0, double(hi) - double(lo) + 1);
}

inline LoopWork loop_work(const std::string& input) {
    Tokens in(input);
    long long n = in.next(), C = in.next(), q = in.next();
    LoopWork work;
    if (n < 0 || n > 300005) return work;  // refused, or too large to allocate in the sweep
    std::vector<long long> a(n + 2, 0), b(n + 2, 0);
    a[n + 1] = b[n + 1] = C;
    for (long long i = 1; i <= n; i++) a[i] = in.next();
    for (long long i = 1; i <= n; i++) b[i] = in.next();
    for (long long line = 0; line <= std::max(q, 0LL); line++) {
        if (line > 0) {
            if (!in.more()) break;  // the query is refused
            long long t = in.next(), pos = in.next(), x = in.next();
            if (pos >= 1 && pos <= n) (t == 1 ? a : b)[pos] = x;
        }
        // The brute force fills an entry from the value chosen for its left neighbour, which may lie as low
        // as the smallest value of the test; its calls (as a bound, one more than the values of each unknown
        // entry, multiplied) each cost up to n + (C + 1) n steps.
        long long low =
            std::min(*std::min_element(a.begin(), a.end()), *std::min_element(b.begin(), b.end()));
        double calls = (std::max(0.0, double(C) + 1) + 1) * (n + 1);
        for (long long i = 1; i <= n; i++) {
            double wa = loop_width(a, i, C, 0), wb = loop_width(b, i, C, 0);
            work.first += wa;
            work.pairs += wa * wb;
            for (const auto* v : {&a, &b})
                if ((*v)[i] == -1) calls *= loop_width(*v, i, C, low) + 1;
        }
        work.brute += calls;
        work.square += double(n) * n;
    }
    return work;
}

// Whether a program's running time by design on an input is feasible in a sweep: the loops over values,
// the brute force's calls and the quadratic recomputations are bounded.
inline bool feasible(const std::string& program, const std::string& input) {
    const double limit = 2e7;
    LoopWork work = loop_work(input);
    if (program == "fillsum-slow-square") return work.square <= limit;
    if (program == "fillsum-slow-values") return work.square + work.pairs <= limit;
    if (program == "fillsum-alt-looprange") return work.first <= limit;
    if (program == "fillsum-alt-doubleloop") return work.pairs <= limit;
    if (program == "fillsum-brute") return work.brute <= limit;
    return true;
}

// One part of the boundary sweep of problem 2: its fields and the test made of their values.
struct SweepPart {
    std::vector<SweepField> fields;
    std::function<SweepTest(const std::vector<std::string>&)> test;
};

// The sweep in three parts, on fillsum_model::SweepTest inputs: the sizes n (with the program's table
// limits and one past them) and q; the largest value C with two entry values that the queries assign as
// well; a query's t and position.
inline std::vector<SweepPart> sweep_parts(const std::vector<long long>& n_limits) {
    // 32-bit reads, with the stated limits and one past them.
    std::vector<std::string> n_values = ends({"3"}, 32);
    for (long long limit : n_limits) n_values.push_back(std::to_string(limit));
    return {
        {{{"n", n_values}, {"q", ends({"2"}, 32)}},
         [](const std::vector<std::string>& v) {
             SweepTest test;
             test.n = v[0], test.q = v[1];
             return test;
         }},
        // C: up to where the recomputing programs and the sweep family were exact, one past, and where
        // [0, C] holds MOD and 2 MOD values.
        {{{"C", with({"5"}, {"0", "-1", "-2147483648", "2147483647", "1000000005", "1000000006", "1073741823",
                             "1073741824", "2000000013"})},
          {"u", {"1", "0", "-1", "-2", "-2147483648", "2147483647"}},
          {"w", {"4", "0", "-1", "-2147483648", "2147483647"}}},
         [](const std::vector<std::string>& v) {
             SweepTest test;
             test.C = v[0], test.u = v[1], test.w = v[2];
             return test;
         }},
        {{{"t", {"1", "7", "-2147483648", "2147483647"}},
          {"pos", {"2", "0", "1", "-1", "3", "4", "-2147483648", "2147483647"}}},
         [](const std::vector<std::string>& v) {
             SweepTest test;
             test.t = v[0], test.pos = v[1];
             return test;
         }},
    };
}

// Sweeps each program over every part; inputs that are not feasible for a program (see `feasible`) are
// skipped.
inline void sweep_programs(const std::vector<std::string>& programs, const std::vector<long long>& n_limits,
                           const SweepLimits& limits = {}) {
    for (const auto& part : sweep_parts(n_limits))
        for (const auto& program : programs)
            sweep(
                {program}, part.fields,
                [&](const std::vector<std::string>& values) -> std::optional<std::string> {
                    std::string input = part.test(values).text();
                    if (!feasible(program, input)) return std::nullopt;
                    return input;
                },
                limits);
}

}  // namespace fillsum_model
