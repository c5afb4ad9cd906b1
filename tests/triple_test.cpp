#include <gtest/gtest.h>

#include "runner.h"
#include "sweep.h"

namespace {

struct Row {
    std::string input;
    std::string ref, wa_shift, part_b;
};

// A B C and the two lines each program writes.
const std::vector<Row> rows = {
    {"10 3 1", "2\n3\n", "3\n2\n", "2\n3\n"},
    {"5 5 1", "4\n4\n", "5\n4\n", "4\n4\n"},
    {"6 1 3", "0\n1\n", "1\n0\n", "0\n1\n"},
    {"5 7 2", "5\n3\n", "7\n6\n", "6\n6\n"},
    {"4 2 5", "0\n-1\n", "2\n1\n", "1\n2\n"},
    {"3 4 0", "4\n3\n", "4\n3\n", "3\n3\n"},
    {"7 0 8", "0\n-1\n", "0\n-1\n", "-1\n0\n"},
    {"0 0 0", "0\n0\n", "0\n-1\n", "-1\n-1\n"},
    {"\n-3\n\n-2   -1", "0\n-2\n", "-2\n-3\n", "-3\n-3\n"},
};

// Every row through all three programs.
void check_rows(const std::vector<Row>& table) {
    std::vector<Case> cases;
    for (const auto& r : table) {
        cases.push_back({"triple-ref", r.input, r.ref});
        cases.push_back({"triple-wa-shift", r.input, r.wa_shift});
        cases.push_back({"triple-part-b", r.input, r.part_b});
    }
    check_cases(cases);
}

TEST(Triple, EdgeCaseTable) {
    check_rows(rows);
}

// triple-part-b matches the reference exactly when C = 1 and 1 <= B <= A, or B = 1 and 2 <= C < A;
// triple-wa-shift exactly when C = 0, B >= 0, A = B - 1, or B = 0, C >= 1, A = C - 1.
TEST(Triple, VariantsAgreeExactlyWhereExpected) {
    for (int a = -1; a <= 4; a++)
        for (int b = -1; b <= 4; b++)
            for (int c = -1; c <= 4; c++) {
                std::string in = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
                std::string ref = run_ok("triple-ref", in);
                bool part_b = (c == 1 && 1 <= b && b <= a) || (b == 1 && 2 <= c && c < a);
                bool wa_shift = (c == 0 && b >= 0 && a == b - 1) || (b == 0 && c >= 1 && a == c - 1);
                EXPECT_EQ(run_ok("triple-part-b", in) == ref, part_b) << in;
                EXPECT_EQ(run_ok("triple-wa-shift", in) == ref, wa_shift) << in;
            }
}

// The ends of the 32-bit range. triple-ref forms B - C and A - C in 64 bits, so it is exact where they
// leave 32 bits but its answer does not (rows 2 and 4); the variants' B - 1 wraps as 32-bit two's
// complement at B = -2147483648 (rows 2 and 3).
const std::vector<Row> extreme_rows = {
    {"2147483647 2147483647 0", "2147483647\n2147483647\n", "2147483647\n2147483646\n",
     "2147483646\n2147483646\n"},
    {"0 -2147483648 1", "0\n-2147483648\n", "-2147483648\n2147483647\n", "2147483647\n-2147483648\n"},
    {"-2147483648 -2147483648 0", "0\n-2147483648\n", "-2147483648\n2147483647\n",
     "2147483647\n2147483647\n"},
    {"2147483647 5 -1", "6\n5\n", "5\n4\n", "4\n5\n"},
};

TEST(Triple, ExtremeValues) {
    check_rows(extreme_rows);
}

// A test whose answer leaves 32 bits: B - C above 2^31 - 1 on the first line, or A - C below -2^31 on
// the second. triple-ref refuses it; the variants, which form neither difference, still answer.
TEST(Triple, ReferenceRefusesAnswersBeyond32Bits) {
    struct Beyond {
        std::string input, message, wa_shift, part_b;
    };
    const std::vector<Beyond> rows = {
        {"0 2147483647 -1", "B - C must be at most 2147483647, got 2147483648", "2147483647\n2147483646\n",
         "2147483646\n2147483646\n"},
        {"0 2147483647 -2147483648", "B - C must be at most 2147483647, got 4294967295",
         "2147483647\n2147483646\n", "2147483646\n2147483646\n"},
        {"-2147483648 0 1", "A - C must be at least -2147483648, got -2147483649", "0\n-1\n", "-1\n-1\n"},
        {"-2147483648 -2147483648 2147483647", "A - C must be at least -2147483648, got -4294967295",
         "-2147483648\n2147483647\n", "2147483647\n2147483647\n"},
    };
    std::vector<Case> answered;
    for (const auto& r : rows) {
        check_refusal("triple-ref", r.input, r.message);
        answered.push_back({"triple-wa-shift", r.input, r.wa_shift});
        answered.push_back({"triple-part-b", r.input, r.part_b});
    }
    check_cases(answered);
}

// A, B and C through the edges of their 32-bit reads, alone and in pairs. One TEST per program.
void sweep_triple(const std::string& program) {
    auto values = edges(32);
    sweep({program}, {{"A", values}, {"B", values}, {"C", values}},
          [](const std::vector<std::string>& v) { return v[0] + " " + v[1] + " " + v[2] + "\n"; });
}

TEST(Triple, SweepRef) {
    sweep_triple("triple-ref");
}
TEST(Triple, SweepWaShift) {
    sweep_triple("triple-wa-shift");
}
TEST(Triple, SweepPartB) {
    sweep_triple("triple-part-b");
}

}  // namespace
