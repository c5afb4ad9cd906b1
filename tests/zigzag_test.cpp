#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "runner.h"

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

// ---- Period counting for fixed k and x. ----

// What both counting programs write, from the true count of x among positions 1 .. n.
std::pair<long long, long long> expected_counts(int k, int x, int n) {
    std::vector<int> num = walk(k, n);
    long long truth = std::count(num.begin() + 1, num.end(), x);
    int p = 2 * k - 2;
    // Descending positions of x: p + 2 - x, 2p + 2 - x, ... for 1 < x < k.
    bool next_descending = 1 < x && x < k && n + 1 >= p + 2 - x && (n + 1 - (p + 2 - x)) % p == 0;
    long long guard = truth + (n < x) + next_descending;
    long long noguard = guard + (1 < x && x < k && n < p + 1 - x);
    return {noguard, guard};
}

void check_counting_programs(int k, int x, int n) {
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
    for (auto [k, x, n] : tests) check_counting_programs(k, x, n);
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

}  // namespace
