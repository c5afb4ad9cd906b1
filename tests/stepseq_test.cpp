#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "runner.h"
#include "sweep.h"

namespace {

const std::string brute = "stepseq-brute";
const std::string startmod = "stepseq-wa-startmod";
const std::string relax = "stepseq-wa-relax";
const std::string unchecked = "stepseq-wa-unchecked";
const std::string fillers = "stepseq-wa-fillers";
const std::string greedy = "stepseq-wa-greedy-blocks";
const std::string knap71 = "stepseq-wa-knap71";
const std::string knap_greedy = "stepseq-wa-knap-greedy";
const std::string leftover = "stepseq-wa-leftover";

struct Query {
    long long n, x, y, S;
};

std::string text(const Query& t) {
    return std::to_string(t.n) + " " + std::to_string(t.x) + " " + std::to_string(t.y) + " " +
           std::to_string(t.S) + "\n";
}

// ---- Printed forms --------------------------------------------------------------------------------

struct Form {
    std::string yes, no, end;  // the verdict as printed, and what follows the last element
};

Form form_of(const std::string& program) {
    if (program == fillers || program == greedy) return {"YES\n", "NO\n", "\n"};
    if (program == knap71 || program == knap_greedy) return {"Yes\n", "No", ""};
    if (program == leftover) return {"yes ", "no ", ""};
    return {"Yes\n", "No\n", "\n"};
}

struct Answer {
    bool yes = false;
    std::vector<long long> elements;
};

// Reads an output in the program's printed form: every element is followed by one space.
// Anything else is a test failure.
Answer parse(const std::string& program, const std::string& input, const std::string& out) {
    const Form f = form_of(program);
    Answer a;
    if (out == f.no) return a;
    const bool framed = out.size() >= f.yes.size() + f.end.size() &&
                        out.compare(0, f.yes.size(), f.yes) == 0 &&
                        out.compare(out.size() - f.end.size(), f.end.size(), f.end) == 0;
    std::string body = framed ? out.substr(f.yes.size(), out.size() - f.yes.size() - f.end.size()) : "";
    bool ok = framed && !body.empty() && body.back() == ' ';
    for (size_t pos = 0; ok && pos < body.size();) {
        size_t space = body.find(' ', pos);
        std::string token = body.substr(pos, space - pos);
        size_t digits = token.find_first_not_of('-') == 1 ? 1 : 0;
        ok = token.size() > digits && token.find_first_not_of("0123456789", digits) == std::string::npos;
        if (ok) a.elements.push_back(std::stoll(token));
        pos = space + 1;
    }
    if (!ok)
        ADD_FAILURE() << program << " printed a malformed answer: \"" << out << "\"\n" << show_input(input);
    a.yes = ok;
    return a;
}

// ---- Validity of a printed sequence -----------------------------------------------------------------

// Empty when e has n elements, starts at start and every element is the previous plus y or the previous
// modulo y; otherwise what is wrong.
std::string shape_error(long long n, long long start, long long y, const std::vector<long long>& e) {
    if ((long long)e.size() != n) return "has " + std::to_string(e.size()) + " elements";
    if (e[0] != start) return "starts at " + std::to_string(e[0]);
    for (size_t i = 1; i < e.size(); i++)
        if (e[i] != e[i - 1] + y && e[i] != e[i - 1] % y)
            return "element " + std::to_string(i + 1) + " does not follow from the one before";
    return "";
}

long long sum(const std::vector<long long>& e) {
    return std::accumulate(e.begin(), e.end(), 0LL);
}

// Empty when e is a valid answer to t.
std::string answer_error(const Query& t, const std::vector<long long>& e) {
    std::string error = shape_error(t.n, t.x, t.y, e);
    if (error.empty() && sum(e) != t.S) error = "sums to " + std::to_string(sum(e));
    return error;
}

// ---- The right verdict --------------------------------------------------------------------------------

// B(k): fewest elements of blocks r, r + y, .., r + c*y (unit sum c(c+1)/2, c >= 1) with unit sum k.
const std::vector<long long>& block_table() {
    static const std::vector<long long> table = [] {
        std::vector<long long> b(10001, 1LL << 40);
        b[0] = 0;
        for (long long k = 1; k < (long long)b.size(); k++)
            for (long long c = 1; c * (c + 1) / 2 <= k; c++)
                b[k] = std::min(b[k], b[k - c * (c + 1) / 2] + c + 1);
        return b;
    }();
    return table;
}

// A valid sequence is a run x, x + y, .., of L elements, then blocks and fillers r in any order.
bool exists(const Query& t) {
    const auto& B = block_table();
    long long r = t.x % t.y, q = t.x / t.y;
    if (t.n * r > t.S || (t.S - t.n * r) % t.y != 0) return false;
    long long K = (t.S - t.n * r) / t.y;
    for (long long L = 1; L <= t.n; L++) {
        long long P = L * q + L * (L - 1) / 2;
        if (P > K) break;
        if (B.at(K - P) <= t.n - L) return true;
    }
    return false;
}

// The same question answered by following every sequence: the set of (sum, last element) pairs.
bool exists_by_search(const Query& t) {
    std::set<std::pair<long long, long long>> reach;
    if (t.x <= t.S) reach.insert({t.x, t.x});
    for (long long i = 1; i < t.n; i++) {
        std::set<std::pair<long long, long long>> next;
        for (auto [s, v] : reach)
            for (long long w : {v + t.y, v % t.y})
                if (s + w <= t.S) next.insert({s + w, w});
        reach = std::move(next);
    }
    return std::any_of(reach.begin(), reach.end(), [&](auto p) { return p.first == t.S; });
}

// ---- Small tests ------------------------------------------------------------------------------------

struct Limits {
    long long n, x, y, S;
};

// Every test with n <= 7, x <= 12, y <= 5, S <= 40 is small; medium ones leave room for long block
// collections.
const Limits small{7, 12, 5, 40};
const Limits medium{16, 12, 3, 90};

// A sample of the tests within the limits; every second one takes its sum from a random walk, so that
// about half of them have an answer.
std::vector<Query> sample(const Limits& limits, int count, unsigned seed) {
    std::mt19937 gen(seed);
    auto pick = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(gen);
    };
    std::vector<Query> tests;
    for (int c = 0; c < count; c++) {
        Query t{pick(1, limits.n), pick(0, limits.x), pick(1, limits.y), pick(0, limits.S)};
        if (c % 2 == 1) {
            long long v = t.x, s = t.x;
            for (long long i = 1; i < t.n; i++) s += v = pick(0, 2) == 0 ? v % t.y : v + t.y;
            if (s <= limits.S) t.S = s;
        }
        tests.push_back(t);
    }
    return tests;
}

// Runs the program on a sample of tests and hands each test with the parsed answer to check.
template <typename Check>
void on_sample(const std::string& program, const Limits& limits, int count, unsigned seed, Check check) {
    for (const Query& t : sample(limits, scaled(count), seed)) {
        std::string in = text(t);
        Answer a = parse(program, in, run_ok(program, in));
        SCOPED_TRACE(program + " on " + in);
        check(t, a);
    }
}

Answer answer_of(const std::string& program, const Query& t) {
    std::string in = text(t);
    return parse(program, in, run_ok(program, in));
}

TEST(Stepseq, OracleMatchesDefinition) {
    const std::vector<long long> listed = {0, 2, 4, 3,  5, 7, 4,  6, 8,  7,  5,
                                           7, 8, 8, 10, 6, 8, 10, 9, 11, 10, 7};
    EXPECT_EQ(std::vector<long long>(block_table().begin(), block_table().begin() + 22), listed);
    for (long long n = 1; n <= 7; n++)
        for (long long x = 0; x <= 12; x++)
            for (long long y = 1; y <= 5; y++)
                for (long long S = 0; S <= 40; S++) {
                    Query t{n, x, y, S};
                    ASSERT_EQ(exists(t), exists_by_search(t)) << text(t);
                }
    for (const Query& t : sample(medium, 3000, 99)) ASSERT_EQ(exists(t), exists_by_search(t)) << text(t);
}

// ---- Examples -------------------------------------------------------------------------------------------

struct Example {
    std::string program, input, expected;
    bool valid;  // whether a yes answer is a valid sequence for the test
};

TEST(Stepseq, Examples) {
    const std::vector<Example> examples = {
        {brute, "1 5 3 5", "Yes\n5 \n", true},
        {brute, "1 5 3 6", "No\n", false},
        {brute, "2 7 1 6", "No\n", false},
        {brute, "3 0 1 0", "Yes\n0 0 0 \n", true},
        {brute, "3 1 2 5", "Yes\n1 3 1 \n", true},
        {brute, "4 0 1 1", "Yes\n0 1 0 0 \n", true},
        {brute, "6 0 1 5", "No\n", false},
        {brute, "10 7 1 43", "Yes\n7 8 0 1 2 3 4 5 6 7 \n", true},
        {brute, "17 5 1 93", "Yes\n5 6 7 8 9 10 11 12 13 0 1 2 3 0 1 2 3 \n", true},
        {brute, "2 1 2147483647 1", "No\n", false},
        {brute, "2 0 2147483647 0", "Yes\n0 0 \n", true},

        {startmod, "1 1 1 1", "No\n", false},
        {startmod, "1 1 1 0", "Yes\n0 \n", false},
        {startmod, "2 1 1 1", "Yes\n0 1 \n", false},
        {startmod, "3 5 2 3", "Yes\n1 1 1 \n", false},
        {startmod, "3 0 1 3", "Yes\n0 1 2 \n", true},
        {startmod, "5 1 3 8", "Yes\n1 4 1 1 1 \n", true},
        {startmod, "6 0 1 7", "Yes\n0 1 2 3 0 1 \n", true},

        {relax, "10 7 1 43", "No\n", false},
        {relax, "3 0 1 1", "Yes\n0 1 0 \n", true},
        {relax, "2 0 1 1", "Yes\n0 1 \n", true},
        {relax, "3 1 2 3", "Yes\n1 1 1 \n", true},
        {relax, "3 5 2 3", "No\n", false},
        {relax, "4 7 3 10", "Yes\n7 1 1 1 \n", true},
        {relax, "6 0 1 7", "Yes\n0 1 0 1 2 3 \n", true},

        {unchecked, "3 0 1 1", "Yes\n0 0 1 \n", true},
        {unchecked, "10 7 1 43", "No\n", false},
        {unchecked, "1 0 2 1", "Yes\n0 \n", false},
        {unchecked, "3 2 3 4", "Yes\n2 2 2 \n", false},
        {unchecked, "3 1 2 1", "No\n", false},
        {unchecked, "3 1 2 3", "Yes\n1 1 1 \n", true},
        {unchecked, "3 5 2 3", "No\n", false},
        {unchecked, "3 5000000000 3000000000 9000000000", "Yes\n5000000000 2000000000 2000000000 \n", true},

        {fillers, "2 1 2 2", "YES\n1 0 \n", false},
        {fillers, "3 2 2 2", "YES\n2 0 0 \n", true},
        {fillers, "3 1 2 3", "YES\n1 0 0 \n", false},
        {fillers, "3 1 1 6", "YES\n1 2 3 \n", true},
        {fillers, "4 1 2 8", "YES\n1 3 1 3 \n", true},
        {fillers, "5 4 3 11", "YES\n4 0 0 1 4 \n", false},
        {fillers, "17 5 1 93", "YES\n5 6 7 8 9 10 11 12 13 0 1 2 3 0 1 2 3 \n", true},
        {fillers, "7 0 1 7", "YES\n0 0 1 0 1 2 3 \n", true},
        {fillers, "6 0 1 5", "NO\n", false},

        {greedy, "2 1 2 2", "YES\n1 1 \n", true},
        {greedy, "3 2 2 2", "YES\n2 0 0 \n", true},
        {greedy, "3 1 2 3", "YES\n1 1 1 \n", true},
        {greedy, "3 1 1 6", "YES\n1 2 3 \n", true},
        {greedy, "4 1 2 8", "YES\n1 3 1 3 \n", true},
        {greedy, "5 4 3 11", "YES\n4 1 1 1 4 \n", true},
        {greedy, "17 5 1 93", "NO\n", false},
        {greedy, "7 0 1 7", "YES\n0 0 1 2 3 0 1 \n", true},

        {knap71, "3 0 1 1", "Yes\n0 0 1 ", true},
        {knap71, "6 0 1 5", "No", false},
        {knap71, "4 2 1 9", "Yes\n2 3 4 0 ", true},
        {knap71, "7 0 1 7", "Yes\n0 0 1 2 3 0 1 ", true},
        {knap71, "83 2680 1 8000", "No", false},
        {knap71, "2 1 5000000000 2", "Yes\n1 1 ", true},
        {knap71, "10 1000000000000000000 1 10", "No", false},
        {knap_greedy, "3 0 1 1", "Yes\n0 0 1 ", true},
        {knap_greedy, "83 2680 1 8000",
         "Yes\n2680 2681 0 1 2 3 4 0 1" +
             [] {
                 std::string zeros;
                 for (int i = 0; i < 74; i++) zeros += " 0";
                 return zeros;
             }() +
             " ",
         false},

        {leftover, "4 2 3 11", "yes 2 5 2 2 ", true},
        {leftover, "1 0 1 1", "yes 0 ", false},
        {leftover, "6 0 1 5", "yes 0 1 2 0 1 0 ", false},
        {leftover, "10 7 1 43", "yes 7 8 9 10 0 1 2 3 0 1 ", false},
        {leftover, "5 3 1 9", "yes 3 4 0 1 0 ", false},
        {leftover, "1 3 2 7", "yes 3 ", false},
        {leftover, "4 6 3 6", "yes 6 0 0 0 ", true},
        {leftover, "2 5 1 3", "no ", false},
        {leftover, "2 1 2 3", "no ", false},
    };
    std::vector<Case> cases;
    for (const auto& e : examples) cases.push_back({e.program, e.input, e.expected});
    check_cases(cases);
    for (const auto& e : examples) {
        Answer a = parse(e.program, e.input, e.expected);
        if (!a.yes) continue;
        std::istringstream in(e.input);
        Query t;
        in >> t.n >> t.x >> t.y >> t.S;
        EXPECT_EQ(answer_error(t, a.elements).empty(), e.valid) << e.program << " on " << e.input;
    }
}

// ---- The block table through verdicts -------------------------------------------------------------------

// With x = 100, y = 1 and S = 100 + k the run from x has one element and the remaining n - 1 elements must
// reach unit sum k: n = B(k) + 1 is the smallest n with an answer.
Query after_long_start(long long k, long long n) {
    return {n, 100, 1, 100 + k};
}

TEST(Stepseq, BlockCountsDecideVerdicts) {
    const auto& B = block_table();
    for (long long k = 1; k <= 21; k++) {
        for (long long n : {B[k], B[k] + 1}) {
            Query t = after_long_start(k, n);
            bool want = n == B[k] + 1;
            ASSERT_EQ(exists(t), want);
            for (const auto& program : {brute, fillers, knap71}) {
                Answer a = answer_of(program, t);
                EXPECT_EQ(a.yes, want) << program << " on " << text(t);
                if (a.yes) {
                    EXPECT_EQ(answer_error(t, a.elements), "") << program << " on " << text(t);
                }
            }
            // The faulty relaxation keeps B(k) up to k = 20 and stores 10 for B(21) = 7.
            for (const auto& program : {relax, unchecked})
                EXPECT_EQ(answer_of(program, t).yes, want && k <= 20);
        }
        // x = 0 < y: startmod's missing run costs nothing, and B(k) elements suffice.
        for (long long n : {B[k] - 1, B[k]}) {
            Query t{n, 0, 1, k};
            Answer a = answer_of(startmod, t);
            EXPECT_EQ(a.yes, n == B[k]) << text(t);
            if (a.yes) {
                EXPECT_EQ(answer_error(t, a.elements), "") << text(t);
            }
        }
    }
}

TEST(Stepseq, RelaxInflatedCountsDecideVerdicts) {
    const auto& B = block_table();
    const long long stored[] = {11, 10, 10, 12, 13, 13, 11, 13, 14, 14, 16, 17};  // k = 19 .. 30
    for (long long k = 19; k <= 30; k++) {
        long long d = stored[k - 19];
        for (const auto& program : {relax, unchecked}) {
            Answer a = answer_of(program, after_long_start(k, d + 1));
            EXPECT_TRUE(a.yes) << program << " at k = " << k;
            EXPECT_EQ(answer_error(after_long_start(k, d + 1), a.elements), "") << program << " at k = " << k;
            EXPECT_FALSE(answer_of(program, after_long_start(k, d)).yes) << program << " at k = " << k;
        }
        // Where the stored count is too high, brute finds the shorter answer that relax misses.
        Query t = after_long_start(k, B[k] + 1);
        Answer a = answer_of(brute, t);
        EXPECT_TRUE(a.yes) << text(t);
        EXPECT_EQ(answer_error(t, a.elements), "") << text(t);
        EXPECT_EQ(answer_of(relax, t).yes, d == B[k]) << text(t);
    }
}

TEST(Stepseq, GreedyCountsExceedBlockTableAtListedSums) {
    const auto& B = block_table();
    const std::set<long long> greedy_worse = {12, 20, 25, 26, 43, 44, 60, 64};
    for (long long k = 1; k <= 64; k++) {
        Query t = after_long_start(k, B[k] + 1);
        Answer a = answer_of(greedy, t);
        EXPECT_EQ(a.yes, greedy_worse.count(k) == 0) << text(t);
        if (a.yes) {
            EXPECT_EQ(answer_error(t, a.elements), "") << text(t);
        }
    }
}

// ---- Each program over small tests ----------------------------------------------------------------------

TEST(Stepseq, BruteDecidesRightWithValidSequences) {
    on_sample(brute, small, 500, 1, [](const Query& t, const Answer& a) {
        EXPECT_EQ(a.yes, exists(t));
        if (a.yes) {
            EXPECT_EQ(answer_error(t, a.elements), "");
        }
    });
}

// startmod answers the test as if it began at x mod y: right whenever x < y.
TEST(Stepseq, StartmodAnswersForStartAtRemainder) {
    int wrong = 0;
    on_sample(startmod, small, 500, 2, [&](const Query& t, const Answer& a) {
        Query from_r{t.n, t.x % t.y, t.y, t.S};
        EXPECT_EQ(a.yes, exists(from_r));
        if (a.yes) {
            EXPECT_EQ(answer_error(from_r, a.elements), "");
        }
        if (t.x < t.y) {
            EXPECT_EQ(a.yes, exists(t));
        }
        wrong += a.yes != exists(t);
    });
    EXPECT_GT(wrong, 0);
}

// relax: every "Yes" is valid; its counts are right up to unit sum 20, so it misses answers only on longer
// tests.
TEST(Stepseq, RelaxYesIsValid) {
    on_sample(relax, small, 300, 3, [](const Query& t, const Answer& a) {
        EXPECT_EQ(a.yes, exists(t));
        if (a.yes) {
            EXPECT_EQ(answer_error(t, a.elements), "");
        }
    });
    int missed = 0;
    on_sample(relax, medium, 300, 13, [&](const Query& t, const Answer& a) {
        if (a.yes) {
            EXPECT_EQ(answer_error(t, a.elements), "");
        }
        missed += !a.yes && exists(t);
    });
    EXPECT_GT(missed, 0);
}

// unchecked: valid answers when y divides S - n*r >= 0 (at least where relax has one); otherwise the
// sequence of the truncated unit sum K, or "No" for K = -1.
TEST(Stepseq, UncheckedFollowsTruncatedUnitSum) {
    int false_yes = 0;
    on_sample(unchecked, small, 500, 4, [&](const Query& t, const Answer& a) {
        long long r = t.x % t.y, b = t.S - t.n * r, K = b / t.y;
        if (b >= 0 && b % t.y == 0) {
            if (a.yes) {
                EXPECT_EQ(answer_error(t, a.elements), "");
            }
            if (answer_of(relax, t).yes) {
                EXPECT_TRUE(a.yes);
            }
            return;
        }
        if (K < 0) {
            EXPECT_FALSE(a.yes);
        }
        if (!a.yes) return;
        false_yes++;
        EXPECT_EQ(shape_error(t.n, t.x, t.y, a.elements), "");
        EXPECT_EQ(sum(a.elements), t.n * r + t.y * K);
    });
    EXPECT_GT(false_yes, 0);
}

// fillers: the verdict is always right; the places between the run and the blocks hold 0 where r belongs.
TEST(Stepseq, FillersVerdictRightWithZeroFillers) {
    int invalid = 0;
    on_sample(fillers, small, 500, 5, [&](const Query& t, const Answer& a) {
        EXPECT_EQ(a.yes, exists(t));
        if (!a.yes) return;
        long long r = t.x % t.y;
        std::vector<long long> mended = a.elements;
        for (auto& v : mended)
            if (v == 0) v = r;
        EXPECT_EQ(answer_error(t, mended), "");
        if (r == 0) {
            EXPECT_EQ(answer_error(t, a.elements), "");
        }
        invalid += !answer_error(t, a.elements).empty();
    });
    EXPECT_GT(invalid, 0);
}

// greedy-blocks: every "YES" is valid (its misses are shown at the listed unit sums above).
TEST(Stepseq, GreedyBlocksYesIsValid) {
    for (const Limits& limits : {small, medium}) {
        on_sample(greedy, limits, 300, 6, [](const Query& t, const Answer& a) {
            if (a.yes) {
                EXPECT_EQ(answer_error(t, a.elements), "");
            }
            if (!exists(t)) {
                EXPECT_FALSE(a.yes);
            }
        });
    }
}

// Below unit sum 2556 no block larger than 70 is needed and nothing is removed greedily.
TEST(Stepseq, KnapsacksRightOnSmallSums) {
    on_sample(knap71, small, 500, 7, [](const Query& t, const Answer& a) {
        EXPECT_EQ(a.yes, exists(t));
        if (a.yes) {
            EXPECT_EQ(answer_error(t, a.elements), "");
        }
    });
    for (const Query& t : sample(small, scaled(300), 8)) {
        auto diff = first_difference({knap71, knap_greedy}, text(t));
        EXPECT_FALSE(diff) << *diff;
    }
}

// leftover: "no" is always right; "yes" has the shape of a valid sequence, with a sum short by a multiple of
// y.
TEST(Stepseq, LeftoverNoIsRightYesMayFallShort) {
    int short_yes = 0;
    on_sample(leftover, small, 500, 9, [&](const Query& t, const Answer& a) {
        if (!a.yes) {
            EXPECT_FALSE(exists(t));
            return;
        }
        EXPECT_EQ(shape_error(t.n, t.x, t.y, a.elements), "");
        long long missing = t.S - sum(a.elements);
        EXPECT_TRUE(missing >= 0 && missing % t.y == 0) << "sum " << sum(a.elements);
        short_yes += missing > 0;
    });
    EXPECT_GT(short_yes, 0);
}

// ---- Large blocks ----------------------------------------------------------------------------------------

// With x = 3000 only the one-element run fits, and the remaining unit sum k needs B(k) + 1 elements in all.
TEST(Stepseq, KnapsacksWithLargeBlocks) {
    const auto& B = block_table();
    ASSERT_EQ(B[2556], 72);
    ASSERT_EQ(B[2557], 74);
    const long long knap_count[] = {90, 87};  // the 70-column table at 2556 and 2557
    for (long long k : {2556, 2557}) {
        long long counted = knap_count[k - 2556];
        Query tight{B[k] + 1, 3000, 1, 3000 + k};
        ASSERT_TRUE(exists(tight));
        EXPECT_FALSE(answer_of(knap71, tight).yes) << text(tight);
        Query roomy{counted + 1, 3000, 1, 3000 + k};
        Answer a = answer_of(knap71, roomy);
        EXPECT_TRUE(a.yes) << text(roomy);
        EXPECT_EQ(answer_error(roomy, a.elements), "") << text(roomy);
        EXPECT_FALSE(answer_of(knap71, {counted, 3000, 1, 3000 + k}).yes);
        // The greedy block of size 71 is counted, not written: "Yes" with a short sum.
        Answer g = answer_of(knap_greedy, tight);
        EXPECT_TRUE(g.yes) << text(tight);
        EXPECT_EQ(shape_error(tight.n, tight.x, tight.y, g.elements), "");
        EXPECT_EQ(sum(g.elements), 3000 + k - 2556);
    }
    // The example with a two-element run: B(2639) = 80 fits into 81 places.
    Query t{83, 2680, 1, 8000};
    ASSERT_EQ(B[2639], 80);
    EXPECT_TRUE(exists(t));
    Answer g = answer_of(knap_greedy, t);
    EXPECT_EQ(shape_error(t.n, t.x, t.y, g.elements), "");
    EXPECT_EQ(sum(g.elements), 5372);
    Query from_zero{90, 0, 1, 2600};
    g = answer_of(knap_greedy, from_zero);
    EXPECT_EQ(g.elements.size(), 90u);
    EXPECT_EQ(shape_error(90, 0, 1, g.elements), "");
    EXPECT_EQ(sum(g.elements), 44);
    // From T(700) = 245350 on, the greedy step stops at size 700: of T(701) it removes 700 and leaves 701.
    Query top{701 + B[701] + 2, 0, 1, 701 * 702 / 2};
    g = answer_of(knap_greedy, top);
    EXPECT_EQ(shape_error(top.n, top.x, top.y, g.elements), "") << text(top);
    EXPECT_EQ(sum(g.elements), 701) << text(top);
    // A remaining unit sum of exactly 2485 = T(70) is left to the table: both print the same valid answer.
    Query edge{72, 3000, 1, 3000 + 2485};
    auto diff = first_difference({knap71, knap_greedy}, text(edge));
    EXPECT_FALSE(diff) << *diff;
    Answer k = answer_of(knap71, edge);
    EXPECT_EQ(answer_error(edge, k.elements), "");
}

// ---- Wide values -----------------------------------------------------------------------------------------

// Long runs of large steps: every sum beyond S is recognised as such, none wraps around into range.
TEST(Stepseq, LargeStepsStayExact) {
    check_cases({
        {fillers, "70000 0 2147483647 5", "NO\n"},
        {greedy, "70000 0 2147483647 5", "NO\n"},
        {knap71, "70000 0 9000000000000000000 5", "No"},
        {knap_greedy, "70000 0 9000000000000000000 5", "No"},
        {brute, "3 1 2147483647 3", "Yes\n1 1 1 \n"},
        // n * r beyond 64 bits: the exact truncated K is -1 here, and -3 in the second row (a wrapped n * r
        // would give 1 and 0, and a "Yes").
        {unchecked, "2 5000000000000000000 6000000000000000000 0", "No\n"},
        {unchecked, "4 4611686018427387904 4611686018427387905 0", "No\n"},
        // The truncation itself stays: S - n * r = 1 gives K = 1 / y = 0, and the lone x is printed.
        {unchecked, "1 9223372036854775806 9223372036854775807 9223372036854775807",
         "Yes\n9223372036854775806 \n"},
    });
}

// startmod and relax compute in 32 bits; where n * r, K or an element leaves that range they wrap around.
TEST(Stepseq, ThirtyTwoBitProgramsWrapAround) {
    check_cases({
        // n * r = 4294967292 wraps to -4, so K = 1; the second element 4294967293 wraps to -3.
        {startmod, "2 2147483646 2147483647 2147483643", "Yes\n2147483646 -3 \n"},
        {relax, "2 2147483646 2147483647 2147483643", "Yes\n2147483646 -3 \n"},
        // S - n * r = 3221225471 wraps to -1073741825 = -y: K = -1, which relax answers "No" (K < q).
        {relax, "3 1073741824 1073741825 2147483647", "No\n"},
        // Outside the guarantees, a start below 0 reaches the elements the same way.
        {fillers, "3 -2147483646 2147483647 3", "YES\n-2147483646 1 -2147483648 \n"},
        {greedy, "3 -2147483646 2147483647 3", "YES\n-2147483646 1 -2147483648 \n"},
    });
}

// ---- Inputs outside the guarantees ------------------------------------------------------------------------

struct RefusalRow {
    std::string program, input, message;
};

// Each refusal is one line on standard error, exit status 1 and nothing on standard output.
TEST(Stepseq, RefusesWhatItCannotAnswer) {
    std::vector<RefusalRow> refusals = {
        {brute, "3 1 0 5", "y must be at least 1, got 0"},
        {brute, "3 1 -1 5", "y must be at least 1, got -1"},
        {brute, "3 -1 2 5", "x must be non-negative, got -1"},
        {brute, "1 -2147483648 1 -1", "x must be non-negative, got -2147483648"},
        {startmod, "3 1 0 5", "y must be at least 1, got 0"},
        {startmod, "1 0 -2147483648 0", "y must be at least 1, got -2147483648"},
        {startmod, "1 0 1 200100", "K must be at most 200099, got 200100"},
        {startmod, "1 0 1 2147483647", "K must be at most 200099, got 2147483647"},
        // A wrapped n * r: S - n * r = -1073741825 = -y.
        {startmod, "3 1073741824 1073741825 2147483647", "K must be non-negative, got -1"},
        {relax, "3 1 0 5", "y must be at least 1, got 0"},
        {relax, "3 -1 2 5", "x must be non-negative, got -1"},
        {relax, "1 0 1 200100", "K must be at most 200099, got 200100"},
        {relax, "-1 1 2 2147483645", "K must be at most 200099, got 1073741823"},
        {unchecked, "3 1 0 5", "y must be at least 1, got 0"},
        {unchecked, "3 -1 2 5", "x must be non-negative, got -1"},
        {unchecked, "1 0 1 200100", "K must be at most 200099, got 200100"},
        {unchecked, "1 0 1 9223372036854775807", "K must be at most 200099, got 9223372036854775807"},
        // S - n * r = 2^63 * (2^63 - 2) + 2^63 - 1 is beyond 64 bits; K is not.
        {unchecked, "-9223372036854775808 9223372036854775806 9223372036854775807 9223372036854775807",
         "K must be at most 200099, got 9223372036854775807"},
        {fillers, "3 1 0 5", "y must be at least 1, got 0"},
        {fillers, "3 1 -2 5", "y must be at least 1, got -2"},
        {fillers, "3 1 2 -1", "S must be non-negative, got -1"},
        {greedy, "3 1 0 5", "y must be at least 1, got 0"},
        {greedy, "3 1 -2 5", "y must be at least 1, got -2"},
        {knap71, "3 1 0 5", "y must be at least 1, got 0"},
        {knap71, "3 -1 2 5", "x must be non-negative, got -1"},
        {knap71, "3 1 2 -1", "S must be non-negative, got -1"},
        {knap71, "0 1 2 -1", "S must be non-negative, got -1"},
        {knap_greedy, "3 1 -1 5", "y must be at least 1, got -1"},
        {knap_greedy, "3 -9223372036854775808 2 5", "x must be non-negative, got -9223372036854775808"},
        {knap_greedy, "3 1 2 -9223372036854775808", "S must be non-negative, got -9223372036854775808"},
        {leftover, "0 1 2 3", "n must be at least 1, got 0"},
        {leftover, "-2147483648 1 2 3", "n must be at least 1, got -2147483648"},
        {leftover, "3 -1 2 5", "x must be non-negative, got -1"},
        {leftover, "3 1 0 5", "y must be at least 1, got 0"},
    };
    for (const auto& [program, input, message] : refusals) check_refusal(program, input, message);
}

// Where a program has an answer for such an input, it gives it.
TEST(Stepseq, AnswersOutsideTheGuaranteesWhereDefined) {
    check_cases({
        // The knapsack programs answer "No" for n <= 0 without looking at x and y.
        {knap71, "0 -1 0 5", "No"},
        {knap_greedy, "-9223372036854775808 5 -3 5", "No"},
        // No sum reaches S = -1; greedy-blocks' table is empty.
        {greedy, "3 1 2 -1", "NO\n"},
        {brute, "3 1 2 -1", "No\n"},
        // startmod only sees r = x mod y = -1: K = (0 + 2) / 2 = 1.
        {startmod, "2 -1 2 0", "Yes\n-1 1 \n"},
    });
}

// Outside the constraints (x < 0) the prefix sum is negative and the block sum check fires, at its line.
TEST(Stepseq, BlockSumAssertionNamesTheSource) {
    for (const auto& [program, line] : {std::pair{fillers, 52}, std::pair{greedy, 56}}) {
        RunResult r = run(program, "1 -5 1 0\n");
        EXPECT_EQ(r.signal, SIGABRT) << program;
        EXPECT_EQ(r.out, "") << program;
        EXPECT_NE(r.err.find(": " + program + ".cpp:" + std::to_string(line) + ":"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("Assertion `needSum <= S' failed"), std::string::npos) << r.err;
    }
}

// Tables or answers too large for memory end the run through the library's failure before anything is
// printed, also when their size is taken from the largest value of the read width (S + 1 and n + 3 do not
// wrap around).
TEST(Stepseq, OversizedTablesEndThroughAllocationFailure) {
    const std::vector<std::pair<std::string, std::string>> runs = {
        {knap71, "1 0 1 9223372036854775807"}, {knap_greedy, "1 0 1 9223372036854775807"},
        {knap71, "9223372036854775807 0 1 0"}, {knap_greedy, "9223372036854775807 0 1 0"},
        {fillers, "1 0 1 2147483647"},         {greedy, "1 0 1 2147483647"},
        {brute, "1 0 1 2147483647"},           {leftover, "2147483647 0 1 0"},
    };
    RunOptions options;
    options.memory_mb = 2048;
    for (const auto& [program, input] : runs) {
        RunResult r = run(program, input, options);
        EXPECT_EQ(r.out, "") << program << " on " << input;
        EXPECT_EQ(classify(r), Ending::Allocation) << program << " on " << input << ": " << describe(r);
    }
}

// ---- Boundary sweeps --------------------------------------------------------------------------------------

// A yes answer writes n elements, and the prefix loops of fillers, greedy-blocks and the knapsack programs
// take up to n steps without stopping early: n = 2^31 - 2 and 2^31 - 1 (2^63 - 2 and 2^63 - 1 at 64 bits)
// would write gigabytes or loop for seconds to ages, so tests with n above 10^6 are skipped. 10^6 itself
// stays, and so do all n <= 0.
const long long most_elements = 1000000;

// The unit sums K = 200099 and 200100 at the tables' end, reached with y = 1.
const std::vector<long long> table_end = {200099, 200100};

// n, x, y and S read with `bits` bits, around the test n = 1, x = 1, y = y_base, S = 1. A base y of
// 2^31 - 1 (2^63 - 1) makes x mod y large, so that n * r, S - n * r and the elements leave the read width.
std::vector<SweepField> test_fields(int bits, const std::string& y_base,
                                    const std::vector<long long>& S_extra = {},
                                    const std::vector<long long>& n_extra = {most_elements}) {
    return {around("n", "1", bits, n_extra), around("x", "1", bits), around("y", y_base, bits),
            around("S", "1", bits, S_extra)};
}

std::string joined(const std::vector<std::string>& values) {
    return values[0] + " " + values[1] + " " + values[2] + " " + values[3] + "\n";
}

std::optional<std::string> up_to_most_elements(const std::vector<std::string>& values) {
    if (std::stoll(values[0]) > most_elements) return std::nullopt;
    return joined(values);
}

TEST(StepseqSweep, Startmod) {
    sweep({startmod}, test_fields(32, "2147483647", table_end), up_to_most_elements);
}

TEST(StepseqSweep, Relax) {
    sweep({relax}, test_fields(32, "2147483647", table_end), up_to_most_elements);
}

TEST(StepseqSweep, Unchecked) {
    sweep({unchecked}, test_fields(64, "9223372036854775807", table_end), up_to_most_elements);
}

// fillers and greedy-blocks from y = 1: a start below 0 leaves more than S for the blocks, and the block
// sum assertion fires.
TEST(StepseqSweep, Fillers) {
    sweep({fillers}, test_fields(32, "1"), up_to_most_elements, SweepLimits{.assertions = true});
}

TEST(StepseqSweep, GreedyBlocks) {
    sweep({greedy}, test_fields(32, "1"), up_to_most_elements, SweepLimits{.assertions = true});
}

TEST(StepseqSweep, Knap71) {
    sweep({knap71}, test_fields(64, "9223372036854775807"), up_to_most_elements);
}

TEST(StepseqSweep, KnapGreedy) {
    sweep({knap_greedy}, test_fields(64, "9223372036854775807"), up_to_most_elements);
}

// leftover allocates its n entries before writing any: every n ends in an answer, a refusal or the
// allocation failure, and none is skipped.
TEST(StepseqSweep, Leftover) {
    sweep(
        {leftover}, test_fields(32, "2147483647"),
        [](const std::vector<std::string>& values) -> std::optional<std::string> { return joined(values); });
}

// brute makes n passes over a table of (S + 1)^2 cells, copying sequences of up to n elements. It runs with
// n and S up to 1000, or with an S whose table fails at once: below -1 (the size wraps beyond the largest
// vector) or above 10^8 (a first row of 24 bytes a cell beyond the memory cap). The other tests are skipped:
// of the swept values, n = 2^31 - 2 and 2^31 - 1 with S = -1, 0 or 1.
TEST(StepseqSweep, Brute) {
    sweep({brute}, test_fields(32, "1", {}, {}),
          [](const std::vector<std::string>& values) -> std::optional<std::string> {
              long long n = std::stoll(values[0]), S = std::stoll(values[3]);
              bool small = n <= 1000 && S <= 1000;
              bool fails_at_once = S < -1 || S > 100000000;
              if (!small && !fails_at_once) return std::nullopt;
              return joined(values);
          });
}

}  // namespace
