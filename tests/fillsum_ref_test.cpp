#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runner.h"

namespace {

const long long MOD = 1000000007;

const std::string REF = "fillsum-ref";
const std::vector<std::string> RECOMPUTING = {"fillsum-slow-prefix", "fillsum-slow-inverse",
                                              "fillsum-slow-square", "fillsum-slow-values"};
// fillsum-slow-values loops over every pair of values, so it only runs where C is small.
const std::vector<std::string> RECOMPUTING_BY_FORMULA = {"fillsum-slow-prefix", "fillsum-slow-inverse",
                                                         "fillsum-slow-square"};

// The second fast solution and the brute force over all completions, written independently.
const std::string ALT = "fillsum-alt";
const std::string BRUTE = "fillsum-brute";

using Array = std::vector<int>;

struct Query {
    int t, pos, x;
};

struct Input {
    int C;
    Array a, b;
    std::vector<Query> queries;
};

std::string text(const Input& test) {
    std::ostringstream s;
    s << test.a.size() << ' ' << test.C << ' ' << test.queries.size() << '\n';
    for (const Array* v : {&test.a, &test.b}) {
        for (size_t i = 0; i < v->size(); i++) s << (i ? " " : "") << (*v)[i];
        s << '\n';
    }
    for (const auto& q : test.queries) s << q.t << ' ' << q.pos << ' ' << q.x << '\n';
    return s.str();
}

void apply(Array& a, Array& b, const Query& q) {
    (q.t == 1 ? a : b)[q.pos - 1] = q.x;
}

// Both arrays as read, then after each query.
std::vector<std::pair<Array, Array>> states(const Input& test) {
    std::vector<std::pair<Array, Array>> result{{test.a, test.b}};
    Array a = test.a, b = test.b;
    for (const auto& q : test.queries) {
        apply(a, b, q);
        result.push_back({a, b});
    }
    return result;
}

std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> result;
    std::istringstream s(out);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
}

// The known values of v are non-decreasing (they all lie in [0, C]).
bool has_completion(const Array& v) {
    int last = 0;
    for (int x : v) {
        if (x == -1) continue;
        if (x < last) return false;
        last = x;
    }
    return true;
}

// Values allowed at position i of an array that has a completion and no two unknown entries side by side.
std::pair<int, int> allowed(const Array& v, int i, int C) {
    if (v[i] != -1) return {v[i], v[i]};
    int lo = i > 0 ? v[i - 1] : 0;
    int hi = i + 1 < (int)v.size() ? v[i + 1] : C;
    return {lo, hi};
}

int size(std::pair<int, int> r) {
    return std::max(0, r.second - r.first + 1);
}

// Sum over all pairs of completions, every completion found by trying every array of values in [0, C].
long long brute_force(const Array& a, const Array& b, int C) {
    auto completions = [C](const Array& v) {
        std::vector<Array> result;
        Array w(v.size(), 0);
        while (true) {
            bool fits = true;
            for (size_t i = 0; i < v.size(); i++) {
                if (v[i] != -1 && w[i] != v[i]) fits = false;
                if (i > 0 && w[i - 1] > w[i]) fits = false;
            }
            if (fits) result.push_back(w);
            size_t i = 0;
            while (i < w.size() && w[i] == C) w[i++] = 0;
            if (i == w.size()) break;
            w[i]++;
        }
        return result;
    };
    long long total = 0;
    for (const auto& x : completions(a))
        for (const auto& y : completions(b))
            for (size_t i = 0; i < x.size(); i++) total += std::abs(x[i] - y[i]);
    return total % MOD;
}

bool coin(std::mt19937& rng, double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

int uniform(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

struct Shape {
    int max_n, max_c, max_q;
    double unknown = 0.35;  // share of entries made unknown where the guarantee allows it
    double sorted = 0.7;    // share of arrays drawn in order
    double fitting = 0.7;   // share of query values drawn between the entry's known neighbours
};

Array random_array(std::mt19937& rng, int n, int C, const Shape& shape) {
    Array v(n);
    for (int& x : v) x = uniform(rng, 0, C);
    if (coin(rng, shape.sorted)) std::sort(v.begin(), v.end());
    for (int i = 0; i < n; i++)
        if (coin(rng, shape.unknown) && (i == 0 || v[i - 1] != -1)) v[i] = -1;
    return v;
}

// A query that keeps no two unknown entries side by side; every t other than 1 selects the second array.
Query random_query(std::mt19937& rng, const Array& a, const Array& b, int C, const Shape& shape) {
    static const int ts[] = {1, 1, 1, 2, 2, 0, 7, -3};
    Query q{ts[uniform(rng, 0, 7)], 0, 0};
    const Array& v = q.t == 1 ? a : b;
    int n = v.size(), i = uniform(rng, 0, n - 1);
    q.pos = i + 1;
    bool may_unknown = (i == 0 || v[i - 1] != -1) && (i + 1 == n || v[i + 1] != -1);
    if (may_unknown && coin(rng, shape.unknown)) {
        q.x = -1;
    } else if (coin(rng, shape.fitting)) {
        int lo = 0, hi = C;
        for (int j = i - 1; j >= 0; j--)
            if (v[j] != -1) {
                lo = v[j];
                break;
            }
        for (int j = i + 1; j < n; j++)
            if (v[j] != -1) {
                hi = v[j];
                break;
            }
        q.x = lo <= hi ? uniform(rng, lo, hi) : uniform(rng, 0, C);
    } else {
        q.x = uniform(rng, 0, C);
    }
    return q;
}

Input random_test(std::mt19937& rng, const Shape& shape) {
    Input test;
    int n = uniform(rng, 1, shape.max_n);
    test.C = uniform(rng, 0, shape.max_c);
    test.a = random_array(rng, n, test.C, shape);
    test.b = random_array(rng, n, test.C, shape);
    Array a = test.a, b = test.b;
    int q = uniform(rng, 0, shape.max_q);
    for (int k = 0; k < q; k++) {
        test.queries.push_back(random_query(rng, a, b, test.C, shape));
        apply(a, b, test.queries.back());
    }
    return test;
}

std::vector<std::string> with(std::vector<std::string> programs, const std::vector<std::string>& more) {
    programs.insert(programs.end(), more.begin(), more.end());
    return programs;
}

TEST(FillsumRef, WorkedTestsAndSmallCases) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        // t = 7 selects the second array; the last state, b = 3 0, has no completion.
        {"2 3 3\n-1 2\n1 -1\n2 1 3\n1 1 0\n7 2 0\n", "12\n9\n4\n0\n"},
        {"1 2 2\n-1\n-1\n1 1 2\n2 1 0\n", "8\n3\n2\n"},
        // Nothing unknown: one pair of completions, the plain sum of distances.
        {"3 10 0\n1 4 9\n2 2 10\n", "4\n"},
        // Out of order with an unknown entry between, then in order, then out of order again.
        {"3 5 2\n4 -1 2\n0 0 0\n1 3 5\n1 3 2\n", "0\n27\n0\n"},
        // Storing the value already there changes nothing; queries at both ends.
        {"4 6 4\n1 -1 3 -1\n-1 2 -1 6\n2 2 2\n1 1 1\n1 4 5\n2 1 0\n", "762\n762\n762\n168\n61\n"},
        {"1 0 1\n0\n-1\n2 1 0\n", "0\n0\n"},
        {"1 7 0\n-1\n-1\n", "168\n"},
    };
    std::vector<Case> cases;
    for (const auto& program : with({REF}, RECOMPUTING))
        for (const auto& [input, expected] : rows) cases.push_back({program, input, expected});
    check_cases(cases);
}

// One entry per array, C up to the largest value where the programs are exact: closed sums in 128 bits.
TEST(FillsumRef, SingleEntryWithLargeValues) {
    std::mt19937 rng(11);
    auto sum_to = [](__int128 k) { return k * (k + 1) / 2; };
    for (int round = 0; round < scaled(40); round++) {
        int C = round == 0 ? 1000000005 : uniform(rng, 0, 1000000005);
        Input test{C, {-1}, {-1}, {}};
        for (int k = 0; k < 6; k++)
            test.queries.push_back({uniform(rng, 1, 2), 1, coin(rng, 0.3) ? -1 : uniform(rng, 0, C)});
        std::vector<long long> want;
        for (const auto& [a, b] : states(test)) {
            __int128 sum;
            if (a[0] == -1 && b[0] == -1) {
                sum = (__int128)C * (C + 1) * (C + 2) / 3;
            } else if (a[0] == -1 || b[0] == -1) {
                int x = std::max(a[0], b[0]);
                sum = sum_to(x) + sum_to(C - x);
            } else {
                sum = std::abs(a[0] - b[0]);
            }
            want.push_back((long long)(sum % MOD));
        }
        std::string input = text(test);
        for (const auto& program : with({REF}, RECOMPUTING_BY_FORMULA))
            EXPECT_EQ(run_ok(program, input), answer_lines(want)) << program << "\n" << show_input(input);
    }
}

long long residue(const std::string& line) {
    return (std::stoll(line) % MOD + MOD) % MOD;
}

// Beyond 2^30 the sum of two values leaves the int range and wraps around, so the lines are no longer the
// quantity (nor always in [0, p)); every program still finishes cleanly, and the recomputing programs agree
// with the reference modulo p.
TEST(FillsumRef, ValuesBeyondTwoToThe30WrapAround) {
    std::mt19937 rng(13);
    const std::vector<std::string> wrong = {"fillsum-wa-range", "fillsum-wa-zero", "fillsum-wa-factor",
                                            "fillsum-wa-formula"};
    Shape shape{8, 2147483646, 8};
    for (int round = 0; round < scaled(40); round++) {
        Input test = random_test(rng, shape);
        if (test.C < (1 << 30)) {
            round--;
            continue;
        }
        std::string input = text(test);
        auto ref = lines(run_ok(REF, input));
        ASSERT_EQ(ref.size(), test.queries.size() + 1) << show_input(input);
        for (const auto& program : RECOMPUTING_BY_FORMULA) {
            auto got = lines(run_ok(program, input));
            ASSERT_EQ(got.size(), ref.size()) << program << "\n" << show_input(input);
            for (size_t k = 0; k < ref.size(); k++)
                EXPECT_EQ(residue(got[k]), residue(ref[k])) << program << " line " << k + 1 << "\n"
                                                            << show_input(input);
        }
        for (const auto& program : wrong) run_ok(program, input);
    }
}

// C = 2^31 - 1: the range [0, C] has 2^31 values, so its int size wraps to a negative number and the range
// counts as empty; a range that ends at C is still walked to its end by the loop over values.
TEST(FillsumRef, RangesEndingAtTheLargestInt) {
    const std::string full = "1 2147483647 0\n-1\n5\n";
    check_cases(
        {{REF, full, "0\n"}, {"fillsum-wa-factor", full, "0\n"}, {"fillsum-wa-formula", full, "0\n"}});
    // With one position its weight is the empty product, so these print its term alone.
    auto diff = first_difference(
        {"fillsum-wa-zero", "fillsum-slow-prefix", "fillsum-slow-inverse", "fillsum-slow-square"}, full);
    EXPECT_FALSE(diff) << *diff;
    // a_2 ranges over the last 8 ints: 8 * 7 + (7 + 6 + ... + 0), then 8 * 4 + 28.
    check_cases({{"fillsum-slow-values",
                  "2 2147483647 1\n2147483640 -1\n2147483647 2147483647\n2 1 2147483644\n", "84\n60\n"}});
}

struct VariantRow {
    std::string input;
    std::string ref, range, zero, factor, formula;
};

const std::vector<VariantRow> variant_rows = {
    {"2 3 3\n-1 2\n1 -1\n2 1 3\n1 1 0\n7 2 0\n", "12\n9\n4\n0\n", "336\n128\n128\n30\n", "12\n9\n4\n0\n",
     "72\n69\n32\n0\n", "12\n9\n4\n0\n"},
    {"3 2 3\n0 -1 2\n-1 1 -1\n1 2 1\n2 2 2\n1 3 0\n", "20\n4\n6\n0\n", "828\n272\n240\n84\n", "20\n4\n6\n3\n",
     "132\n12\n45\n0\n", "20\n4\n6\n0\n"},
    {"1 2 2\n-1\n-1\n1 1 2\n2 1 0\n", "8\n3\n2\n", "8\n8\n8\n", "8\n3\n2\n", "72\n27\n18\n", "8\n3\n2\n"},
    {"1 1 0\n-1\n-1\n", "2\n", "2\n", "2\n", "8\n", "0\n"},
    {"3 5 1\n2 1 5\n0 0 0\n1 2 3\n", "0\n10\n", "1400\n2000\n", "5\n10\n", "0\n0\n", "0\n10\n"},
    {"2 5 1\n3 1\n0 2\n1 1 0\n", "0\n1\n", "300\n600\n", "0\n1\n", "0\n0\n", "0\n1\n"},
    // Positions outside 1 .. n (down to the smallest int) change nothing; every line repeats the first.
    {"2 3 3\n-1 2\n1 -1\n1 0 3\n2 3 0\n5 -2147483648 1\n", "12\n12\n12\n12\n", "336\n336\n336\n336\n",
     "12\n12\n12\n12\n", "72\n72\n72\n72\n", "12\n12\n12\n12\n"},
};

// The recomputing programs print the reference's lines; each wrong variant differs on some row.
TEST(FillsumRef, VariantTable) {
    std::vector<Case> cases;
    bool differs[4] = {};
    for (const auto& r : variant_rows) {
        const std::string* wrong[4] = {&r.range, &r.zero, &r.factor, &r.formula};
        const char* names[4] = {"fillsum-wa-range", "fillsum-wa-zero", "fillsum-wa-factor",
                                "fillsum-wa-formula"};
        cases.push_back({REF, r.input, r.ref});
        for (int k = 0; k < 4; k++) {
            cases.push_back({names[k], r.input, *wrong[k]});
            differs[k] |= *wrong[k] != r.ref;
        }
        for (const auto& program : RECOMPUTING) cases.push_back({program, r.input, r.ref});
    }
    check_cases(cases);
    for (int k = 0; k < 4; k++) EXPECT_TRUE(differs[k]) << k;
}

TEST(FillsumRef, AgreesWithBruteForceOnTinyTests) {
    std::mt19937 rng(2024);
    const auto programs = with({REF, ALT, BRUTE}, RECOMPUTING);
    int answers = 0, non_zero = 0;
    for (int round = 0; round < scaled(400); round++) {
        Shape shape{5, 4, 6};
        if (round % 3 == 0) shape.sorted = 0.3, shape.fitting = 0.3;
        Input test = random_test(rng, shape);
        std::vector<long long> want;
        for (const auto& [a, b] : states(test)) want.push_back(brute_force(a, b, test.C));
        answers += want.size();
        non_zero += want.size() - std::count(want.begin(), want.end(), 0);
        std::string input = text(test);
        for (const auto& program : programs)
            ASSERT_EQ(run_ok(program, input), answer_lines(want)) << program << "\n" << show_input(input);
    }
    EXPECT_GT(non_zero, answers / 3);
    EXPECT_LT(non_zero, answers);
}

TEST(FillsumRef, RecomputingProgramsAndSweepAgreeWithReference) {
    std::mt19937 rng(77);
    const int limits[] = {3, 30, 1000, 1000000005};
    for (int round = 0; round < scaled(500); round++) {
        int max_c = limits[round % 4];
        Shape shape{round % 5 == 0 ? 60 : 12, max_c, 25};
        if (round % 4 == 1) shape.sorted = 0.4, shape.fitting = 0.4;
        auto programs = with({REF, ALT}, max_c <= 30 ? RECOMPUTING : RECOMPUTING_BY_FORMULA);
        auto diff = first_difference(programs, text(random_test(rng, shape)));
        ASSERT_FALSE(diff) << *diff;
    }
}

// Runs the reference and a variant on random tests and hands both answer lists, with the states, to check.
template <class Check>
void compare_with_reference(const std::string& variant, std::mt19937& rng, int rounds, const Shape& shape,
                            Check check) {
    for (int round = 0; round < rounds; round++) {
        Input test = random_test(rng, shape);
        std::string input = text(test);
        auto ref = lines(run_ok(REF, input));
        auto got = lines(run_ok(variant, input));
        ASSERT_EQ(ref.size(), test.queries.size() + 1) << show_input(input);
        ASSERT_EQ(got.size(), ref.size()) << variant << "\n" << show_input(input);
        check(test, ref, got, input);
    }
}

// With one entry per array, a line where both are unknown reads no known value.
TEST(FillsumRef, WrongRangeMatchesWhileNothingIsKnown) {
    std::mt19937 rng(5);
    Shape shape{1, 1000000005, 10};
    shape.unknown = 0.6;
    int compared = 0, known_differs = 0;
    compare_with_reference("fillsum-wa-range", rng, scaled(60), shape,
                           [&](const Input& test, auto& ref, auto& got, const std::string& input) {
                               auto all = states(test);
                               for (size_t k = 0; k < ref.size(); k++) {
                                   if (all[k].first[0] == -1 && all[k].second[0] == -1) {
                                       EXPECT_EQ(got[k], ref[k]) << "line " << k + 1 << "\n"
                                                                 << show_input(input);
                                       compared++;
                                   } else {
                                       known_differs += got[k] != ref[k];
                                   }
                               }
                           });
    EXPECT_GT(compared, scaled(60));
    EXPECT_GT(known_differs, 0);
}

TEST(FillsumRef, WrongZeroMatchesWhileNoFactorIsZero) {
    std::mt19937 rng(6);
    Shape shape{8, 50, 15};
    shape.sorted = 0.5, shape.fitting = 0.5;
    int compared = 0, zero_lines = 0;
    compare_with_reference(
        "fillsum-wa-zero", rng, scaled(100), shape,
        [&](const Input& test, auto& ref, auto& got, const std::string& input) {
            auto all = states(test);
            for (size_t k = 0; k < ref.size(); k++) {
                if (has_completion(all[k].first) && has_completion(all[k].second)) {
                    EXPECT_EQ(got[k], ref[k]) << "line " << k + 1 << "\n" << show_input(input);
                    compared++;
                } else {
                    EXPECT_EQ(ref[k], "0") << "line " << k + 1 << "\n" << show_input(input);
                    zero_lines++;
                }
            }
        });
    EXPECT_GT(compared, scaled(100));
    EXPECT_GT(zero_lines, scaled(100));
}

// Arrays in order where every entry has exactly one value: known, or unknown between two equal values
// (0 before the first entry, C after the last).
Array single_valued_array(std::mt19937& rng, int n, int C) {
    Array v(n);
    for (int& x : v) x = uniform(rng, 0, C);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < n; i++) {
        int left = i > 0 ? v[i - 1] : 0, right = i + 1 < n ? v[i + 1] : C;
        if (left == right && (i == 0 || v[i - 1] != -1) && coin(rng, 0.7)) v[i] = -1;
    }
    return v;
}

TEST(FillsumRef, WrongFactorMatchesWhenEveryFactorIsOne) {
    std::mt19937 rng(7);
    Shape shape{8, 1000000005, 12};
    int unknown_seen = 0;
    for (int round = 0; round < scaled(80); round++) {
        int n = uniform(rng, 1, shape.max_n);
        int C = uniform(rng, 0, round % 2 ? 3 : shape.max_c);
        Input test{C, single_valued_array(rng, n, C), single_valued_array(rng, n, C), {}};
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(size(allowed(test.a, i, C)), 1);
            EXPECT_EQ(size(allowed(test.b, i, C)), 1);
            unknown_seen += (test.a[i] == -1) + (test.b[i] == -1);
        }
        Array a = test.a, b = test.b;
        for (int k = uniform(rng, 0, shape.max_q); k > 0; k--) {
            test.queries.push_back(random_query(rng, a, b, C, shape));
            apply(a, b, test.queries.back());
        }
        auto diff = first_difference({REF, "fillsum-wa-factor"}, text(test));
        ASSERT_FALSE(diff) << *diff;
    }
    EXPECT_GT(unknown_seen, 0);
}

TEST(FillsumRef, WrongFactorPrintsOnlyZerosAfterAZeroFactorAtStart) {
    std::mt19937 rng(8);
    Shape shape{8, 20, 15};
    shape.sorted = 0.2;
    int rounds = 0;
    while (rounds < scaled(60)) {
        Input test = random_test(rng, shape);
        if (has_completion(test.a) && has_completion(test.b)) continue;
        rounds++;
        std::string input = text(test);
        std::string zeros;
        for (size_t k = 0; k <= test.queries.size(); k++) zeros += "0\n";
        EXPECT_EQ(run_ok("fillsum-wa-factor", input), zeros) << show_input(input);
    }
}

// The two ranges of a position share m values; the one closed formula is right for m = 1 and m % 3 = 0.
TEST(FillsumRef, WrongFormulaMatchesWhenSharedValuesFit) {
    std::mt19937 rng(9);
    Shape shape{6, 8, 12};
    int compared = 0, misfit_differs = 0;
    compare_with_reference(
        "fillsum-wa-formula", rng, scaled(120), shape,
        [&](const Input& test, auto& ref, auto& got, const std::string& input) {
            auto all = states(test);
            for (size_t k = 0; k < ref.size(); k++) {
                const auto& [a, b] = all[k];
                bool fits = true;
                if (has_completion(a) && has_completion(b)) {
                    for (size_t i = 0; i < a.size(); i++) {
                        auto ra = allowed(a, i, test.C), rb = allowed(b, i, test.C);
                        int m = size({std::max(ra.first, rb.first), std::min(ra.second, rb.second)});
                        if (m >= 2 && m % 3 != 0) fits = false;
                    }
                }
                if (fits) {
                    EXPECT_EQ(got[k], ref[k]) << "line " << k + 1 << "\n" << show_input(input);
                    compared++;
                } else {
                    misfit_differs += got[k] != ref[k];
                }
            }
        });
    EXPECT_GT(compared, scaled(120));
    EXPECT_GT(misfit_differs, 0);
}

}  // namespace
