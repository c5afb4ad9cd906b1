#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fillsum_model.h"
#include "runner.h"
#include "sweep.h"

namespace {

const long long MOD = 1000000007;

// The solutions that are exact on every well-formed test.
const std::vector<std::string> sweep_solutions = {"fillsum-alt", "fillsum-alt-looprange",
                                                  "fillsum-alt-doubleloop"};
const std::vector<std::string> exact_solutions = {"fillsum-alt", "fillsum-alt-looprange",
                                                  "fillsum-alt-doubleloop", "fillsum-brute"};

struct Query {
    int t, pos, x;
};

struct Input {
    int n, C;
    std::vector<int> a, b;
    std::vector<Query> queries;
};

std::string text(const Input& test) {
    std::string s = std::to_string(test.n) + " " + std::to_string(test.C) + " " +
                    std::to_string(test.queries.size()) + "\n";
    for (const auto* v : {&test.a, &test.b}) {
        for (size_t i = 0; i < v->size(); i++) s += (i ? " " : "") + std::to_string((*v)[i]);
        s += "\n";
    }
    for (const auto& q : test.queries)
        s += std::to_string(q.t) + " " + std::to_string(q.pos) + " " + std::to_string(q.x) + "\n";
    return s;
}

// Sum of |x - y| over x in [a1, a2], y in [b1, b2], mod p, one pair at a time.
long long direct_sumabs(int a1, int a2, int b1, int b2) {
    long long total = 0;
    for (long long x = a1; x <= a2; x++)
        for (long long y = b1; y <= b2; y++) total += std::llabs(x - y);
    return total % MOD;
}

struct Range {
    int lo, hi;
};

// n = 3 with the middle entries unknown between the given neighbours, so that position 2 has exactly the
// ranges A and B. The answer is (|a1 - b1| + |a3 - b3|) * |A| * |B| + sumabs(A, B).
Input middle_test(Range A, Range B, int C) {
    return {3, C, {A.lo, -1, A.hi}, {B.lo, -1, B.hi}, {}};
}

long long middle_answer(Range A, Range B, long long sumabs) {
    long long outer = std::abs(A.lo - B.lo) + std::abs(A.hi - B.hi);
    long long pairs = (A.hi - A.lo + 1LL) * (B.hi - B.lo + 1LL) % MOD;
    return (outer * pairs + sumabs) % MOD;
}

struct Example {
    const char* what;
    Input test;
    std::vector<long long> answers;
};

// Worked cases, each with its answers after the arrays and after every query.
const std::vector<Example> examples = {
    {"queries of both arrays, t = 7 selects the second",
     {2, 3, {-1, 2}, {1, -1}, {{2, 1, 3}, {1, 1, 0}, {7, 2, 0}}},
     {12, 9, 4, 0}},
    {"single position, both unknown, then known", {1, 2, {-1}, {-1}, {{1, 1, 2}, {2, 1, 0}}}, {8, 3, 2}},
    {"unknown after a known value, then unknown again",
     {2, 3, {1, -1}, {2, 2}, {{1, 1, 3}, {2, 2, -1}}},
     {5, 2, 3}},
    {"every t other than 1 changes the second array",
     {1, 2, {1}, {1}, {{0, 1, 2}, {-3, 1, -1}, {1, 1, -1}, {7, 1, 0}}},
     {0, 1, 2, 8, 3}},
    {"a known value above C at the end", {1, 5, {7}, {2}, {{1, 1, 3}}}, {0, 1}},
    {"a known value above C at the end of the second array", {2, 5, {1, 2}, {3, 6}, {{2, 2, 5}}}, {0, 5}},
    {"a known value above C before an unknown one", {2, 5, {6, -1}, {1, 2}, {{1, 1, 4}}}, {0, 11}},
    {"two adjacent unknowns give 0 until separated", {2, 1, {-1, -1}, {0, 0}, {{1, 1, 1}}}, {0, 2}},
    {"an order break anywhere gives 0 until repaired",
     {3, 9, {5, -1, 3}, {1, 2, 3}, {{1, 3, 7}, {2, 1, 6}, {2, 2, -1}, {2, 3, 8}}},
     {0, 36, 0, 0, 29}},
    {"twelve completions", {3, 2, {-1, 1, -1}, {0, -1, 2}, {}}, {20}},
    {"known values only", {3, 10, {3, 4, 10}, {8, 8, 8}, {}}, {11}},
};

TEST(FillsumAlt, ExamplesForEveryExactSolution) {
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        std::vector<Case> cases;
        for (const auto& p : exact_solutions) cases.push_back({p, text(e.test), answer_lines(e.answers)});
        check_cases(cases);
    }
}

// Position 2 of a middle test shows one sumabs; both orders of the two ranges.
TEST(FillsumAlt, SumabsValuesThroughTheMiddlePosition) {
    struct Row {
        Range A, B;
        long long sumabs;
    };
    const std::vector<Row> rows = {
        {{0, 2}, {1, 3}, 11}, {{5, 5}, {0, 9}, 25}, {{3, 3}, {8, 8}, 5},
        {{4, 4}, {4, 4}, 0},  {{0, 0}, {9, 9}, 9},
    };
    std::vector<Case> cases;
    for (const auto& r : rows)
        for (bool swap : {false, true}) {
            Range A = swap ? r.B : r.A, B = swap ? r.A : r.B;
            for (const auto& p : sweep_solutions)
                cases.push_back(
                    {p, text(middle_test(A, B, 9)), answer_lines({middle_answer(A, B, r.sumabs)})});
        }
    check_cases(cases);
}

// The sweep splits the values at the ends of both ranges: every relative position of two ranges,
// in both orders, also at values where the sums wrap around the modulus.
TEST(FillsumAlt, SweepMatchesDirectSumForEveryShape) {
    struct Shape {
        const char* what;
        Range A, B;
        int C;
    };
    const int big = 1000000000;
    const std::vector<Shape> shapes = {
        {"equal", {3, 7}, {3, 7}, 9},
        {"nested", {2, 9}, {4, 6}, 9},
        {"nested, same left end", {3, 9}, {3, 5}, 9},
        {"nested, same right end", {2, 8}, {5, 8}, 9},
        {"overlapping", {2, 6}, {4, 9}, 9},
        {"touching in one value", {2, 5}, {5, 9}, 9},
        {"next to each other", {2, 4}, {5, 9}, 9},
        {"disjoint", {1, 3}, {6, 9}, 9},
        {"single value inside", {5, 5}, {2, 9}, 9},
        {"single value at an end", {2, 2}, {2, 9}, 9},
        {"single value below", {1, 1}, {4, 9}, 9},
        {"single value above", {9, 9}, {1, 4}, 9},
        {"two single values", {2, 2}, {7, 7}, 9},
        {"from 0", {0, 3}, {0, 9}, 9},
        {"large, overlapping", {big - 1000, big - 1}, {big - 500, big}, big},
        {"large, disjoint", {0, 999}, {big - 700, big}, big},
        {"large, nested", {big - 900, big}, {big - 600, big - 300}, big},
        {"up to the largest C",
         {1073741823 - 800, 1073741823},
         {1073741823 - 400, 1073741823 - 2},
         1073741823},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.what);
        std::vector<Case> cases;
        for (bool swap : {false, true}) {
            Range A = swap ? s.B : s.A, B = swap ? s.A : s.B;
            std::string want = answer_lines({middle_answer(A, B, direct_sumabs(A.lo, A.hi, B.lo, B.hi))});
            for (const auto& p : sweep_solutions) cases.push_back({p, text(middle_test(A, B, s.C)), want});
        }
        check_cases(cases);
    }
}

// One run walks through every pair of ranges within [0, 7]: four queries move the neighbours of the
// middle position, and the answer after the fourth shows that pair.
TEST(FillsumAlt, EveryPairOfSmallRanges) {
    const int C = 7;
    Input test = middle_test({0, 0}, {0, 0}, C);
    std::vector<long long> want;
    for (int a1 = 0; a1 <= C; a1++)
        for (int a2 = a1; a2 <= C; a2++)
            for (int b1 = 0; b1 <= C; b1++)
                for (int b2 = b1; b2 <= C; b2++) {
                    test.queries.push_back({1, 1, a1});
                    test.queries.push_back({1, 3, a2});
                    test.queries.push_back({2, 1, b1});
                    test.queries.push_back({2, 3, b2});
                    want.push_back(middle_answer({a1, a2}, {b1, b2}, direct_sumabs(a1, a2, b1, b2)));
                }
    std::string input = text(test);
    auto diff = first_difference(exact_solutions, input);
    ASSERT_FALSE(diff) << *diff;
    std::string out = run_ok("fillsum-alt", input);
    std::vector<long long> got;
    size_t at = 0;
    for (size_t line = 0; at < out.size(); line++) {
        size_t end = out.find('\n', at);
        if (line > 0 && line % 4 == 0) got.push_back(std::stoll(out.substr(at, end - at)));
        at = end + 1;
    }
    EXPECT_EQ(got, want);
}

// The closed forms do not depend on the width of a range.
TEST(FillsumAlt, LargeC) {
    auto all_pairs = [](long long c) {  // sum of |x - y| over x, y in [0, c] = c(c + 1)(c + 2) / 3
        return static_cast<long long>(static_cast<__int128>(c) * (c + 1) * (c + 2) / 3 % MOD);
    };
    auto to_top = [](long long c) { return c * (c + 1) / 2 % MOD; };  // sum of c - y over y in [0, c]
    ASSERT_EQ(all_pairs(1000000000), 999999937);
    std::vector<Case> cases;
    for (long long c : {1000000000LL, 1073741823LL}) {
        Input test{1, static_cast<int>(c), {-1}, {-1}, {{1, 1, static_cast<int>(c)}, {2, 1, 0}}};
        std::string want = answer_lines({all_pairs(c), to_top(c), c % MOD});
        cases.push_back({"fillsum-alt", text(test), want});
        cases.push_back({"fillsum-part-single", text(test), want});
    }
    check_cases(cases);
}

TEST(FillsumAlt, PartSingleExamples) {
    check_cases({
        {"fillsum-part-single", text({1, 2, {-1}, {-1}, {{2, 1, 1}}}), "8\n2\n"},
        {"fillsum-part-single", text({1, 2, {-1}, {-1}, {{1, 1, 2}, {0, 1, 0}, {1, 1, -1}}}), "8\n3\n2\n3\n"},
        // No order tests: a known value above C counts with its own value.
        {"fillsum-part-single", text({1, 5, {7}, {2}, {}}), "5\n"},
        {"fillsum-part-single", text({1, 5, {-1}, {7}, {}}), "27\n"},
    });
}

TEST(FillsumAlt, PartSingleRejectsAnotherPosition) {
    RunResult r = run("fillsum-part-single", text({1, 2, {-1}, {-1}, {{1, 1, 0}, {1, 2, 0}}}));
    EXPECT_EQ(r.signal, SIGABRT) << r.err;
    EXPECT_NE(r.err.find("fillsum-part-single.cpp"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("p == 1"), std::string::npos) << r.err;
}

TEST(FillsumAlt, PartKnownExamples) {
    check_cases({
        {"fillsum-part-known", text({2, 5, {1, 2}, {3, 4}, {{1, 2, 0}, {1, 2, 5}}}), "4\n0\n3\n"},
        // -1 is taken as a value: below its left neighbour it is a descent.
        {"fillsum-part-known", text({1, 2, {-1}, {-1}, {}}), "0\n"},
        {"fillsum-part-known", text({2, 5, {1, -1}, {2, 2}, {}}), "0\n"},
        {"fillsum-part-known", text({2, 5, {-1, 1}, {2, 2}, {{1, 1, 0}}}), "4\n3\n"},
        // C bounds nothing.
        {"fillsum-part-known", text({1, 5, {7}, {2}, {}}), "5\n"},
        // Descents on both sides of a changed entry come and go; t = 0 selects the second array.
        {"fillsum-part-known",
         text({3, 9, {1, 5, 9}, {2, 2, 2}, {{1, 2, 0}, {1, 2, 9}, {1, 2, 3}, {0, 3, 1}, {0, 3, 4}}}),
         "11\n0\n15\n9\n0\n7\n"},
    });
}

// Random well-formed tests: sorted values, so that most answers are not 0, with unknown entries,
// some queries that break the order and some that repair it.
struct Sizes {
    int n, C, q;
    int low = 0;        // smallest value drawn; above 0 the first position stays known
    int unknown = 25;   // percent of unknown entries and of queries that make an entry unknown
    int disorder = 10;  // percent of queries with a value drawn from the whole range
};

bool can_be_unknown(const std::vector<int>& v, int i, int low) {
    if (low > 0 && i == 0) return false;
    return (i == 0 || v[i - 1] != -1) && (i + 1 == static_cast<int>(v.size()) || v[i + 1] != -1);
}

int nearest_known(const std::vector<int>& v, int i, int step, int fallback) {
    for (i += step; i >= 0 && i < static_cast<int>(v.size()); i += step)
        if (v[i] != -1) return v[i];
    return fallback;
}

Input random_test(std::mt19937& rng, const Sizes& sizes) {
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Input test{sizes.n, sizes.C, {}, {}, {}};
    for (auto* v : {&test.a, &test.b}) {
        for (int i = 0; i < sizes.n; i++) v->push_back(draw(sizes.low, sizes.C));
        std::sort(v->begin(), v->end());
        for (int i = 0; i < sizes.n; i++)
            if (draw(0, 99) < sizes.unknown && can_be_unknown(*v, i, sizes.low)) (*v)[i] = -1;
    }
    std::vector<int> a = test.a, b = test.b;
    const int others[] = {2, 0, 7, -1};
    auto second = [&] { return others[draw(0, 3)]; };  // any t other than 1
    for (int k = 0; k < sizes.q; k++) {
        int t = draw(0, 1) ? 1 : second();
        int pos = draw(1, sizes.n);
        std::vector<int>& v = t == 1 ? a : b;
        int i = pos - 1;
        int lo = std::max(sizes.low, nearest_known(v, i, -1, 0)), hi = nearest_known(v, i, 1, sizes.C);
        if (draw(0, 99) < sizes.unknown && can_be_unknown(v, i, sizes.low)) {
            v[i] = -1;
        } else if (draw(0, 99) < sizes.disorder || lo > hi) {
            // A value from the whole range, put back by the next query so that the order returns.
            int old = v[i];
            v[i] = draw(sizes.low, sizes.C);
            if (k + 1 < sizes.q) {
                test.queries.push_back({t, pos, v[i]});
                v[i] = old;
                t = t == 1 ? 1 : second();
                k++;
            }
        } else {
            v[i] = draw(lo, hi);
        }
        test.queries.push_back({t, pos, v[i]});
    }
    return test;
}

void expect_agreement(const std::vector<std::string>& programs, const Sizes& sizes, int rounds,
                      unsigned seed) {
    std::mt19937 rng(seed);
    for (int r = 0; r < rounds; r++) {
        auto diff = first_difference(programs, text(random_test(rng, sizes)));
        ASSERT_FALSE(diff) << *diff;
    }
}

TEST(FillsumAlt, RandomSmallTestsAgreeWithBruteForce) {
    std::mt19937 rng(61);
    for (int r = 0; r < scaled(400); r++) {
        Sizes sizes{std::uniform_int_distribution<int>(1, 5)(rng),
                    std::uniform_int_distribution<int>(0, 5)(rng), 8};
        auto diff = first_difference(exact_solutions, text(random_test(rng, sizes)));
        ASSERT_FALSE(diff) << *diff;
    }
}

TEST(FillsumAlt, RandomTestsAgreeAcrossSweepSolutions) {
    expect_agreement(sweep_solutions, {300, 50, 300}, scaled(40), 62);
    // Values close to a large C, so the loops stay short while the sums wrap around the modulus.
    expect_agreement(sweep_solutions, {200, 1000000000, 200, 1000000000 - 300}, scaled(20), 63);
}

// The reference and the recomputing solutions compute the same quantity by other means.
TEST(FillsumAlt, RandomTestsAgreeWithReferenceFamily) {
    const std::vector<std::string> family = {"fillsum-alt",         "fillsum-ref",
                                             "fillsum-slow-prefix", "fillsum-slow-inverse",
                                             "fillsum-slow-square", "fillsum-slow-values"};
    expect_agreement(family, {6, 6, 10}, scaled(100), 67);
    expect_agreement(family, {40, 30, 40}, scaled(20), 68);
    expect_agreement({"fillsum-alt", "fillsum-ref"}, {20000, 1000000000, 20000}, scaled(5), 69);
}

TEST(FillsumAlt, PartSingleAgreesOnSinglePositions) {
    std::mt19937 rng(64);
    for (int r = 0; r < scaled(100); r++) {
        int C = r % 2 ? std::uniform_int_distribution<int>(0, 10)(rng) : 1000000000;
        Sizes sizes{1, C, 30, 0, 30, 0};
        auto diff = first_difference({"fillsum-alt", "fillsum-part-single"}, text(random_test(rng, sizes)));
        ASSERT_FALSE(diff) << *diff;
    }
}

TEST(FillsumAlt, PartKnownAgreesWithoutUnknowns) {
    expect_agreement({"fillsum-alt", "fillsum-part-known"}, {50, 20, 200, 0, 0, 15}, scaled(60), 65);
    expect_agreement({"fillsum-alt", "fillsum-part-known"}, {2000, 1000000000, 2000, 0, 0, 5}, scaled(10),
                     66);
}

// ---------------------------------------------------------------- values up to the largest int

// Values above 2^30: the sweep's breakpoints x2 + 1 and y2 + 1, the sum x1 + y2 + 1 and the range sizes
// leave the int range, and so do the loops' values at the largest int; fillsum-part-known's distances reach
// 2^31 - 1 and their sums twice that. Distances above MOD already come with C = 2^30 - 1.
TEST(FillsumAlt, LargeValuesTable) {
    const std::string three =
        "3 2147483647 1\n141626635 904369080 2147483647\n2147483647 -1 2147483647\n2 2 2147483647\n";
    // a_1 walks [0, 2^31 - 1]: C (C + 1) (C + 2) / 3, then C (C + 1) / 2 with a_1 = C, then C with b_1 = 0.
    const std::string single = "1 2147483647 2\n-1\n-1\n1 1 2147483647\n2 1 0\n";
    // a_2 ranges over the last 8 ints: 8 * 7 + (7 + 6 + ... + 0), then 8 * 4 + 28.
    const std::string narrow = "2 2147483647 1\n2147483640 -1\n2147483647 2147483647\n2 1 2147483644\n";
    // b_2 takes the 824 values from 1073741000 on, all more than MOD away from a_2 = 0: the double loop's
    // running sum needs each distance reduced.
    const std::string far = "3 1073741823 0\n0 0 0\n1073741000 -1 1073741823\n";
    std::vector<Case> cases;
    for (const auto& p : sweep_solutions) {
        cases.push_back({p, three, "248971558\n248971558\n"});
        cases.push_back({p, narrow, "84\n60\n"});
        cases.push_back({p, far, "288750650\n"});
    }
    for (const auto& p : {"fillsum-alt", "fillsum-part-single"})
        cases.push_back({p, single, "112235590\n999051191\n147483633\n"});
    cases.push_back({"fillsum-part-known", "1 2147483647 0\n0\n2147483647\n", "147483633\n"});
    cases.push_back({"fillsum-part-known", "2 2147483647 1\n0 0\n2147483647 2147483647\n2 1 2147483646\n",
                     "294967266\n294967265\n"});
    check_cases(cases);
}

// C in (2^30, 2^31 - 1] against the exact model, wherever no range holds a multiple of p values:
// fillsum-alt on any test, fillsum-part-single on single positions, fillsum-part-known without unknown
// entries, and the two loop variants on tests whose values all lie near C. fillsum-brute walks every value
// up to C for every completion, so it cannot run such a C.
TEST(FillsumAlt, LargeValuesMatchExactModel) {
    struct Family {
        std::vector<std::string> programs;
        fillsum_model::Shape shape;
    };
    const int low = (1 << 30) + 1, high = 2147483647;
    fillsum_model::Shape narrow{8, 8, low, high, 12};
    fillsum_model::Shape known{8, 8, low, high};
    known.unknowns = false;
    const std::vector<Family> families = {
        {{"fillsum-alt"}, {8, 8, low, high}},
        {sweep_solutions, narrow},
        {{"fillsum-alt", "fillsum-part-single"}, {1, 8, low, high}},
        {{"fillsum-alt", "fillsum-part-known"}, known},
    };
    std::mt19937 rng(33);
    int compared = 0;
    for (const auto& family : families)
        for (int round = 0; round < scaled(30); round++) {
            fillsum_model::Test test = fillsum_model::random_test(rng, family.shape);
            std::vector<std::optional<long long>> want;
            for (const auto& [a, b] : fillsum_model::states(test))
                want.push_back(fillsum_model::exact_answer(a, b, test.C));
            std::string input = fillsum_model::text(test);
            for (const auto& program : family.programs)
                compared += fillsum_model::expect_lines(program, input, want);
        }
    EXPECT_GT(compared, scaled(30) * 4 * 5);
}

// ---------------------------------------------------------------- inputs outside the guarantees

const std::string unread = ": t, pos and x must be 32-bit integers, got end of input or another token";

// Positions outside 1..n used to index outside the tables (or overflow pos - 1); the answer lines before
// the refused query stay.
TEST(FillsumAlt, RefusesPositionsOutsideTheArrays) {
    const std::string test = "2 5 3\n1 2\n3 4\n1 2 3\n";
    check_refusals(
        exact_solutions,
        {
            {test + "1 0 3\n", "4\n3\n", "query 2: position must be in 1..2, got 0"},
            {test + "2 3 1\n", "4\n3\n", "query 2: position must be in 1..2, got 3"},
            {test + "1 -2147483648 3\n", "4\n3\n", "query 2: position must be in 1..2, got -2147483648"},
            {test + "7 2147483647 0\n", "4\n3\n", "query 2: position must be in 1..2, got 2147483647"},
        });
    check_refusals({"fillsum-part-known"},
                   {
                       {test + "1 0 3\n", "4\n3\n", "query 2: position must be in 1..2, got 0"},
                       {test + "2 3 1\n", "4\n3\n", "query 2: position must be in 1..2, got 3"},
                   });
}

// n beyond the tables (entry n + 1 holds the virtual end where there is one), a negative n, and queries that
// cannot be read (a q larger than the queries given used to read zeros, or an uninitialised position).
TEST(FillsumAlt, RefusesSizesAndQueriesItCannotRead) {
    const std::vector<Refusal> unreadable = {
        {"1 5 2147483647\n1\n4\n1 1 2\n", "3\n2\n", "query 2" + unread},
        {"1 5 2\n1\n4\n1 1\n", "3\n", "query 1" + unread},
        {"1 5 1\n1\n4\n1 x 2\n", "3\n", "query 1" + unread},
        {"1 5 1\n1\n4\n1 1 2147483648\n", "3\n", "query 1" + unread},
    };
    check_refusals(with(exact_solutions, {"fillsum-part-known", "fillsum-part-single"}), unreadable);
    check_refusals(sweep_solutions, {{"300006 5 0\n", "", "n must be in 0..300005, got 300006"},
                                     {"-1 5 0\n", "", "n must be in 0..300005, got -1"}});
    check_refusals({"fillsum-brute"}, {{"100006 5 0\n", "", "n must be in 0..100005, got 100006"},
                                       {"-2147483648 5 0\n", "", "n must be in 0..100005, got -2147483648"}});
    check_refusals({"fillsum-part-known"}, {{"100008 5 0\n", "", "n must be in 0..100007, got 100008"},
                                            {"-1 5 0\n", "", "n must be in 0..100007, got -1"}});
    // The largest n of each table still runs (missing entries read as 0).
    check_cases({{"fillsum-alt", "300005 5 0\n", "0\n"},
                 {"fillsum-brute", "100005 0 0\n", "0\n"},
                 {"fillsum-part-known", "100007 5 0\n", "0\n"}});
}

// ---------------------------------------------------------------- boundary sweeps

// fillsum_model::sweep_programs with each table's limits. Skipped, as their running time by design is
// infeasible: the loop variants where a range holds many values (up to 2^32), and the brute force where
// its completions times C are many (it walks every value up to C for each completion).
TEST(FillsumAltSweep, SweepSolutions) {
    fillsum_model::sweep_programs(sweep_solutions, {300005, 300006});
}

// A position other than 1 fails the program's own assertion "p == 1".
TEST(FillsumAltSweep, PartSingle) {
    fillsum_model::sweep_programs({"fillsum-part-single"}, {300005, 300006}, {.assertions = true});
}

TEST(FillsumAltSweep, PartKnown) {
    fillsum_model::sweep_programs({"fillsum-part-known"}, {100007, 100008});
}

TEST(FillsumAltSweep, Brute) {
    fillsum_model::sweep_programs({"fillsum-brute"}, {100005, 100006});
}

}  // namespace
