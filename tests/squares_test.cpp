#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>

#include "runner.h"
#include "sweep.h"

namespace {

// Query types other than 1 and 2: these solutions ignore such a query...
const std::vector<std::string> ignoring = {"squares-blocks-1500", "squares-blocks-800", "squares-blocks-lite",
                                           "squares-rebuild-closed", "squares-allpairs"};
// ...and these add its x to the second array.
const std::vector<std::string> applying = {"squares-incremental", "squares-rebuild"};

std::vector<std::string> all_solutions() {
    std::vector<std::string> all = ignoring;
    all.insert(all.end(), applying.begin(), applying.end());
    return all;
}

struct Query {
    int t, l, r, x;
};

struct Input {
    std::vector<long long> a, b;
    std::vector<Query> queries;
};

std::string format(const Input& test) {
    std::ostringstream s;
    s << test.a.size() << ' ' << test.b.size() << ' ' << test.queries.size() << '\n';
    for (const auto* v : {&test.a, &test.b}) {
        for (long long e : *v) s << e << ' ';
        s << '\n';
    }
    for (const Query& q : test.queries) s << q.t << ' ' << q.l << ' ' << q.r << ' ' << q.x << '\n';
    return s.str();
}

// count[k] = number of windows of length k without two equal neighbours.
std::vector<long long> good_windows(const std::vector<long long>& v) {
    int size = v.size();
    std::vector<long long> count(size + 2, 0);
    int reach = 0;  // longest good window starting at i
    for (int i = size - 1; i >= 0; i--) {
        reach = i + 1 < size && v[i + 1] != v[i] ? reach + 1 : 1;
        count[reach]++;
    }
    for (int k = size - 1; k >= 1; k--) count[k] += count[k + 1];
    return count;
}

// Model straight from the grid: a k-by-k block of cells a_i + b_j has no equal side neighbours exactly
// when its rows are a good window of a and its columns a good window of b.
long long grid_squares(const std::vector<long long>& a, const std::vector<long long>& b) {
    std::vector<long long> ca = good_windows(a), cb = good_windows(b);
    long long total = 0;
    for (size_t k = 1; k <= std::min(a.size(), b.size()); k++) total += ca[k] * cb[k];
    return total;
}

// Expected output; a query type other than 1 and 2 goes to the second array or is ignored.
std::string model(Input test, bool other_types_to_b) {
    std::string out = std::to_string(grid_squares(test.a, test.b)) + "\n";
    for (const Query& q : test.queries) {
        std::vector<long long>* v = q.t == 1 ? &test.a : q.t == 2 || other_types_to_b ? &test.b : nullptr;
        if (v)
            for (int i = q.l - 1; i < q.r; i++) (*v)[i] += q.x;
        out += std::to_string(grid_squares(test.a, test.b)) + "\n";
    }
    return out;
}

// Full-length output rebuilt from the output of a test without some queries: a dropped query repeats
// the line before it.
std::string with_repeats(const std::string& out, const std::vector<bool>& kept) {
    std::istringstream in(out);
    std::string last, result;
    std::getline(in, last);
    result = last + "\n";
    for (bool k : kept) {
        if (k) std::getline(in, last);
        result += last + "\n";
    }
    return result;
}

int pick(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Mostly short arrays over one to three values, so that runs of every length appear and queries often
// create and remove equal neighbours; ranges are often whole arrays or single positions.
Input random_small_test(std::mt19937& rng, bool other_types) {
    Input test;
    const long long offsets[] = {0, -2147483648LL, 2147483645};
    for (auto* v : {&test.a, &test.b}) {
        int size = pick(rng, 0, 9) < 7 ? pick(rng, 1, 8) : pick(rng, 9, 25);
        int values = pick(rng, 1, 3);
        long long offset = offsets[pick(rng, 0, 2)];
        for (int i = 0; i < size; i++) v->push_back(offset + pick(rng, 0, values - 1));
    }
    int q = pick(rng, 0, 12);
    int odd = other_types && q > 0 ? pick(rng, 0, q - 1) : -1;  // at least this one has another type
    for (int i = 0; i < q; i++) {
        Query query;
        bool other = i == odd || (other_types && pick(rng, 0, 3) == 0);
        query.t = other ? (pick(rng, 0, 1) ? 3 : 0) : pick(rng, 1, 2);
        int size = query.t == 1 ? test.a.size() : test.b.size();
        int shape = pick(rng, 0, 4);
        if (shape == 0) {
            query.l = 1, query.r = size;
        } else if (shape == 1) {
            query.l = query.r = pick(rng, 1, size);
        } else {
            query.l = pick(rng, 1, size);
            query.r = pick(rng, query.l, size);
        }
        query.x = pick(rng, 0, 3) == 0 ? 0 : pick(rng, 1, 2) * (pick(rng, 0, 1) ? 1 : -1);
        test.queries.push_back(query);
    }
    return test;
}

struct Row {
    std::string input;
    std::string ignored;  // output of the solutions that ignore types other than 1 and 2
    std::string applied;  // output of those that add such a query to the second array
};

const std::vector<Row> rows = {
    // The worked example: runs 1, 2 against 2; then a single run; then b = 6 6; then x = 0.
    {"3 2 3\n1 1 2\n5 6\n1 2 3 1\n2 1 1 1\n1 1 3 0\n", "7\n8\n6\n6\n", "7\n8\n6\n6\n"},
    // A type 3 query after the second query: b = 11 6 is a single run again when it is applied.
    {"3 2 4\n1 1 2\n5 6\n1 2 3 1\n2 1 1 1\n3 1 1 5\n1 1 3 0\n", "7\n8\n6\n6\n6\n", "7\n8\n6\n8\n8\n"},
    {"2 2 1\n1 2\n3 3\n0 1 1 1\n", "4\n4\n", "4\n5\n"},
    // Both borders merge (a = 1 2 1), and a left border splits (a = 1 1 3).
    {"3 2 1\n1 1 1\n1 2\n1 2 2 1\n", "6\n8\n", "6\n8\n"},
    {"3 2 1\n1 2 3\n1 2\n1 2 2 -1\n", "8\n7\n", "8\n7\n"},
    // The right border splits a run (a = 2 2 3), then merges it back.
    {"3 3 2\n1 2 3\n7 8 9\n1 1 1 1\n1 1 1 -1\n", "14\n11\n14\n", "14\n11\n14\n"},
    // x = 0 at both ends of a range that starts and ends next to an equal neighbour.
    {"4 2 1\n1 1 2 2\n5 6\n1 2 3 0\n", "9\n9\n", "9\n9\n"},
    {"1 1 3\n5\n7\n1 1 1 3\n2 1 1 -4\n1 1 1 0\n", "1\n1\n1\n1\n", "1\n1\n1\n1\n"},
    {"2 3 0\n1 2\n4 4 4\n", "6\n", "6\n"},
    // Equal elements only: n * m; whole-array and x = 0 queries change nothing.
    {"4 5 3\n9 9 9 9\n-3 -3 -3 -3 -3\n1 1 4 7\n2 2 3 0\n2 1 5 -8\n", "20\n20\n20\n20\n", "20\n20\n20\n20\n"},
    // a[0] reaches 2^32 after three additions: still different from a[1] = 0 in 64 bits.
    {"2 2 3\n0 0\n0 1\n1 1 1 2147483647\n1 1 1 2147483647\n1 1 1 2\n", "4\n5\n5\n5\n", "4\n5\n5\n5\n"},
    // The difference at the right end of the range changes by -x = 2^31: a becomes -2^31 -2^31.
    {"2 2 1\n0 -2147483648\n5 6\n1 1 1 -2147483648\n", "5\n4\n", "5\n4\n"},
    // The initial difference is -2^32 + 1, which is 1 in 32 bits: lowering a[1] by one makes no equal pair.
    {"2 2 1\n2147483647 -2147483648\n5 6\n1 2 2 -1\n", "5\n5\n", "5\n5\n"},
    // a[1] climbs from -2^31 to a[0] = 2^31 - 1 in three steps; the last one makes an equal pair.
    {"2 2 3\n2147483647 -2147483648\n0 1\n1 2 2 2147483647\n1 2 2 2147483647\n1 2 2 1\n", "5\n5\n5\n4\n",
     "5\n5\n5\n4\n"},
};

TEST(Squares, CaseTable) {
    std::vector<Case> cases;
    for (const Row& row : rows) {
        for (const auto& p : ignoring) cases.push_back({p, row.input, row.ignored});
        for (const auto& p : applying) cases.push_back({p, row.input, row.applied});
    }
    check_cases(cases);
}

// The alternative solutions read the array values as 64-bit integers: 4294967297 and 1 differ, and
// neighbours 2^64 - 1 apart are told apart exactly. An addition that leaves the 64-bit range wraps around:
// a[0] = -2^63 lowered by one becomes 2^63 - 1, equal to a[1].
TEST(Squares, AlternativesReadValuesIn64Bits) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"2 1 1\n4294967297 1\n5\n1 2 2 1\n", "2\n2\n"},
        {"3 2 2\n-9223372036854775808 9223372036854775807 9223372036854775807\n5 6\n1 3 3 -1\n1 1 1 -1\n",
         "7\n8\n7\n"},
    };
    std::vector<Case> cases;
    for (const std::string p :
         {"squares-incremental", "squares-rebuild", "squares-rebuild-closed", "squares-allpairs"})
        for (const auto& [input, expected] : rows) cases.push_back({p, input, expected});
    check_cases(cases);
}

// x = -2147483648 is a valid addition for the alternative solutions: a[1] + x meets a[2] (a split at the
// range's right end, which must leave a zero difference there), the next query merges at that border.
TEST(Squares, AlternativesTakeMostNegativeAddition) {
    std::vector<Case> cases;
    for (const std::string p :
         {"squares-incremental", "squares-rebuild", "squares-rebuild-closed", "squares-allpairs"})
        cases.push_back({p, "3 2 3\n0 0 -2147483648\n5 6\n1 1 2 -2147483648\n1 3 3 1\n1 1 3 -2147483648\n",
                         "7\n6\n7\n7\n"});
    check_cases(cases);
}

// Both arrays of the largest length without equal neighbours, then a split near the front of a
// (a[1] becomes a[0]), a whole-array addition to b, and the split undone.
TEST(Squares, LargestArraysWithoutEqualNeighbours) {
    const int n = 300227;
    Input test;
    for (int i = 1; i <= n; i++) test.a.push_back(i), test.b.push_back(2 * i);
    test.queries = {{1, 2, 2, -1}, {2, 1, n, 5}, {1, 2, 2, 1}};
    const std::string whole = "9020490530774830\n";
    std::string input = format(test);
    std::string expected = model(test, false);
    ASSERT_EQ(expected.substr(0, whole.size()), whole);
    std::vector<Case> cases;
    for (const auto& p : all_solutions()) cases.push_back({p, input, expected});
    check_cases(cases);
}

TEST(Squares, AllSolutionsAgreeWithModelOnRandomSmallTests) {
    std::mt19937 rng(20261217);
    const std::vector<std::string> all = all_solutions();
    for (int round = 0; round < scaled(250); round++) {
        Input test = random_small_test(rng, false);
        std::string input = format(test);
        auto difference = first_difference(all, input);
        ASSERT_FALSE(difference) << *difference;
        ASSERT_EQ(run_ok(all[0], input), model(test, false)) << show_input(input);
    }
}

// Tests with query types 0 and 3: incremental and rebuild answer as if the type were 2, the others as if
// the query were not there (but still print a line for it).
TEST(Squares, OtherQueryTypesGoToSecondArrayOrAreIgnored) {
    std::mt19937 rng(3030);
    for (int round = 0; round < scaled(100); round++) {
        Input test = random_small_test(rng, true);
        if (test.queries.empty()) continue;
        Input replaced = test, dropped = test;
        dropped.queries.clear();
        std::vector<bool> kept;
        for (Query& q : replaced.queries) {
            bool ordinary = q.t == 1 || q.t == 2;
            kept.push_back(ordinary);
            if (ordinary) dropped.queries.push_back(q);
            q.t = ordinary ? q.t : 2;
        }
        std::string input = format(test);
        for (const auto& p : applying) {
            std::string out = run_ok(p, input);
            EXPECT_EQ(out, run_ok(p, format(replaced))) << p << " on " << show_input(input);
            EXPECT_EQ(out, model(test, true)) << p << " on " << show_input(input);
        }
        for (const auto& p : ignoring) {
            std::string out = run_ok(p, input);
            EXPECT_EQ(out, with_repeats(run_ok(p, format(dropped)), kept))
                << p << " on " << show_input(input);
            EXPECT_EQ(out, model(test, false)) << p << " on " << show_input(input);
        }
        if (HasFailure()) return;
    }
}

// Arrays of a few thousand elements without equal neighbours but for a few, so that runs far longer than
// any length threshold are split and merged by point and range additions.
TEST(Squares, AllSolutionsAgreeOnLongRuns) {
    std::mt19937 rng(77);
    const std::vector<std::string> all = all_solutions();
    for (int round = 0; round < scaled(15); round++) {
        Input test;
        for (auto* v : {&test.a, &test.b}) {
            int size = pick(rng, 700, 3200);
            for (int i = 0; i < size; i++) v->push_back(i % 2);
            for (int k = pick(rng, 0, 4); k > 0; k--) {
                int p = pick(rng, 1, size - 1);
                (*v)[p] = (*v)[p - 1];
            }
        }
        for (int i = pick(rng, 10, 40); i > 0; i--) {
            Query q;
            q.t = pick(rng, 1, 2);
            int size = q.t == 1 ? test.a.size() : test.b.size();
            q.l = pick(rng, 1, size);
            q.r = pick(rng, 0, 1) ? q.l : pick(rng, q.l, size);
            q.x = pick(rng, -1, 1);
            test.queries.push_back(q);
        }
        std::string input = format(test);
        auto difference = first_difference(all, input);
        ASSERT_FALSE(difference) << *difference;
        ASSERT_EQ(run_ok(all[0], input), model(test, false)) << show_input(input);
    }
}

// Values and additions at the edges of 32 bits, so that neighbour differences and their changes leave
// 32 bits; all seven solutions must still agree with the model.
TEST(Squares, AllSolutionsAgreeOnExtremeValues) {
    std::mt19937 rng(4242);
    const std::vector<std::string> all = all_solutions();
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    auto extreme = [&] { return extremes[pick(rng, 0, 6)]; };
    for (int round = 0; round < scaled(60); round++) {
        Input test;
        for (auto* v : {&test.a, &test.b})
            for (int i = pick(rng, 1, 5); i > 0; i--) v->push_back(extreme());
        for (int i = pick(rng, 1, 8); i > 0; i--) {
            Query q;
            q.t = pick(rng, 1, 2);
            int size = q.t == 1 ? test.a.size() : test.b.size();
            q.l = pick(rng, 1, size);
            q.r = pick(rng, q.l, size);
            q.x = extreme();
            test.queries.push_back(q);
        }
        std::string input = format(test);
        auto difference = first_difference(all, input);
        ASSERT_FALSE(difference) << *difference;
        ASSERT_EQ(run_ok(all[0], input), model(test, false)) << show_input(input);
    }
}

const std::string unreadable = ": t, l, r and x must be 32-bit integers, got end of input or another token";

TEST(Squares, RefusesRangesOutsideTheArrays) {
    check_refusals(
        all_solutions(),
        {
            {"2 2 1\n1 1\n1 1\n1 0 1 5\n", "4\n", "query 1: l must be in 1..2, got 0"},
            {"2 2 1\n1 1\n1 1\n1 2 1 5\n", "4\n", "query 1: r must be in 2..2, got 1"},
            {"2 2 1\n1 1\n1 1\n1 1 3 5\n", "4\n", "query 1: r must be in 1..2, got 3"},
            {"2 2 1\n1 1\n1 1\n1 3 3 5\n", "4\n", "query 1: l must be in 1..2, got 3"},
            {"2 2 1\n1 1\n1 1\n1 -2147483648 1 5\n", "4\n", "query 1: l must be in 1..2, got -2147483648"},
            {"2 2 1\n1 1\n1 1\n1 2147483647 2147483647 5\n", "4\n",
             "query 1: l must be in 1..2, got 2147483647"},
            {"2 2 1\n1 1\n1 1\n1 1 2147483647 5\n", "4\n", "query 1: r must be in 1..2, got 2147483647"},
            {"2 2 1\n1 1\n1 1\n1 2 -2147483648 5\n", "4\n", "query 1: r must be in 2..2, got -2147483648"},
            // The second array has its own length; the first query is served.
            {"2 3 2\n1 1\n1 1 1\n2 1 3 1\n2 2 4 1\n", "6\n6\n", "query 2: r must be in 2..3, got 4"},
            {"2 3 1\n1 1\n1 1 1\n2 0 3 1\n", "6\n", "query 1: l must be in 1..3, got 0"},
            // An empty first array admits no range at all.
            {"0 2 1\n\n1 2\n1 1 1 1\n", "0\n", "query 1: l must be in 1..0, got 1"},
        });
}

TEST(Squares, RefusesMissingOrUnreadableInput) {
    check_refusals(all_solutions(),
                   {
                       {"2 2 2\n1 1\n1 1\n1 1 1 1\n", "4\n4\n", "query 2" + unreadable},
                       {"2 2 2147483647\n1 1\n1 1\n", "4\n", "query 1" + unreadable},
                       {"2 2 3\n1 1\n1 1\n1 1 1\n", "4\n", "query 1" + unreadable},
                       {"2 2 1\n1 1\n1 1\n1 1 1 five\n", "4\n", "query 1" + unreadable},
                       {"2 2 1\n1 1\n1 1\n1 1 1 2147483648\n", "4\n", "query 1" + unreadable},
                       {"2 2 1\n1 1\n1 1\n-2147483649 1 1 1\n", "4\n", "query 1" + unreadable},
                       // A value past the 64-bit read stops the reading: the rest are zeros.
                       {"2 2 1\n9223372036854775808 1\n1 1\n1 1 1 1\n", "4\n", "query 1" + unreadable},
                       {"-1 2 0\n", "", "n must be non-negative, got -1"},
                       {"2 -2147483648 0\n1 1\n", "", "m must be non-negative, got -2147483648"},
                   });
}

// squares-blocks-1500, -800 and -lite look run lengths up in tables of 300227 entries; the others have no
// such limit.
TEST(Squares, LengthsAboveTheTables) {
    check_refusals({"squares-blocks-1500", "squares-blocks-800", "squares-blocks-lite"},
                   {
                       {"300228 1 0\n", "", "n must be at most 300227, got 300228"},
                       {"1 2147483647 0\n", "", "m must be at most 300227, got 2147483647"},
                   });
    // A single run of 300228 elements cut into 1, 1 and 300226 at its front, then a whole-array addition.
    Input test;
    for (int i = 0; i < 300228; i++) test.a.push_back(i % 2);
    test.b = {5, 6};
    test.queries = {{1, 2, 2, -1}, {1, 1, 300228, 3}};
    const std::string input = format(test), expected = model(test, false);
    ASSERT_EQ(expected, "900683\n900681\n900681\n");
    std::vector<Case> cases;
    for (const auto& p :
         {"squares-incremental", "squares-rebuild", "squares-rebuild-closed", "squares-allpairs"})
        cases.push_back({p, input, expected});
    check_cases(cases);
}

// A negative query count: the solutions that ignore unknown query types print the first answer only; the
// two that apply them to the second array refuse it, and they check ranges whatever the type.
TEST(Squares, NegativeCountAndOtherTypesOutsideTheArrays) {
    check_refusals(applying,
                   {
                       {"2 2 -1\n1 1\n1 1\n", "", "q must be non-negative, got -1"},
                       {"2 2 -2147483648\n1 1\n1 1\n", "", "q must be non-negative, got -2147483648"},
                       {"2 2 1\n1 1\n1 1\n3 0 5 1\n", "4\n", "query 1: l must be in 1..2, got 0"},
                       {"2 3 1\n1 1\n1 1 1\n0 1 4 1\n", "6\n", "query 1: r must be in 1..3, got 4"},
                   });
    std::vector<Case> cases;
    for (const auto& p : ignoring) {
        cases.push_back({p, "2 2 -1\n1 1\n1 1\n", "4\n"});
        cases.push_back({p, "2 2 -2147483648\n1 1\n1 1\n1 1 1 1\n", "4\n"});
        cases.push_back({p, "2 2 2\n1 1\n1 1\n3 0 5 1\n-2147483648 2147483647 -2147483648 1\n", "4\n4\n4\n"});
    }
    check_cases(cases);
}

// ---- Boundary sweeps: every input a solution can read ends in an answer or a refusal. ----
// Every input below is small and every run short, so none is skipped.

// n values alternating between low and low + 1: a single run.
std::string single_run(long long n, int low) {
    std::string line;
    for (long long i = 0; i < n; i++) line += std::to_string(low + i % 2) + (i + 1 < n ? " " : "");
    return line + "\n";
}

class SquaresSweep : public ::testing::TestWithParam<std::string> {};

// The lengths and the query count at the edges of their 32-bit reads and around the tables' 300227 entries.
// Lengths up to 300228 get a single run each (the longest runs the tables serve, and one more); other
// lengths get no values, so the queries are read as array values and the reads run dry. At most two
// queries are written: a larger count runs into the end of the input.
TEST_P(SquaresSweep, Sizes) {
    const std::vector<std::string> lengths = ends({"2"}, 32, {"300227", "300228"});
    sweep({GetParam()}, {{"n", lengths}, {"m", lengths}, {"q", ends({"2"}, 32)}},
          [](const std::vector<std::string>& v) -> std::optional<std::string> {
              long long n = std::stoll(v[0]), m = std::stoll(v[1]), q = std::stoll(v[2]);
              std::string input = v[0] + " " + v[1] + " " + v[2] + "\n";
              input += n >= 0 && n <= 300228 ? single_run(n, 0) : "\n";
              input += m >= 0 && m <= 300228 ? single_run(m, 5) : "\n";
              if (q >= 1) input += "1 1 1 1\n";
              if (q >= 2) input += "2 1 1 1\n";
              return input;
          });
}

// The type and the two ends of a query on arrays of two elements (2 is the limit, 3 one past it), followed
// by an ordinary query.
TEST_P(SquaresSweep, Queries) {
    sweep({GetParam()},
          {{"t", ends({"1", "2"}, 32)}, {"l", ends({"1", "2", "3"}, 32)}, {"r", ends({"2", "3"}, 32)}},
          [](const std::vector<std::string>& v) -> std::optional<std::string> {
              return "2 2 2\n0 1\n5 6\n" + v[0] + " " + v[1] + " " + v[2] + " 1\n1 1 2 1\n";
          });
}

// Array values at the edges of 64 bits (read into 32 bits by the bucketed solutions) and of 32 bits, and
// additions at the edges of 32 bits: neighbour differences and running sums leave 32 and 64 bits.
TEST_P(SquaresSweep, Values) {
    const std::vector<std::string> values =
        ends({}, 32, {std::to_string(LLONG_MIN), std::to_string(LLONG_MAX)});
    sweep({GetParam()}, {{"a0", values}, {"a1", values}, {"x", edges(32)}},
          [](const std::vector<std::string>& v) -> std::optional<std::string> {
              const std::string& x = v[2];
              return "2 2 3\n" + v[0] + " " + v[1] + "\n5 6\n1 1 1 " + x + "\n1 1 2 " + x + "\n2 2 2 " + x +
                     "\n";
          });
}

INSTANTIATE_TEST_SUITE_P(Solutions, SquaresSweep, ::testing::ValuesIn(all_solutions()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
