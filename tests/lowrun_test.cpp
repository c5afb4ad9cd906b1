#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "runner.h"
#include "sweep.h"

namespace {

const std::vector<std::string> all = {
    "lowrun-ref",          "lowrun-alt-greedy",    "lowrun-slow-quadratic",
    "lowrun-wa-nonstrict", "lowrun-wa-decreasing", "lowrun-wa-first",
    "lowrun-cut-800ms",    "lowrun-cut-skip",      "lowrun-cut-skip-pragmas"};

// Programs that answer the quantity itself (the time-cut ones while within their budget).
const std::vector<std::string> exact = {"lowrun-ref",       "lowrun-alt-greedy", "lowrun-slow-quadratic",
                                        "lowrun-cut-800ms", "lowrun-cut-skip",   "lowrun-cut-skip-pragmas"};

std::string test_text(const std::vector<int>& a) {
    std::string s = std::to_string(a.size()) + "\n";
    for (size_t i = 0; i < a.size(); i++) s += (i ? " " : "") + std::to_string(a[i]);
    return s + "\n";
}

// Number of elements directly after position i that are below a[i] (or at most a[i]).
int run_after(const std::vector<int>& a, size_t i, bool strict) {
    size_t j = i + 1;
    while (j < a.size() && (strict ? a[j] < a[i] : a[j] <= a[i])) j++;
    return static_cast<int>(j - i - 1);
}

// The largest run over the first `positions` positions.
int best_run(const std::vector<int>& a, size_t positions, bool strict = true) {
    int best = 0;
    for (size_t i = 0; i < positions && i < a.size(); i++) best = std::max(best, run_after(a, i, strict));
    return best;
}

int quantity(const std::vector<int>& a) {
    return best_run(a, a.size());
}

int longest_decreasing_minus_one(const std::vector<int>& a) {
    int best = 0, len = 0;
    for (size_t i = 0; i < a.size(); i++) {
        len = i > 0 && a[i] < a[i - 1] ? len + 1 : 1;
        best = std::max(best, len);
    }
    return std::max(best - 1, 0);
}

void expect_all_answers(const std::vector<int>& a) {
    const std::string input = test_text(a);
    const std::string want = std::to_string(quantity(a));
    for (const auto& p : exact) EXPECT_EQ(run_ok(p, input), want) << p << "\n" << show_input(input);
    EXPECT_EQ(run_ok("lowrun-wa-nonstrict", input), std::to_string(best_run(a, a.size(), false)))
        << show_input(input);
    EXPECT_EQ(run_ok("lowrun-wa-decreasing", input), std::to_string(longest_decreasing_minus_one(a)))
        << show_input(input);
    EXPECT_EQ(run_ok("lowrun-wa-first", input), std::to_string(a.empty() ? 0 : run_after(a, 0, true)))
        << show_input(input);
}

// Runs the programs; the time-cut ones also with a scripted process clock (the preloaded lowrun_clock
// library).
class Lowrun : public testing::Test {
   protected:
    struct Outcome {
        std::string out;
        long reads = -1;
    };

    static void SetUpTestSuite() {
        // Under AddressSanitizer the preloaded library comes before the sanitizer runtime.
        const char* old = std::getenv("ASAN_OPTIONS");
        std::string options = old && *old ? std::string(old) + ":" : "";
        setenv("ASAN_OPTIONS", (options + "verify_asan_link_order=0").c_str(), 1);
    }

    Outcome run_with_clock(const std::string& program, const std::string& input, const std::string& script) {
        const std::string log = testing::TempDir() + "lowrun_clock_" + std::to_string(getpid()) + ".log";
        std::remove(log.c_str());
        RunOptions options;
        options.env = {"LD_PRELOAD=" LOWRUN_CLOCK_LIB, "LOWRUN_CLOCK=" + script, "LOWRUN_CLOCK_LOG=" + log};
        RunResult r = run(program, input, options);
        EXPECT_TRUE(r.clean()) << program << ": exit " << r.exit_code << ", signal " << r.signal << "\n"
                               << r.err;
        Outcome o{r.out};
        std::ifstream in(log);
        if (!(in >> o.reads)) ADD_FAILURE() << program << ": the clock stand-in wrote no read count";
        std::remove(log.c_str());
        return o;
    }

    // Budget in process-clock ticks.
    static clock_t budget(const std::string& program) {
        return program == "lowrun-cut-800ms" ? CLOCKS_PER_SEC / 10 * 8 : CLOCKS_PER_SEC / 10 * 9;
    }

    // Clock readings that stay at `value` for the first `calls` reads, then `after`.
    static std::string script(long calls, clock_t value, clock_t after) {
        std::string s;
        for (long k = 0; k < calls; k++) s += std::to_string(value) + ",";
        return s + std::to_string(after);
    }

    const std::vector<std::string> cuts = {"lowrun-cut-800ms", "lowrun-cut-skip", "lowrun-cut-skip-pragmas"};
};

}  // namespace

// The answer is the bare number: no line end, no space.
TEST_F(Lowrun, QuantityTable) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"0", "0"},
        {"1\n7\n", "0"},
        {"2\n5 5\n", "0"},
        {"4\n5 1 2 3\n", "3"},
        {"3\n3 2 1\n", "2"},
        {"3\n1 2 3\n", "0"},
        {"3\n4 4 1\n", "1"},
        {"2\n-1 -5\n", "1"},
        {"6\n1 5 2 3 4 0\n", "4"},
        {"6 9\n1\n2 3\n4 5", "5"},  // the run reaches the last element
        {"4\n3 1 2 0\n", "3"},      // skip test: positions 1..3 cannot reach past best
        {"3\n2147483647 -2147483648 2147483647\n", "1"},
    };
    std::vector<Case> cases;
    for (const auto& [input, answer] : rows)
        for (const auto& p : exact) cases.push_back({p, input, answer});
    check_cases(cases);
}

TEST_F(Lowrun, ScanAndWrongVariantTable) {
    struct Row {
        std::string input, quantity, nonstrict, decreasing, first;
    };
    const std::vector<Row> rows = {
        {"0", "0", "0", "0", "0"},
        {"1\n7", "0", "0", "0", "0"},
        {"2\n5 5", "0", "1", "0", "0"},
        {"4\n5 1 2 3", "3", "3", "1", "3"},
        {"3\n3 2 1", "2", "2", "2", "2"},
        {"3\n1 2 3", "0", "0", "0", "0"},
        {"3\n4 4 1", "1", "2", "1", "0"},
        {"6\n1 5 2 3 4 0", "4", "4", "1", "0"},
        {"4\n5 4 4 3", "3", "3", "1", "3"},
        {"4\n3 3 3 3", "0", "3", "0", "0"},
        {"5\n6 1 6 2 0", "2", "4", "2", "1"},
    };
    std::vector<Case> cases;
    for (const auto& r : rows) {
        cases.push_back({"lowrun-alt-greedy", r.input, r.quantity});
        cases.push_back({"lowrun-slow-quadratic", r.input, r.quantity});
        cases.push_back({"lowrun-wa-nonstrict", r.input, r.nonstrict});
        cases.push_back({"lowrun-wa-decreasing", r.input, r.decreasing});
        cases.push_back({"lowrun-wa-first", r.input, r.first});
    }
    check_cases(cases);
}

// Every program against its own quantity computed here, on short tests full of equal values,
// negatives and extremes, and a few longer ones.
TEST_F(Lowrun, RandomTestsMatchTheirQuantities) {
    std::mt19937 gen(5101);
    const int rounds = scaled(200);
    for (int round = 0; round < rounds; round++) {
        int n = round < 20 ? round : round % 10 == 0 ? 500 + gen() % 1500 : gen() % 40;
        std::vector<int> a(n);
        switch (round % 4) {
            case 0:  // many equal values
                for (int& x : a) x = static_cast<int>(gen() % 4) - 2;
                break;
            case 1:
                for (int& x : a) x = static_cast<int>(gen() % 21) - 10;
                break;
            case 2:  // the whole int range, extremes included
                for (int& x : a)
                    x = gen() % 8 == 0 ? (gen() % 2 ? INT_MAX : INT_MIN) : static_cast<int>(gen());
                break;
            default:  // long descents broken by rises
                for (int i = 0; i < n; i++)
                    a[i] = i && gen() % 6 ? a[i - 1] - static_cast<int>(gen() % 3) : gen() % 50;
        }
        expect_all_answers(a);
        if (HasFailure()) break;
    }
}

// A reading of exactly the budget continues; one tick more stops before the next position.
TEST_F(Lowrun, BudgetIsStrictAndReadOncePerPosition) {
    const std::string input = "6\n2 1 9 8 7 0\n";  // runs 1 0 3 2 1 0
    for (const auto& p : cuts) {
        SCOPED_TRACE(p);
        const clock_t b = budget(p);
        Outcome at = run_with_clock(p, input, std::to_string(b));
        EXPECT_EQ(at.out, "3");
        EXPECT_EQ(at.reads, 6);
        Outcome rising = run_with_clock(p, input, "0,1," + std::to_string(b - 1) + "," + std::to_string(b));
        EXPECT_EQ(rising.out, "3");
        EXPECT_EQ(rising.reads, 6);
        Outcome over = run_with_clock(p, input, std::to_string(b + 1));
        EXPECT_EQ(over.out, "0");
        EXPECT_EQ(over.reads, 1);
        Outcome third = run_with_clock(p, input, script(2, b, b + 1));  // positions 0 and 1 finished
        EXPECT_EQ(third.out, "1");
        EXPECT_EQ(third.reads, 3);
        Outcome late = run_with_clock(p, input, script(3, 0, 100 * CLOCKS_PER_SEC));
        EXPECT_EQ(late.out, "3");
        EXPECT_EQ(late.reads, 4);
    }
}

// 0.85 s is past the 0.8 s budget but within 0.9 s.
TEST_F(Lowrun, BudgetsDiffer) {
    const std::string input = "4\n5 1 2 3\n";
    const std::string between = std::to_string(CLOCKS_PER_SEC / 100 * 85);
    Outcome cut = run_with_clock("lowrun-cut-800ms", input, between);
    EXPECT_EQ(cut.out, "0");
    EXPECT_EQ(cut.reads, 1);
    for (const std::string p : {"lowrun-cut-skip", "lowrun-cut-skip-pragmas"}) {
        Outcome full = run_with_clock(p, input, between);
        EXPECT_EQ(full.out, "3") << p;
        EXPECT_EQ(full.reads, 4) << p;
    }
}

TEST_F(Lowrun, NoReadWithoutPositions) {
    for (const auto& p : cuts) {
        Outcome empty = run_with_clock(p, "0\n", std::to_string(budget(p) + 1));
        EXPECT_EQ(empty.out, "0") << p;
        EXPECT_EQ(empty.reads, 0) << p;
        Outcome one = run_with_clock(p, "1\n7\n", std::to_string(budget(p)));
        EXPECT_EQ(one.out, "0") << p;
        EXPECT_EQ(one.reads, 1) << p;
    }
}

// A stop at read k leaves exactly the best run of positions 0 .. k-2; skipped positions count as
// visited, and cannot hold a longer run than the best before them.
TEST_F(Lowrun, StopCoversTheFinishedPositions) {
    std::mt19937 gen(5103);
    std::vector<std::vector<int>> tests = {{3, 1, 2, 0}, {1, 5, 2, 3, 4, 0}, {9, 1, 2, 3, 4, 5}};
    for (int t = 0; t < scaled(10); t++) {
        std::vector<int> a(2 + gen() % 9);
        for (int& x : a) x = static_cast<int>(gen() % 7) - 3;
        tests.push_back(a);
    }
    for (const auto& a : tests) {
        const std::string input = test_text(a);
        const long n = static_cast<long>(a.size());
        for (const auto& p : cuts) {
            for (long k = 1; k <= n + 1; k++) {
                Outcome o = run_with_clock(p, input, script(k - 1, budget(p), budget(p) + 1));
                EXPECT_EQ(o.out, std::to_string(best_run(a, k - 1))) << p << ", stop at read " << k << "\n"
                                                                     << show_input(input);
                EXPECT_EQ(o.reads, std::min(k, n)) << p << "\n" << show_input(input);
            }
        }
        if (HasFailure()) break;
    }
}

// A negative count is refused; values missing after n read as 0.
TEST_F(Lowrun, RefusesNegativeCountAndReadsMissingValuesAsZero) {
    for (const auto& p : all) {
        for (const std::string n : {"-1", "-2147483648"})
            check_refusal(p, n + "\n5 4 3\n", "n must be non-negative, got " + n);
    }
    std::vector<Case> cases;
    for (const auto& p : all) {
        cases.push_back({p, "", "0"});
        cases.push_back({p, "3\n5\n", p == "lowrun-wa-decreasing" ? "1" : "2"});  // as 5 0 0
    }
    check_cases(cases);
}

// Boundary sweep: n at the edges of 32 bits and beyond the values given (a count of 2^31 - 2 or more
// is an allocation of 8 GiB, which the sweep's memory cap ends), against short sequences that hold
// every edge value of a 32-bit int. The time-cut programs finish these within their budget.
void sweep_lowrun(const std::vector<std::string>& programs) {
    SweepField n = around("n", "3", 32, {2, 4});
    const SweepField values{
        "values",
        {"0 0 0", "2147483647 -2147483648 2147483647", "-2147483648 2147483647 -2147483648",
         "2147483647 2147483646 -2147483647", "-2147483647 -2147483648 -2147483648",
         "2147483647 2147483647 2147483647", "1 0 -1", ""}};
    sweep(programs, {n, values}, [](const std::vector<std::string>& v) { return v[0] + "\n" + v[1] + "\n"; });
}

TEST(LowrunSweep, Reference) {
    sweep_lowrun({"lowrun-ref"});
}

TEST(LowrunSweep, Scans) {
    sweep_lowrun({"lowrun-alt-greedy", "lowrun-slow-quadratic"});
}

TEST(LowrunSweep, WrongVariants) {
    sweep_lowrun({"lowrun-wa-nonstrict", "lowrun-wa-decreasing", "lowrun-wa-first"});
}

TEST(LowrunSweep, TimeCut) {
    sweep_lowrun({"lowrun-cut-800ms", "lowrun-cut-skip", "lowrun-cut-skip-pragmas"});
}
