#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "runner.h"
#include "sweep.h"

namespace {

std::string input(long long a, long long b) {
    return std::to_string(a) + " " + std::to_string(b) + "\n";
}

std::string input(long long a, long long b, long long c) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
}

std::string line(long long v) {
    return std::to_string(v) + "\n";
}

const std::vector<std::string> divisor_programs = {"zigzag-ref", "zigzag-wa-upper", "zigzag-wa-lower",
                                                   "zigzag-wa-halfdiv"};
const std::vector<std::string> counting_programs = {"zigzag-count-noguard", "zigzag-count-guard"};

struct Row {
    int n, x;
    int ref, upper, lower, halfdiv;
};

const std::vector<Row> divisor_rows = {
    {10, 2, 4, 3, 2, 1},   {76, 4, 9, 7, 3, 2}, {3, 1, 1, 1, 1, 0},
    {100, 99, 0, 1, 0, 0}, {2, 1, 0, 1, 1, 0},  {6, 3, 0, 2, 1, 0},
};

TEST(Zigzag, DivisorTable) {
    std::vector<Case> cases;
    for (const auto& r : divisor_rows) {
        std::string in = input(r.n, r.x);
        cases.push_back({"zigzag-ref", in, line(r.ref)});
        cases.push_back({"zigzag-wa-upper", in, line(r.upper)});
        cases.push_back({"zigzag-wa-lower", in, line(r.lower)});
        cases.push_back({"zigzag-wa-halfdiv", in, line(r.halfdiv)});
    }
    check_cases(cases);
}

struct CountRow {
    int k, x, n;
    int noguard, guard;
};

const std::vector<CountRow> count_rows = {
    {4, 2, 12, 4, 4}, {4, 2, 11, 4, 4}, {4, 2, 5, 2, 2}, {4, 2, 3, 2, 1}, {4, 3, 2, 2, 1}, {4, 2, 1, 2, 1},
    {4, 1, 12, 2, 2}, {4, 4, 12, 2, 2}, {2, 1, 5, 3, 3}, {2, 2, 5, 2, 2}, {3, 2, 3, 2, 2}, {5, 3, 20, 5, 5},
};

TEST(Zigzag, CountTable) {
    std::vector<Case> cases;
    for (const auto& r : count_rows) {
        std::string in = input(r.k, r.x, r.n);
        cases.push_back({"zigzag-count-noguard", in, line(r.noguard)});
        cases.push_back({"zigzag-count-guard", in, line(r.guard)});
    }
    check_cases(cases);
}

// ---- The numbering itself and the divisor sets, computed directly. ----

// Numbers of positions 1 .. n for parameter k, walking up to k and back down to 1; entry 0 unused.
std::vector<int> walk(int k, int n) {
    std::vector<int> num(n + 1, 0);
    int v = 1, step = 1;
    for (int j = 1; j <= n; j++) {
        num[j] = v;
        if (v == k) step = -1;
        if (v == 1) step = 1;
        v += step;
    }
    return num;
}

// For every n <= limit, the number of k for which position n receives x, by walking.
std::vector<std::vector<int>> walked_answers(int limit) {
    std::vector<std::vector<int>> answer(limit + 1, std::vector<int>(limit + 1, 0));
    for (int k = 2; k <= limit; k++) {
        std::vector<int> num = walk(k, limit);
        for (int n = 1; n <= limit; n++) answer[n][num[n]]++;
    }
    return answer;
}

// {d / 2 + 1 : d an even divisor of a}, or only those with d * d <= a.
std::set<long long> parameters(long long a, bool small_only = false) {
    std::set<long long> r;
    for (long long i = 1; i * i <= a; i++) {
        if (a % i != 0) continue;
        for (long long d : {i, a / i})
            if (d % 2 == 0 && (!small_only || d * d <= a)) r.insert(d / 2 + 1);
    }
    return r;
}

long long at_least(long long x, const std::set<long long>& s1, const std::set<long long>& s2) {
    std::set<long long> all = s1;
    all.insert(s2.begin(), s2.end());
    return std::count_if(all.begin(), all.end(), [&](long long e) { return e >= x; });
}

// What each divisor program writes for n and x, by its own description.
struct Expected {
    long long upper, lower, halfdiv;
};

Expected expected(long long n, long long x) {
    return {at_least(x, parameters(n - x), parameters(n + x - 1)),
            at_least(x, parameters(n - x + 1), parameters(n + x - 2)),
            at_least(x, parameters(n - x, true), parameters(n + x - 2, true))};
}

void check_divisor_programs(long long n, long long x, long long truth) {
    std::string in = input(n, x);
    Expected e = expected(n, x);
    EXPECT_EQ(run_ok("zigzag-ref", in), line(truth)) << in;
    EXPECT_EQ(run_ok("zigzag-wa-upper", in), line(e.upper)) << in;
    EXPECT_EQ(run_ok("zigzag-wa-lower", in), line(e.lower)) << in;
    EXPECT_EQ(run_ok("zigzag-wa-halfdiv", in), line(e.halfdiv)) << in;
}

// All 1 <= x < n <= 36 (a fifth of them, drawn at random, under the sanitizers).
TEST(Zigzag, SmallTestsAgainstWalk) {
    const int limit = 36;
    auto answer = walked_answers(limit);
    std::vector<std::pair<int, int>> tests;
    for (int n = 2; n <= limit; n++)
        for (int x = 1; x < n; x++) tests.push_back({n, x});
    std::mt19937 rng(6101);
    std::shuffle(tests.begin(), tests.end(), rng);
    tests.resize(scaled(static_cast<int>(tests.size())));
    for (auto [n, x] : tests) check_divisor_programs(n, x, answer[n][x]);
}

TEST(Zigzag, ModerateTestsAgainstNumbering) {
    std::mt19937 rng(6102);
    for (int round = 0; round < scaled(60); round++) {
        int n = std::uniform_int_distribution<int>(2, 20000)(rng);
        int x = std::uniform_int_distribution<int>(1, round % 2 ? n - 1 : std::min(n - 1, 30))(rng);
        // Position n for parameter k: r = (n - 1) mod (2k - 2), number r + 1 or 2k - 1 - r.
        long long truth = 0;
        for (int k = 2; k <= n; k++) {
            int r = (n - 1) % (2 * k - 2);
            truth += (r < k ? r + 1 : 2 * k - 1 - r) == x;
        }
        check_divisor_programs(n, x, truth);
    }
}

// The largest valid tests, n + x = 46340^2: all divisor loops stay within 32 bits.
TEST(Zigzag, LargestTests) {
    const long long top = 2147395600;
    for (long long x : {1LL, 2LL, 3LL, 100LL, 46340LL, 1073697799LL}) {
        long long n = top - x;
        std::string in = input(n, x);
        // n receives x for k exactly when k >= x and 2k - 2 divides n - x or n + x - 2.
        long long truth = at_least(x, parameters(n - x), parameters(n + x - 2));
        Expected e = expected(n, x);
        const std::vector<std::pair<std::string, long long>> want = {{"zigzag-ref", truth},
                                                                     {"zigzag-wa-upper", e.upper},
                                                                     {"zigzag-wa-lower", e.lower},
                                                                     {"zigzag-wa-halfdiv", e.halfdiv}};
        for (const auto& [program, value] : want) {
            RunResult r = run(program, in);
            EXPECT_TRUE(r.clean()) << program << " " << in << r.err;
            EXPECT_EQ(r.out, line(value)) << program << " " << in;
        }
    }
}

// Tests outside 1 <= x < n, n + x <= 46340^2; one past the sum's limit, and far past it, where n + x - 2
// and i * i used to leave 32 bits.
TEST(Zigzag, DivisorProgramsRefuseInvalidTests) {
    check_refusals(divisor_programs,
                   {
                       {"5 0", "", "x must be at least 1, got 0"},
                       {"-2147483648 -2147483648", "", "x must be at least 1, got -2147483648"},
                       {"5 5", "", "x must be less than n = 5, got 5"},
                       {"-2147483648 1", "", "x must be less than n = -2147483648, got 1"},
                       {"1 2147483647", "", "x must be less than n = 1, got 2147483647"},
                       {"2147395600 1", "", "n + x must be at most 2147395600, got 2147395601"},
                       {"2147395599 2", "", "n + x must be at most 2147395600, got 2147395601"},
                       {"2147483646 1", "", "n + x must be at most 2147395600, got 2147483647"},
                       {"2147483647 2147483646", "", "n + x must be at most 2147395600, got 4294967293"},
                   });
}

// n and x at the edges of their 32-bit reads and at the limits of n + x and of the divisor loop's root,
// alone and in pairs; every input ends in an answer or a refusal. One TEST per program.
void sweep_divisor_program(const std::string& program) {
    auto values = edges(32, {46340, 46341, 2147395599, 2147395600, 2147395601});
    sweep({program}, {{"n", values}, {"x", values}},
          [](const std::vector<std::string>& v) { return v[0] + " " + v[1] + "\n"; });
}

TEST(Zigzag, SweepRef) {
    sweep_divisor_program("zigzag-ref");
}
TEST(Zigzag, SweepWaUpper) {
    sweep_divisor_program("zigzag-wa-upper");
}
TEST(Zigzag, SweepWaLower) {
    sweep_divisor_program("zigzag-wa-lower");
}
TEST(Zigzag, SweepWaHalfdiv) {
    sweep_divisor_program("zigzag-wa-halfdiv");
}

// ---- Period counting for fixed k and x. ----

// Positions among 1 .. n that receive x, for 1 <= x <= k and n >= 1: the ascending positions x + i p
// and, for 1 < x < k, the descending ones p + 2 - x + i p (i >= 0).
long long positions_of(long long k, long long x, long long n) {
    long long p = 2 * k - 2, first_descending = p + 2 - x;
    long long ascending = n >= x ? (n - x) / p + 1 : 0;
    bool descends = 1 < x && x < k && n >= first_descending;
    return ascending + (descends ? (n - first_descending) / p + 1 : 0);
}

// What both counting programs write, from the true count of x among positions 1 .. n.
std::pair<long long, long long> expected_counts(long long k, long long x, long long n) {
    long long truth = positions_of(k, x, n);
    long long p = 2 * k - 2;
    // Descending positions of x: p + 2 - x, 2p + 2 - x, ... for 1 < x < k.
    bool next_descending = 1 < x && x < k && n + 1 >= p + 2 - x && (n + 1 - (p + 2 - x)) % p == 0;
    long long guard = truth + (n < x) + next_descending;
    long long noguard = guard + (1 < x && x < k && n < p + 1 - x);
    return {noguard, guard};
}

void check_counting_programs(long long k, long long x, long long n) {
    std::string in = input(k, x, n);
    auto [noguard, guard] = expected_counts(k, x, n);
    EXPECT_EQ(run_ok("zigzag-count-noguard", in), line(noguard)) << in;
    EXPECT_EQ(run_ok("zigzag-count-guard", in), line(guard)) << in;
}

// All 2 <= k <= 7, 1 <= x <= k, 1 <= n <= 2 (2k - 2) + 2 (a fifth under the sanitizers).
TEST(Zigzag, CountingOnSmallTests) {
    std::vector<std::array<int, 3>> tests;
    for (int k = 2; k <= 7; k++)
        for (int x = 1; x <= k; x++)
            for (int n = 1; n <= 2 * (2 * k - 2) + 2; n++) tests.push_back({k, x, n});
    std::mt19937 rng(6103);
    std::shuffle(tests.begin(), tests.end(), rng);
    tests.resize(scaled(static_cast<int>(tests.size())));
    for (auto [k, x, n] : tests) {
        std::vector<int> num = walk(k, n);
        ASSERT_EQ(positions_of(k, x, n), std::count(num.begin() + 1, num.end(), x)) << input(k, x, n);
        check_counting_programs(k, x, n);
    }
}

TEST(Zigzag, CountingOnRandomTests) {
    std::mt19937 rng(6104);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < scaled(100); round++) {
        int k = pick(2, 500);
        int x = pick(1, k);
        int n = round % 2 ? pick(1, 3 * k) : pick(1, 100000);
        check_counting_programs(k, x, n);
    }
}

// From k = 2^30 on, 2k leaves 32 bits; k = 2^30 + 1 with x = 2 and n = 2^31 - 1 puts position n + 1
// on the first descending position p = 2^31.
TEST(Zigzag, CountingWithLargeK) {
    for (long long k : {1073741824LL, 1073741825LL, 2147483647LL})
        for (long long x : {1LL, 2LL, k - 1, k})
            for (long long n : {1LL, 2147483646LL, 2147483647LL}) check_counting_programs(k, x, n);
}

// Outside 1 <= x <= k the programs still write c1 + c2 of their formula, exact in 64 bits, where n - x
// leaves 32 bits: c1 = (2^32 - 1) / 2 + 1 = 2^31 no longer fits, and -(2^32 - 1) / 2 + 1 fits again.
TEST(Zigzag, CountingFormulaIsExactOutsideItsDomain) {
    check_cases({
        {"zigzag-count-noguard", "2 -2147483648 2147483647", "2147483647\n"},
        {"zigzag-count-guard", "2 -2147483648 2147483647", "2147483648\n"},
        {"zigzag-count-noguard", "2 2147483647 -2147483648", "-2147483647\n"},
        {"zigzag-count-guard", "2 2147483647 -2147483648", "-2147483646\n"},
    });
}

// A period of 0 or below: k = 1 used to divide by zero.
TEST(Zigzag, CountingProgramsRefuseKBelow2) {
    check_refusals(counting_programs, {
                                          {"1 1 5", "", "k must be at least 2, got 1"},
                                          {"0 1 1", "", "k must be at least 2, got 0"},
                                          {"-2147483648 2 3", "", "k must be at least 2, got -2147483648"},
                                      });
}

// k, x and n at the edges of their 32-bit reads, k at its lower limit 2 and where 2k - 2 leaves 32
// bits, and the problem's limits. k's base value is a valid one, so that the pairs of x and n are
// counted rather than refused.
void sweep_counting_program(const std::string& program) {
    auto values = edges(32, {46340, 46341, 2147395600, 2147395601});
    SweepField k = around("k", "5", 32, {2, 46340, 46341, 1073741824, 1073741825, 2147395600, 2147395601});
    sweep({program}, {k, {"x", values}, {"n", values}},
          [](const std::vector<std::string>& v) { return v[0] + " " + v[1] + " " + v[2] + "\n"; });
}

TEST(Zigzag, SweepCountNoguard) {
    sweep_counting_program("zigzag-count-noguard");
}
TEST(Zigzag, SweepCountGuard) {
    sweep_counting_program("zigzag-count-guard");
}

}  // namespace
