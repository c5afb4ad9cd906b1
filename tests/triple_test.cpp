#include <gtest/gtest.h>

#include "runner.h"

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

TEST(Triple, EdgeCaseTable) {
    std::vector<Case> cases;
    for (const auto& r : rows) {
        cases.push_back({"triple-ref", r.input, r.ref});
        cases.push_back({"triple-wa-shift", r.input, r.wa_shift});
        cases.push_back({"triple-part-b", r.input, r.part_b});
    }
    check_cases(cases);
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

}  // namespace
