#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fillsum_model.h"
#include "runner.h"
#include "sweep.h"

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

// The test, its text and its states (the arrays as read and after each query) are the shared model's.
using fillsum_model::Array;
using fillsum_model::Query;
using Input = fillsum_model::Test;
using fillsum_model::apply;
using fillsum_model::has_completion;
using fillsum_model::Range;
using fillsum_model::states;
using fillsum_model::text;

std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> result;
    std::istringstream s(out);
    for (std::string line; std::getline(s, line);) result.push_back(line);
    return result;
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

const std::vector<std::string> WRONG = {"fillsum-wa-range", "fillsum-wa-zero", "fillsum-wa-factor",
                                        "fillsum-wa-formula"};

// Every row for the reference, the four wrong variants and the given recomputing programs (the reference's
// lines); marks which wrong variants differ from the reference on some row.
std::vector<Case> variant_cases(const std::vector<VariantRow>& rows,
                                const std::vector<std::string>& recomputing, bool differs[4]) {
    std::vector<Case> cases;
    for (const auto& r : rows) {
        const std::string* wrong[4] = {&r.range, &r.zero, &r.factor, &r.formula};
        cases.push_back({REF, r.input, r.ref});
        for (int k = 0; k < 4; k++) {
            cases.push_back({WRONG[k], r.input, *wrong[k]});
            differs[k] |= *wrong[k] != r.ref;
        }
        for (const auto& program : recomputing) cases.push_back({program, r.input, r.ref});
    }
    return cases;
}

// The recomputing programs print the reference's lines; each wrong variant differs on some row.
TEST(FillsumRef, VariantTable) {
    bool differs[4] = {};
    check_cases(variant_cases(variant_rows, RECOMPUTING, differs));
    for (int k = 0; k < 4; k++) EXPECT_TRUE(differs[k]) << k;
}

// Values above 2^30: the sum of two values and the number of values of a range leave the int range. The
// answers are exact (the product of a position's two range sizes reaches 2^62), the wrong variants' lines
// differ by their own defects only.
TEST(FillsumRef, ValuesAboveTwoToThe30) {
    const std::vector<VariantRow> rows = {
        // 1177036917 + 1177036917 and the other sums of two values exceed 2^31 - 1.
        {"1 1200000000 0\n1177036917\n135525097\n", "41511813\n", "943999874\n", "41511813\n", "41511813\n",
         "41511813\n"},
        // [0, 2^31 - 1] holds 2^31 values; C (C + 1) (C + 2) / 3 mod p.
        {"1 2147483647 0\n-1\n-1\n", "112235590\n", "112235590\n", "112235590\n", "715831670\n",
         "15178256\n"},
        {"3 2147483647 1\n141626635 904369080 2147483647\n2147483647 -1 2147483647\n2 2 2147483647\n",
         "248971558\n248971558\n", "481164762\n752375090\n", "248971558\n248971558\n",
         "248971558\n248971558\n", "248971558\n248971558\n"},
    };
    bool differs[4] = {};
    std::vector<Case> cases = variant_cases(rows, RECOMPUTING_BY_FORMULA, differs);
    // a_2 ranges over the last 8 ints: 8 * 7 + (7 + 6 + ... + 0), then 8 * 4 + 28. Narrow enough for the
    // loop over values.
    for (const auto& program : with({REF}, RECOMPUTING))
        cases.push_back(
            {program, "2 2147483647 1\n2147483640 -1\n2147483647 2147483647\n2 1 2147483644\n", "84\n60\n"});
    check_cases(cases);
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
                if (has_completion(all[k].first, test.C) && has_completion(all[k].second, test.C)) {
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
            EXPECT_EQ(fillsum_model::allowed(test.a, i, C).size(), 1);
            EXPECT_EQ(fillsum_model::allowed(test.b, i, C).size(), 1);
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
        if (has_completion(test.a, test.C) && has_completion(test.b, test.C)) continue;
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
                if (has_completion(a, test.C) && has_completion(b, test.C)) {
                    for (size_t i = 0; i < a.size(); i++) {
                        Range ra = fillsum_model::allowed(a, i, test.C),
                              rb = fillsum_model::allowed(b, i, test.C);
                        long long m = Range{std::max(ra.lo, rb.lo), std::min(ra.hi, rb.hi)}.size();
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

// ---------------------------------------------------------------- values up to the largest int

// The exact model of the large-value tests, against the completions themselves on tiny tests and against
// the pairs of values of small ranges.
TEST(FillsumRef, ExactModelMatchesBruteForce) {
    for (int lo = 0; lo <= 5; lo++)
        for (int hi = lo - 1; hi <= 5; hi++)
            for (int lo2 = 0; lo2 <= 5; lo2++)
                for (int hi2 = lo2 - 1; hi2 <= 5; hi2++) {
                    long long direct = 0;
                    for (int x = lo; x <= hi; x++)
                        for (int y = lo2; y <= hi2; y++) direct += std::abs(x - y);
                    EXPECT_EQ((long long)fillsum_model::distance_sum({lo, hi}, {lo2, hi2}), direct)
                        << lo << ".." << hi << " " << lo2 << ".." << hi2;
                }
    std::mt19937 rng(30);
    for (int round = 0; round < 300; round++) {
        Input test = random_test(rng, {4, 4, 5});
        for (const auto& [a, b] : states(test))
            EXPECT_EQ(fillsum_model::exact_answer(a, b, test.C), brute_force(a, b, test.C)) << text(test);
    }
}

// C in (2^30, 2^31 - 1]: every line is a residue, and the exact answer wherever no range holds a multiple
// of p values (the programs' products are exact modulo p; ranges with more than p values included). The
// wrong variants only finish cleanly with residues, fillsum-wa-zero also with the answer wherever both
// arrays have a completion. fillsum-slow-values loops over the value pairs, so it runs on the tests whose
// values all lie near C.
TEST(FillsumRef, LargeValuesMatchExactModel) {
    std::mt19937 rng(31);
    int exact_lines = 0, beyond_p = 0;
    for (int round = 0; round < scaled(90); round++) {
        fillsum_model::Shape shape{8, 8, (1 << 30) + 1, 2147483647};
        if (round % 3 == 0) shape.width = 12;
        Input test = fillsum_model::random_test(rng, shape);
        std::string input = text(test);
        std::vector<std::optional<long long>> want, want_zero;
        for (const auto& [a, b] : states(test)) {
            want.push_back(fillsum_model::exact_answer(a, b, test.C));
            bool completes = has_completion(a, test.C) && has_completion(b, test.C);
            want_zero.push_back(completes ? want.back() : std::nullopt);
            for (size_t i = 0; i < a.size(); i++)
                beyond_p += want.back() && fillsum_model::allowed(a, i, test.C).size() > MOD;
        }
        const std::vector<std::optional<long long>> residues_only(want.size());
        auto exact = with({REF}, shape.width ? RECOMPUTING : RECOMPUTING_BY_FORMULA);
        for (const auto& program : exact) exact_lines += fillsum_model::expect_lines(program, input, want);
        for (const auto& program : WRONG)
            exact_lines += fillsum_model::expect_lines(
                program, input, program == "fillsum-wa-zero" ? want_zero : residues_only);
    }
    EXPECT_GT(exact_lines, scaled(90) * 10);
    EXPECT_GT(beyond_p, 0);
}

// ---------------------------------------------------------------- inputs outside the guarantees

// Each program writes the answer lines before the refusal (fillsum-wa-range, which ignores the known values
// of these tests, only as many), the message and exit status 1.
void check_family_refusals(const std::vector<std::string>& programs, const std::vector<Refusal>& rows) {
    for (const auto& program : programs)
        for (const auto& row : rows) {
            if (program != "fillsum-wa-range") {
                check_refusal(program, row.input, row.message, row.out);
                continue;
            }
            RunResult r = run_bounded(program, row.input);
            EXPECT_EQ(r.exit_code, 1) << program << ": " << describe(r) << "\n" << show_input(row.input);
            EXPECT_EQ(lines(r.out).size(), lines(row.out).size()) << program << "\n" << show_input(row.input);
            EXPECT_EQ(r.err, row.message + "\n") << program << "\n" << show_input(row.input);
        }
}

// A negative q used to print without end; a q larger than the queries given, or a token that is not a
// 32-bit integer, ends the answers at the first query that cannot be read. A position outside 1..n is no
// refusal here: such a query changes nothing (VariantTable).
TEST(FillsumRef, RefusesCountsAndQueriesItCannotRead) {
    const std::string unread = ": t, pos and x must be 32-bit integers, got end of input or another token";
    check_family_refusals(with({REF}, with(WRONG, RECOMPUTING)),
                          {
                              {"1 5 -1\n1\n2\n", "", "q must be non-negative, got -1"},
                              {"1 5 -2147483648\n1\n2\n", "", "q must be non-negative, got -2147483648"},
                              {"-3 5 0\n", "", "n must be non-negative, got -3"},
                              {"1 5 2147483647\n1\n4\n1 1 2\n", "3\n2\n", "query 2" + unread},
                              {"1 5 2\n1\n4\n1 1\n", "3\n", "query 1" + unread},
                              {"1 5 1\n1\n4\n1 x 2\n", "3\n", "query 1" + unread},
                              {"1 5 1\n1\n4\n1 2147483648 2\n", "3\n", "query 1" + unread},
                          });
}

// ---------------------------------------------------------------- boundary sweeps

// Every program of the family: sizes, values and queries (fillsum_model::sweep_programs). Skipped, as
// their running time by design is infeasible: fillsum-slow-values on inputs where a range holds many values
// (up to 2^32 of them, and every pair of values is visited).
TEST(FillsumRefSweep, Reference) {
    fillsum_model::sweep_programs({REF}, {});
}

TEST(FillsumRefSweep, WrongVariants) {
    fillsum_model::sweep_programs(WRONG, {});
}

TEST(FillsumRefSweep, PrefixAndInverse) {
    fillsum_model::sweep_programs({"fillsum-slow-prefix", "fillsum-slow-inverse"}, {});
}

TEST(FillsumRefSweep, SquareAndValues) {
    fillsum_model::sweep_programs({"fillsum-slow-square", "fillsum-slow-values"}, {});
}

}  // namespace
