#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "runner.h"
#include "sweep.h"

namespace {

struct Row {
    std::string n;
    std::string loop, closed;
};

const std::vector<Row> rows = {
    {"0", "0\n", "0\n"},
    {"1", "0\n", "0\n"},
    {"2", "1\n", "1\n"},
    {"4", "6\n", "6\n"},
    {"12", "54\n", "54\n"},
    {"46340", "805273350\n", "805273350\n"},
    {"46341", "805296520\n", "-1342187128\n"},
    {"100000", "3750000000\n", "1602516352\n"},
    {"-1", "0\n", "0\n"},
    {"-2", "0\n", "1\n"},
    {"-3", "0\n", "3\n"},
    {"-4", "0\n", "6\n"},
    {"-5", "0\n", "9\n"},
};

TEST(Series, EdgeCaseTable) {
    std::vector<Case> cases;
    for (const auto& r : rows) {
        cases.push_back({"series-loop", r.n, r.loop});
        cases.push_back({"series-closed-int", r.n + "\n", r.closed});
    }
    check_cases(cases);
}

long long closed_form(long long n) {
    long long h = (n + 1) / 2;
    return n * (n + 1) / 2 - h * (h + 1) / 2 - (n / 2 + 1) / 2;
}

// S(0..12) from the term list, and both programs against the closed form up to where it fits 32 bits.
TEST(Series, MatchesClosedFormOnSmallN) {
    const long long prefix[] = {0, 0, 1, 2, 6, 8, 13, 16, 24, 28, 37, 42, 54};
    for (int n = 0; n <= 12; n++) EXPECT_EQ(closed_form(n), prefix[n]) << n;
    for (int n : {0, 1, 2, 3, 5, 7, 8, 99, 1000, 12345, 46339, 46340}) {
        std::string want = std::to_string(closed_form(n)) + "\n";
        EXPECT_EQ(run_ok("series-loop", std::to_string(n)), want) << n;
        EXPECT_EQ(run_ok("series-closed-int", std::to_string(n)), want) << n;
    }
}

// From j = 2^31 + 1 on, the odd term comes from the low 32 bits of j and turns negative.
TEST(Series, LoopTakesOddTermFromLow32Bits) {
    const long long n = 2147483649LL;
    EXPECT_EQ(run_ok("series-loop", std::to_string(n - 1)), std::to_string(closed_form(n - 1)) + "\n");
    EXPECT_EQ(run_ok("series-loop", std::to_string(n)), std::to_string(closed_form(n) - 2147483648LL) + "\n");
}

// The exact sum of series-loop's terms. Its odd term for j = q 2^32 + r is (r - 1) / 2, less 2^31 when
// r > 2^31 (the low 32 bits read as a negative number); the even terms add up to (n / 2)^2 + n / 4.
__int128 loop_terms(long long n) {
    if (n <= 0) return 0;
    // The odd terms for the odd r in 1 .. m, m < 2^32: the first 2^30 of them lie below 2^31.
    auto odd_terms = [](__int128 m) {
        __int128 count = (m + 1) / 2;
        return count * (count - 1) / 2 - (__int128(1) << 31) * std::max<__int128>(0, count - (1 << 30));
    };
    __int128 half = n / 2;
    return half * half + n / 4 + (n >> 32) * odd_terms(0xffffffffLL) + odd_terms(n & 0xffffffffLL);
}

// From n = 5958948810 on the sum of series-loop's terms leaves the signed 64-bit range; it is written
// modulo 2^64 as two's complement. One run there takes a few seconds.
TEST(Series, LoopSumWrapsModulo2To64) {
    for (long long n : {0LL, 1LL, 2LL, 7LL, 12LL, 46341LL, 2147483648LL})
        EXPECT_TRUE(loop_terms(n) == closed_form(n)) << n;
    EXPECT_TRUE(loop_terms(2147483649LL) == closed_form(2147483649LL) - 2147483648LL);
    const long long n = 5958948810LL;
    ASSERT_TRUE(loop_terms(n - 1) <= LLONG_MAX && loop_terms(n) > LLONG_MAX);
    long long wrapped = static_cast<long long>(static_cast<unsigned long long>(loop_terms(n)));
    EXPECT_EQ(run_ok("series-loop", std::to_string(n)), std::to_string(wrapped) + "\n");
}

// n through the edges of series-loop's 64-bit read and of the 32 bits its odd term is taken from, and
// the smallest value past the read (the stream stops at the type's minimum). Values of n above 10^10
// are skipped: the loop makes n passes, and at 2^63 - 1 it would run for centuries.
TEST(Series, SweepLoop) {
    auto values = edges(64, {46340, 46341, 2147483649LL});
    values.push_back("-9223372036854775809");
    sweep({"series-loop"}, {{"n", values}},
          [](const std::vector<std::string>& v) -> std::optional<std::string> {
              if (v[0][0] != '-' && std::stoll(v[0]) > 10000000000LL) return std::nullopt;
              return v[0] + "\n";
          });
}

// n through the edges of the 32-bit read, the limits where (n + 1) n and S(n) leave 32 bits, and one
// past the read on either side.
TEST(Series, SweepClosedInt) {
    auto values = edges(32, {46340, 46341, 75674, 75675});
    values.push_back("2147483648");
    values.push_back("-2147483649");
    sweep({"series-closed-int"}, {{"n", values}},
          [](const std::vector<std::string>& v) { return v[0] + "\n"; });
}

}  // namespace
