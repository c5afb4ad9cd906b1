#include <gtest/gtest.h>

#include "runner.h"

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

}  // namespace

// From j = 2^31 + 1 on, the odd term comes from the low 32 bits of j and turns negative.
TEST(Series, LoopTakesOddTermFromLow32Bits) {
    const long long n = 2147483649LL;
    EXPECT_EQ(run_ok("series-loop", std::to_string(n - 1)), std::to_string(closed_form(n - 1)) + "\n");
    EXPECT_EQ(run_ok("series-loop", std::to_string(n)), std::to_string(closed_form(n) - 2147483648LL) + "\n");
}
