// The three generators: squares-gen-exhaustive, squares-gen-steps and fillsum-gen-single. Their tests
// are read back and checked as problem tests; the draw order is checked against testlib-probe, which
// replays the same random source for the same arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "runner.h"
#include "sweep.h"

namespace {

using Args = std::vector<std::string>;

RunResult gen(const std::string& program, const Args& args) {
    RunOptions options;
    options.args = args;
    return run(program, "", options);
}

std::string gen_ok(const std::string& program, const Args& args) {
    RunResult r = gen(program, args);
    EXPECT_TRUE(r.clean()) << program << " " << ::testing::PrintToString(args) << ": exit " << r.exit_code
                           << ", signal " << r.signal << ", stderr " << r.err;
    return r.out;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The numbers of one line; the line must hold them separated by single blanks and nothing else.
std::vector<long long> numbers(const std::string& line) {
    std::vector<long long> values;
    std::istringstream in(line);
    for (long long v; in >> v;) values.push_back(v);
    std::string again;
    for (size_t i = 0; i < values.size(); i++) again += (i ? " " : "") + std::to_string(values[i]);
    EXPECT_EQ(again, line) << "not a line of single-blank separated numbers";
    return values;
}

// A test of problem 1 as written by a generator: one item per line, every line ended.
struct SquaresTest {
    long long n = 0, m = 0, q = 0;
    std::vector<long long> a, b;
    std::vector<std::array<long long, 4>> queries;
};

SquaresTest parse_squares(const std::string& text) {
    SquaresTest t;
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << "last line not ended";
    auto lines = split_lines(text);
    if (lines.size() < 3) {
        ADD_FAILURE() << "fewer than three lines:\n" << text;
        return t;
    }
    auto head = numbers(lines[0]);
    EXPECT_EQ(head.size(), 3u);
    if (head.size() != 3) return t;
    t.n = head[0], t.m = head[1], t.q = head[2];
    t.a = numbers(lines[1]);
    t.b = numbers(lines[2]);
    EXPECT_EQ((long long)t.a.size(), t.n);
    EXPECT_EQ((long long)t.b.size(), t.m);
    EXPECT_EQ((long long)lines.size(), 3 + t.q);
    for (size_t i = 3; i < lines.size(); i++) {
        auto v = numbers(lines[i]);
        EXPECT_EQ(v.size(), 4u) << "query line " << lines[i];
        if (v.size() == 4) t.queries.push_back({v[0], v[1], v[2], v[3]});
    }
    return t;
}

// Pairs of equal neighbours.
int equal_pairs(const std::vector<long long>& v) {
    int count = 0;
    for (size_t i = 1; i < v.size(); i++) count += v[i] == v[i - 1];
    return count;
}

// ---------------------------------------------------------------- squares-gen-exhaustive

std::string exhaustive(int n, int c, int t) {
    return gen_ok("squares-gen-exhaustive",
                  {"n=" + std::to_string(n), "c=" + std::to_string(c), "t=" + std::to_string(t)});
}

TEST(Generators, ExhaustiveWorkedExamples) {
    const std::vector<std::pair<Args, std::string>> rows = {
        {{"n=1", "c=2", "t=1"}, "1 1 2\n1\n1\n1 1 1 1\n1 1 1 -1\n"},
        {{"n=1", "c=2"}, "1 1 6\n1\n1\n2 1 1 1\n2 1 1 -1\n1 1 1 1\n2 1 1 1\n2 1 1 -1\n1 1 1 -1\n"},
        {{"n=2", "c=2", "t=1"},
         "2 2 10\n1 1\n1 1\n1 1 1 1\n1 1 1 -1\n1 1 2 1\n1 1 1 -1\n1 1 1 1\n1 2 2 -1\n1 2 2 1\n"
         "1 1 2 -1\n1 2 2 1\n1 2 2 -1\n"},
        {{"n=3", "c=1", "t=1"}, "3 3 0\n1 1 1\n1 1 1\n"},
        {{"n=3", "c=1"}, "3 3 0\n1 1 1\n1 1 1\n"},
        {{"n=0", "c=5"}, "0 0 0\n\n\n"},
        {{"n=0", "c=0", "t=1"}, "0 0 0\n\n\n"},
        {{"n=0", "c=-2147483648"}, "0 0 0\n\n\n"},
        {{"n=0", "c=2147483647"}, "0 0 0\n\n\n"},
        {{}, "0 0 0\n\n\n"},
    };
    for (const auto& [args, expected] : rows)
        EXPECT_EQ(gen_ok("squares-gen-exhaustive", args), expected) << ::testing::PrintToString(args);
}

// The walk of the first array in a plain test (t = 1): every query a valid range addition that keeps
// the values in [1, c], no edge taken twice, and back at all ones. Returns the number of states met.
size_t check_circuit(const SquaresTest& t, int c) {
    std::vector<long long> cur(t.n, 1);
    std::set<std::vector<long long>> states{cur};
    std::set<std::pair<std::vector<long long>, std::array<long long, 4>>> edges;
    EXPECT_EQ(t.a, cur);
    EXPECT_EQ(t.b, cur);
    for (const auto& query : t.queries) {
        auto [k, l, r, x] = query;
        EXPECT_EQ(k, 1);
        EXPECT_TRUE(1 <= l && l <= r && r <= t.n && x != 0) << l << " " << r << " " << x;
        if (!(1 <= l && l <= r && r <= t.n)) return 0;
        EXPECT_TRUE(edges.insert({cur, query}).second) << "edge taken twice";
        for (long long i = l - 1; i < r; i++) {
            cur[i] += x;
            EXPECT_TRUE(1 <= cur[i] && cur[i] <= c);
        }
        states.insert(cur);
    }
    EXPECT_EQ(cur, std::vector<long long>(t.n, 1)) << "the circuit does not return to all ones";
    return states.size();
}

// The replay form built from the plain circuit: a full replay on the second array before every step
// of the first array that starts from a state not met before.
std::string replay_form(const SquaresTest& plain) {
    std::vector<std::string> lines;
    std::vector<long long> cur(plain.n, 1);
    std::set<std::vector<long long>> met;
    for (const auto& [k, l, r, x] : plain.queries) {
        if (met.insert(cur).second)
            for (const auto& [k2, l2, r2, x2] : plain.queries)
                lines.push_back("2 " + std::to_string(l2) + " " + std::to_string(r2) + " " +
                                std::to_string(x2));
        lines.push_back("1 " + std::to_string(l) + " " + std::to_string(r) + " " + std::to_string(x));
        for (long long i = l - 1; i < r; i++) cur[i] += x;
    }
    std::string ones;
    for (long long i = 0; i < plain.n; i++) ones += (i ? " 1" : "1");
    std::string text = std::to_string(plain.n) + " " + std::to_string(plain.n) + " " +
                       std::to_string(lines.size()) + "\n" + ones + "\n" + ones + "\n";
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(Generators, ExhaustiveSizesAndCircuits) {
    struct Row {
        int n, c;
        size_t K, E, Q;
    };
    const std::vector<Row> rows = {
        {1, 2, 2, 2, 6},    {2, 2, 4, 10, 50},     {3, 2, 8, 34, 306},      {4, 2, 16, 98, 1666},
        {2, 3, 9, 46, 460}, {3, 3, 27, 240, 6720}, {4, 3, 81, 1060, 86920},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("n=" + std::to_string(row.n) + " c=" + std::to_string(row.c));
        SquaresTest plain = parse_squares(exhaustive(row.n, row.c, 1));
        EXPECT_EQ(plain.q, (long long)row.E);
        EXPECT_EQ(check_circuit(plain, row.c), row.K);
        std::string replay = exhaustive(row.n, row.c, 2);
        EXPECT_EQ(parse_squares(replay).q, (long long)row.Q);
        EXPECT_TRUE(replay == replay_form(plain)) << "replay form differs";
    }
    // Only t = 1 gives the plain walk.
    EXPECT_EQ(exhaustive(2, 3, 0), exhaustive(2, 3, 2));
    EXPECT_EQ(exhaustive(2, 3, 5), exhaustive(2, 3, 2));
    EXPECT_EQ(exhaustive(2, 3, -1), exhaustive(2, 3, 2));
}

// The walk as plain recursion: the edges out of a state taken in the order l, r, then x ascending
// (0 skipped), each recorded once the walk behind it has finished. The generator must give the same
// circuit, so also the same choice among the many Euler circuits of the graph.
class RecursiveWalk {
   public:
    RecursiveWalk(int n, int c) : n(n), c(c) {
        std::vector<int> cur(n, 1);
        for (bool more = true; more;) {
            states.push_back(cur);
            int i = 0;
            while (i < n && cur[i] == c) cur[i++] = 1;
            if (i == n)
                more = false;
            else
                cur[i]++;
        }
        for (int k = int(states.size()) - 1; k >= 0; k--) index[states[k]] = k;
        used.assign(states.size(), std::vector<char>(n * (n + 1) / 2 * (2 * c - 1)));
        walk(0);
        std::reverse(circuit.begin(), circuit.end());
    }

    // The test for t = 1.
    std::string plain() const {
        std::string ones;
        for (int i = 0; i < n; i++) ones += i ? " 1" : "1";
        std::string text = join({n, n, (long long)circuit.size()}) + "\n" + ones + "\n" + ones + "\n";
        for (const auto& [l, r, x] : circuit) text += join({1, l + 1, r, x}) + "\n";
        return text;
    }

   private:
    static std::string join(const std::vector<long long>& v) {
        std::string s;
        for (size_t i = 0; i < v.size(); i++) s += (i ? " " : "") + std::to_string(v[i]);
        return s;
    }

    void walk(int v) {
        int e = 0;
        for (int l = 0; l < n; l++)
            for (int r = l + 1; r <= n; r++) {
                auto [mn, mx] = std::minmax_element(states[v].begin() + l, states[v].begin() + r);
                for (int x = 1 - *mn; x <= c - *mx; x++) {
                    if (x == 0) continue;
                    int k = e++;
                    if (used[v][k]) continue;
                    used[v][k] = 1;
                    std::vector<int> w = states[v];
                    for (int i = l; i < r; i++) w[i] += x;
                    walk(index.at(w));
                    circuit.push_back({l, r, x});
                }
            }
    }

    int n, c;
    std::vector<std::vector<int>> states;
    std::map<std::vector<int>, int> index;
    std::vector<std::vector<char>> used;
    std::vector<std::array<int, 3>> circuit;
};

TEST(Generators, ExhaustiveTakesTheRecursiveWalksCircuit) {
    for (auto [n, c] : std::vector<std::pair<int, int>>{{1, 5}, {2, 4}, {3, 3}, {2, 5}, {3, 4}, {5, 2}}) {
        SCOPED_TRACE("n=" + std::to_string(n) + " c=" + std::to_string(c));
        EXPECT_TRUE(exhaustive(n, c, 1) == RecursiveWalk(n, c).plain()) << "another circuit";
    }
}

// A circuit of 143412 edges: a walk that nests one level per edge must not run out of stack. The edge
// count is summed straight from the graph: c - 1 - (max - min) edges per state and segment.
TEST(Generators, ExhaustiveLargeCircuit) {
    const int n = 6, c = 4;
    size_t edges = 0;
    std::vector<int> v(n, 1);
    for (bool more = true; more;) {
        for (int l = 0; l < n; l++)
            for (int r = l + 1; r <= n; r++) {
                auto [mn, mx] = std::minmax_element(v.begin() + l, v.begin() + r);
                edges += c - 1 - (*mx - *mn);
            }
        int i = 0;
        while (i < n && v[i] == c) v[i++] = 1;
        if (i == n)
            more = false;
        else
            v[i]++;
    }
    EXPECT_EQ(edges, 143412u);
    SquaresTest plain = parse_squares(exhaustive(n, c, 1));
    EXPECT_EQ(plain.q, (long long)edges);
    EXPECT_EQ(check_circuit(plain, c), 4096u);
}

struct FailCase {
    Args args;
    std::string message;
};

// Runs each row: it must end through testlib's failure path with the message, after writing exactly
// the given number of lines.
void check_failures(const std::string& program, const std::vector<FailCase>& rows, size_t lines_before = 0) {
    for (const auto& row : rows) {
        RunResult r = gen(program, row.args);
        std::string context = program + " " + ::testing::PrintToString(row.args);
        EXPECT_EQ(r.err, "FAIL " + row.message + "\n") << context;
        EXPECT_EQ(r.exit_code, 3) << context;
        EXPECT_EQ(split_lines(r.out).size(), lines_before) << context << "\n" << r.out;
    }
}

// Parameters that cannot give a test fail at once instead of running or allocating without end.
TEST(Generators, ExhaustiveRejectsImpossibleSizes) {
    auto too_large = [](const std::string& params) {
        return params + ": the test needs more than 1024 MiB of memory";
    };
    check_failures(
        "squares-gen-exhaustive",
        {
            {{"n=-1", "c=2"}, "n must be non-negative, got -1"},
            {{"n=-5", "c=0"}, "n must be non-negative, got -5"},
            {{"n=1", "c=0"}, "c must be at least 1 when n >= 1, got 0"},
            {{"n=3"}, "c must be at least 1 when n >= 1, got 0"},
            {{"n=2", "c=-2147483648"}, "c must be at least 1 when n >= 1, got -2147483648"},
            {{"n=30", "c=2", "t=1"}, too_large("n=30, c=2, t=1")},
            {{"n=7", "c=3"}, too_large("n=7, c=3, t=2")},
            {{"n=6", "c=4"}, too_large("n=6, c=4, t=2")},  // t = 1 fits: 143412 queries
            {{"n=1", "c=2147483647"}, too_large("n=1, c=2147483647, t=2")},
            {{"n=60000", "c=1"}, too_large("n=60000, c=1, t=2")},
            {{"n=2147483647", "c=1"}, too_large("n=2147483647, c=1, t=2")},
            {{"n=2147483647", "c=2147483647", "t=1"}, too_large("n=2147483647, c=2147483647, t=1")},
        });
    // c = 1 has a single state whatever n: two long lines and no queries.
    std::string ones = exhaustive(10000, 1, 2);
    EXPECT_EQ(ones.substr(0, ones.find('\n')), "10000 10000 0");
    EXPECT_EQ(ones.size(), 14u + 2 * 20000);
}

// key=value arguments: the first '=' splits, stoi converts, the last one wins, others are skipped.
TEST(Generators, KeyValueArguments) {
    const std::string n1c2 = exhaustive(1, 2, 1);
    const std::vector<Args> same = {
        {"n=3", "n=1", "c=2", "t=1"},
        {"n=1abc", "c=2=9", "t=1"},
        {"n=+1", "c= 2", "t=1x"},
        {"n=1", "c=2", "t=1", "n", "-n", "=7", "N=3", "n =5", "-n=5", "n", "-n", "5"},
        {"t=1", "c=2", "n=1"},
    };
    for (const auto& args : same)
        EXPECT_EQ(gen_ok("squares-gen-exhaustive", args), n1c2) << ::testing::PrintToString(args);
    EXPECT_EQ(gen_ok("squares-gen-exhaustive", {"n=1", "c=2", "t=1", "t=3"}), exhaustive(1, 2, 2));
    EXPECT_EQ(gen_ok("squares-gen-exhaustive", {"n=1", "c=2", "t= -1"}), exhaustive(1, 2, 2));

    // A value stoi cannot convert ends the run before anything is written.
    for (const auto& program : {"squares-gen-exhaustive", "squares-gen-steps"}) {
        for (const auto& bad : {"t=", "n=x5", "c=-", "n=99999999999", "c=-2147483649", "q=+-1"}) {
            RunResult r = gen(program, {"n=5", "c=2", "t=1", "q=3", "cnt_max=2", bad});
            EXPECT_FALSE(r.exit_code == 0 && r.signal == 0) << program << " " << bad;
            EXPECT_EQ(r.out, "") << program << " " << bad;
            EXPECT_NE(r.err.find("stoi"), std::string::npos) << program << " " << bad << ": " << r.err;
        }
    }
}

// ---------------------------------------------------------------- squares-gen-steps

Args steps_args(int n, int q, int cnt_min, int cnt_max, int t, int salt) {
    return {"n=" + std::to_string(n),
            "q=" + std::to_string(q),
            "cnt_min=" + std::to_string(cnt_min),
            "cnt_max=" + std::to_string(cnt_max),
            "t=" + std::to_string(t),
            "salt=" + std::to_string(salt)};
}

// Replays the written queries: positions inside 2 .. n - 1, and each array keeps its count of equal
// neighbours within [cnt_min, cnt_max].
void check_steps(const SquaresTest& test, int n, int q, int cnt_min, int cnt_max, int t) {
    EXPECT_EQ(test.n, n);
    EXPECT_EQ(test.m, n);
    EXPECT_EQ(test.q, q);
    for (const auto* v : {&test.a, &test.b}) {
        if (v->empty()) return;
        EXPECT_EQ(*std::min_element(v->begin(), v->end()), 1);
        EXPECT_LE(*std::max_element(v->begin(), v->end()), n);
        EXPECT_EQ(equal_pairs(*v), (cnt_min + cnt_max) / 2);
    }
    std::vector<long long> a = test.a, b = test.b;
    for (const auto& [k, l, r, x] : test.queries) {
        EXPECT_TRUE(1 <= k && k <= t) << k;
        EXPECT_TRUE(2 <= l && l <= r && r <= n - 1) << l << " " << r;
        if (!(2 <= l && l <= r && r <= n - 1)) return;
        auto& v = k == 1 ? a : b;
        for (long long i = l - 1; i < r; i++) v[i] += x;
        for (const auto* w : {&a, &b}) {
            int z = equal_pairs(*w);
            EXPECT_TRUE(cnt_min <= z && z <= cnt_max)
                << z << " equal pairs after " << k << " " << l << " " << r;
        }
    }
    EXPECT_EQ(a.front(), test.a.front());
    EXPECT_EQ(a.back(), test.a.back());
    EXPECT_EQ(b.front(), test.b.front());
    EXPECT_EQ(b.back(), test.b.back());
}

TEST(Generators, StepsKeepsEqualNeighboursInBounds) {
    struct Row {
        int n, q, cnt_min, cnt_max, t;
    };
    const std::vector<Row> rows = {
        {3, 40, 1, 1, 2},     {3, 40, 0, 2, 2},    {4, 60, 0, 3, 2},      {5, 60, 1, 1, 1},
        {10, 100, 2, 4, 2},   {10, 100, 0, 9, 2},  {10, 100, 8, 9, 2},    {12, 100, 0, 2, 3},
        {50, 300, 10, 30, 2}, {50, 300, 0, 49, 1}, {200, 500, 50, 60, 2}, {1000, 200, 0, 999, 2},
    };
    for (int round = 0; round < scaled(5); round++)
        for (const auto& row : rows) {
            Args args = steps_args(row.n, row.q, row.cnt_min, row.cnt_max, row.t, round);
            SCOPED_TRACE(::testing::PrintToString(args));
            check_steps(parse_squares(gen_ok("squares-gen-steps", args)), row.n, row.q, row.cnt_min,
                        row.cnt_max, row.t);
        }
    // n = 3: every query adds to the middle element alone.
    SquaresTest small = parse_squares(gen_ok("squares-gen-steps", steps_args(3, 30, 0, 2, 2, 9)));
    for (const auto& [k, l, r, x] : small.queries) EXPECT_TRUE(l == 2 && r == 2) << l << " " << r;
}

TEST(Generators, StepsFailures) {
    // Checked before anything is written, in this order.
    check_failures("squares-gen-steps",
                   {
                       {{}, "[cnt_min, cnt_max] incorrect"},
                       {steps_args(10, 5, -1, 4, 2, 0), "[cnt_min, cnt_max] incorrect"},
                       {steps_args(10, 5, 0, 10, 2, 0), "[cnt_min, cnt_max] incorrect"},
                       {steps_args(2, 5, 0, 5, 2, 0), "[cnt_min, cnt_max] incorrect"},
                       {steps_args(10, 5, -1, -3, 2, 0), "[cnt_min, cnt_max] incorrect"},
                       {steps_args(2, 5, 0, 1, 2, 0), "n must be greater than 2"},
                       {steps_args(-4, 5, 0, -5, 2, 0), "n must be greater than 2"},
                       {steps_args(2, 5, 1, 0, 2, 0), "n must be greater than 2"},
                       {steps_args(10, 5, 3, 2, 2, 0), "cnt_min (3) must not exceed cnt_max (2)"},
                       {steps_args(10, 5, 0, -1, 2, 0), "cnt_min (0) must not exceed cnt_max (-1)"},
                       {steps_args(10, 0, 9, 0, 2, 0), "cnt_min (9) must not exceed cnt_max (0)"},
                   });
    // A model without any allowed move, or an empty range for the query type: the first line and
    // both arrays are written, then the first query fails.
    check_failures("squares-gen-steps",
                   {
                       {steps_args(10, 5, 0, 0, 2, 0), "fuck you"},
                       {steps_args(10, 5, 0, 1, 1, 0), "fuck you"},
                       {steps_args(6, 1, 5, 5, 2, 0), "fuck you"},
                       {steps_args(10, 5, 2, 4, 0, 0), "random_t::next(long long n): n must be positive"},
                       {steps_args(10, 1, 0, 0, -3, 0), "random_t::next(long long n): n must be positive"},
                   },
                   3);
    // Without queries these parameters give a complete test.
    for (auto [lo, hi, t] : std::vector<std::array<int, 3>>{{0, 0, 2}, {9, 9, 2}, {2, 4, 0}}) {
        SquaresTest test = parse_squares(gen_ok("squares-gen-steps", steps_args(10, 0, lo, hi, t, 0)));
        check_steps(test, 10, 0, lo, hi, t);
    }
}

// The same arguments give the same test; the same values in another order give other draws.
TEST(Generators, StepsDrawsDependOnArguments) {
    Args args = {"n=20", "q=50", "cnt_min=3", "cnt_max=8"};
    std::string first = gen_ok("squares-gen-steps", args);
    EXPECT_EQ(gen_ok("squares-gen-steps", args), first);
    Args reordered = {"cnt_max=8", "n=20", "q=50", "cnt_min=3"};
    std::string other = gen_ok("squares-gen-steps", reordered);
    EXPECT_NE(other, first);
    check_steps(parse_squares(other), 20, 50, 3, 8, 2);
    EXPECT_NE(gen_ok("squares-gen-steps", {"n=20", "q=50", "cnt_min=3", "cnt_max=8", "unused"}), first);
}

// One complete test, byte for byte: moves of all three kinds, on both arrays.
TEST(Generators, StepsExactTest) {
    EXPECT_EQ(gen_ok("squares-gen-steps", {"n=8", "q=16", "cnt_min=1", "cnt_max=6"}),
              "8 8 16\n4 3 3 2 1 2 2 2\n2 1 1 2 1 1 2 2\n2 3 7 -1\n1 4 6 1\n2 6 7 1\n1 5 5 -1\n1 2 6 1\n"
              "2 5 7 1\n1 4 4 -2\n2 2 6 1\n1 6 7 -2\n2 3 4 1\n1 4 7 -1\n2 3 6 1\n1 2 6 -2\n2 6 6 1\n"
              "1 2 3 -1\n1 2 4 3\n");
}

// testlib's random source for an argument list: the k-th call of next() gives the k-th draw a
// generator makes after registerGen with the same arguments.
class Replay {
   public:
    explicit Replay(Args args) : args(std::move(args)) {}

    int next(int from, int to) {
        commands += "next " + std::to_string(from) + " " + std::to_string(to) + " 1\n";
        RunOptions options;
        options.args = args;
        RunResult r = run("testlib-probe", "1\n" + commands, options);
        EXPECT_TRUE(r.clean()) << r.err;
        auto lines = split_lines(r.out);
        return lines.empty() ? 0 : std::stoi(lines.back());
    }

   private:
    Args args;
    std::string commands;
};

std::string join(const std::vector<long long>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); i++) s += (i ? " " : "") + std::to_string(v[i]);
    return s;
}

// The draws in their order: n - 1 signs and the zero positions of a, then those of b, then for each
// query its type and its move. With n = 3 and one equal pair the only move is the zero changing sides.
TEST(Generators, StepsDrawOrder) {
    const int n = 3, q = 4;
    Args args = {"n=3", "q=4", "cnt_min=1", "cnt_max=1"};
    Replay rnd(args);
    std::string expected = "3 3 4\n";
    std::array<std::array<int, 2>, 2> diff;
    std::array<int, 2> zero;
    for (int k = 0; k < 2; k++) {
        for (int j = 0; j < n - 1; j++) diff[k][j] = rnd.next(0, 1) == 1 ? 1 : -1;
        zero[k] = rnd.next(0, n - 2);
        diff[k][zero[k]] = 0;
        long long first = 1 - std::min({0, diff[k][0], diff[k][0] + diff[k][1]});
        expected += join({first, first + diff[k][0], first + diff[k][0] + diff[k][1]}) + "\n";
    }
    for (int i = 0; i < q; i++) {
        int k = rnd.next(1, 2), s = k == 1 ? 0 : 1;
        while (rnd.next(0, 2) != 1) {
        }
        rnd.next(0, 0);
        int other = 1 - zero[s];
        while (rnd.next(0, n - 2) != other) {
        }
        int m = diff[s][other];
        diff[s][zero[s]] = m, diff[s][other] = 0;
        expected += join({k, 2, 2, zero[s] < other ? m : -m}) + "\n";
        zero[s] = other;
    }
    EXPECT_EQ(gen_ok("squares-gen-steps", args), expected);
}

// ---------------------------------------------------------------- boundary sweeps of the squares generators

namespace squares_sweeps {

// A value text as stoi reads it, or nothing when the conversion fails.
std::optional<long long> value_of(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Values past the 32-bit read and a value without digits: the conversion fails before anything is written.
const std::vector<std::string> unconvertible = {"2147483648", "-2147483649", "-"};

Args steps_args(const std::vector<std::string>& v) {
    return {"n=" + v[0], "q=" + v[1], "cnt_min=" + v[2], "cnt_max=" + v[3], "t=" + v[4]};
}

}  // namespace squares_sweeps

// n and c at the edges of their 32-bit values, with n = 7 and c = 3 close to the size guard, and t through
// its values and one past its read. Every set here is either refused at once (n < 0, c < 1, or more than the
// guard's memory) or writes a small test: the largest, n = 7 and c = 2 in the replay form, has about 2 MB.
// Nothing is skipped. Sets that the guard serves can still write far more than a sweep reads (n = 6, c = 3 in
// the replay form: about 100 MB), so the lists keep away from them.
TEST(Generators, SweepExhaustive) {
    using namespace squares_sweeps;
    sweep_generator(
        {"squares-gen-exhaustive"},
        {around("n", "2", 32, {7}), around("c", "2", 32, {3}), {"t", ends({"2"}, 32, {unconvertible[0]})}},
        [](const std::vector<std::string>& v) -> std::optional<Args> {
            return Args{"n=" + v[0], "c=" + v[1], "t=" + v[2]};
        },
        SweepLimits{.conversions = true});
}

// n, cnt_min and cnt_max through their edges and the limits between them (n = 10: n > 2, cnt_min >= 0,
// cnt_min <= cnt_max, cnt_max < n), five queries. A set that passes the checks with n near 2^31 is skipped:
// its two arrays of n values are far beyond any test.
TEST(Generators, SweepStepsBounds) {
    using namespace squares_sweeps;
    sweep_generator(
        {"squares-gen-steps"},
        {{"n", ends({"10"}, 32, {"3", "2"})},
         {"q", {"5"}},
         {"cnt_min", ends({"2"}, 32, {"4", "5", "9"})},
         {"cnt_max", ends({"4"}, 32, {"2", "9", "10"})},
         {"t", {"2"}}},
        [](const std::vector<std::string>& v) -> std::optional<Args> {
            long long n = std::stoll(v[0]), lo = std::stoll(v[2]), hi = std::stoll(v[3]);
            if (n > 1000000 && 0 <= lo && lo <= hi && hi < n) return std::nullopt;
            return steps_args(v);
        },
        SweepLimits{.conversions = true});
}

// q and t through their edges, with malformed values of q. A set with q near 2^31 whose queries are
// written (t >= 1; these models always have a move) is skipped: 2^31 query lines.
TEST(Generators, SweepStepsQueries) {
    using namespace squares_sweeps;
    sweep_generator(
        {"squares-gen-steps"},
        {{"n", {"10"}},
         {"q", ends({"5"}, 32, unconvertible)},
         {"cnt_min", {"2"}},
         {"cnt_max", {"4"}},
         {"t", ends({"2"}, 32, {"3"})}},
        [](const std::vector<std::string>& v) -> std::optional<Args> {
            std::optional<long long> q = value_of(v[1]), t = value_of(v[4]);
            if (q && t && *q > 1000000 && *t >= 1) return std::nullopt;
            return steps_args(v);
        },
        SweepLimits{.conversions = true});
}

// ---------------------------------------------------------------- fillsum-gen-single

Args single_args(int q, int c, int fa, int fb) {
    return {"-q",  std::to_string(q),  "-c",  std::to_string(c),
            "-fa", std::to_string(fa), "-fb", std::to_string(fb)};
}

// x in [0, c], then, when f != 0, y in [0, f - 1]; -1 when y is 0.
int genx(Replay& rnd, int c, int f) {
    int x = rnd.next(0, c);
    if (f == 0) return x;
    return rnd.next(0, f - 1) == 0 ? -1 : x;
}

TEST(Generators, SingleDrawOrder) {
    for (auto [q, c, fa, fb] : std::vector<std::array<int, 4>>{{6, 10, 2, 0}, {5, 3, 0, 3}, {4, 0, 1, 1}}) {
        Args args = single_args(q, c, fa, fb);
        Replay rnd(args);
        std::string expected = join({1, c, q}) + "\n";
        expected += std::to_string(genx(rnd, c, fa)) + "\n";
        expected += std::to_string(genx(rnd, c, fb)) + "\n";
        for (int i = 0; i < q; i++) {
            int t = rnd.next(1, 2);
            expected += join({t, 1, genx(rnd, c, t == 1 ? fa : fb)}) + "\n";
        }
        EXPECT_EQ(gen_ok("fillsum-gen-single", args), expected) << ::testing::PrintToString(args);
    }
}

struct SingleTest {
    long long c = 0, q = 0, a = 0, b = 0;
    std::vector<std::array<long long, 3>> queries;
};

SingleTest parse_single(const std::string& text) {
    SingleTest t;
    auto lines = split_lines(text);
    EXPECT_TRUE(!text.empty() && text.back() == '\n');
    if (lines.size() < 3) {
        ADD_FAILURE() << "fewer than three lines:\n" << text;
        return t;
    }
    auto head = numbers(lines[0]);
    EXPECT_TRUE(head.size() == 3 && head[0] == 1) << lines[0];
    if (head.size() != 3) return t;
    t.c = head[1], t.q = head[2];
    auto a = numbers(lines[1]), b = numbers(lines[2]);
    EXPECT_TRUE(a.size() == 1 && b.size() == 1);
    if (a.size() != 1 || b.size() != 1) return t;
    t.a = a[0], t.b = b[0];
    EXPECT_EQ((long long)lines.size(), 3 + std::max(0LL, t.q));
    for (size_t i = 3; i < lines.size(); i++) {
        auto v = numbers(lines[i]);
        EXPECT_TRUE(v.size() == 3 && (v[0] == 1 || v[0] == 2) && v[1] == 1) << lines[i];
        if (v.size() == 3) t.queries.push_back({v[0], v[1], v[2]});
    }
    return t;
}

TEST(Generators, SingleValues) {
    std::mt19937 rng(108);
    for (int round = 0; round < scaled(40); round++) {
        int q = rng() % 30, c = rng() % 4 == 0 ? 0 : rng() % 1000;
        int fa = rng() % 4, fb = rng() % 3;
        Args args = single_args(q, c, fa, fb);
        SingleTest t = parse_single(gen_ok("fillsum-gen-single", args));
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(t.c, c);
        EXPECT_EQ(t.q, q);
        auto check = [&](long long v, int f) {
            EXPECT_TRUE((v >= 0 && v <= c) || v == -1) << v;
            if (f == 0) {
                EXPECT_NE(v, -1);
            } else if (f == 1) {
                EXPECT_EQ(v, -1);
            }
        };
        check(t.a, fa);
        check(t.b, fb);
        for (const auto& [k, pos, v] : t.queries) check(v, k == 1 ? fa : fb);
    }
    // Other option forms give the same values; q = 0 gives exactly three lines.
    SingleTest forms = parse_single(gen_ok("fillsum-gen-single", {"-q5", "--c=1e1", "-fa=0", "--fb", "0"}));
    EXPECT_EQ(forms.c, 10);
    EXPECT_EQ(forms.q, 5);
    EXPECT_EQ(split_lines(gen_ok("fillsum-gen-single", single_args(0, 7, 2, 2))).size(), 3u);
}

// The same arguments give the same test; the same options in another order give other draws.
TEST(Generators, SingleDrawsDependOnArguments) {
    Args args = single_args(30, 1000, 3, 2);
    std::string first = gen_ok("fillsum-gen-single", args);
    EXPECT_EQ(gen_ok("fillsum-gen-single", args), first);
    std::string other = gen_ok("fillsum-gen-single", {"-fb", "2", "-fa", "3", "-c", "1000", "-q", "30"});
    EXPECT_NE(other, first);
    EXPECT_EQ(split_lines(other).front(), "1 1000 30");
}

TEST(Generators, SingleFailures) {
    // Options are read in the order q, c, fa, fb, before anything is written.
    check_failures(
        "fillsum-gen-single",
        {
            {{}, "Opts: unknown key 'q'"},
            {{"-c", "1", "-fa", "0", "-fb", "0"}, "Opts: unknown key 'q'"},
            {{"-q", "1", "-fa", "0", "-fb", "0"}, "Opts: unknown key 'c'"},
            {{"-q", "1", "-c", "1", "-fb", "0"}, "Opts: unknown key 'fa'"},
            {{"-q", "1", "-c", "1", "-fa", "0"}, "Opts: unknown key 'fb'"},
            {{"q=1", "c=1", "fa=0", "fb=0"}, "Opts: unknown key 'q'"},
            {{"-q", "1", "-c", "1", "-fa0", "-fb", "0"}, "Opts: unknown key 'fa'"},
            {{"-q", "x", "-c", "1"}, "Opts: expected integer but 'x' found"},
            {{"-q", "1", "-c", "1", "-fa", "0", "-fb", "2.5"}, "Opts: expected integer but '2.5' found"},
            {single_args(3, 5, -2147483648, 0), "fa must be greater than -2147483648"},
            {single_args(3, 5, 0, -2147483648), "fb must be greater than -2147483648"},
        });
    const std::string range = "random_t::next(long long n): n must be positive";
    check_failures("fillsum-gen-single",
                   {{single_args(3, -1, 0, 0), range}, {single_args(0, 5, -1, 0), range}}, 1);
    check_failures("fillsum-gen-single", {{single_args(3, 5, 0, -7), range}}, 2);
    EXPECT_EQ(gen("fillsum-gen-single", single_args(3, -1, 0, 0)).out, "1 -1 3\n");
}

// Boundary sweep of the options q, c, fa and fb: every run writes its test or ends through testlib's failure
// path (a draw from an empty range, fa or fb at the smallest int). Skipped: q above 100000, as the generator
// writes q query lines by design (2^31 - 1 of them is infeasible).
TEST(Generators, SingleSweep) {
    const std::string min = "-2147483648", max = "2147483647";
    sweep_generator({"fillsum-gen-single"},
                    {{"q", {"3", "0", "-1", min, max}},
                     {"c", {"5", "0", "-1", min, max}},
                     {"fa", {"2", "0", "1", "-1", min, "-2147483647", max}},
                     {"fb", {"2", "0", "-1", min, "-2147483647", max}}},
                    [](const std::vector<std::string>& v) -> std::optional<Args> {
                        if (std::stoll(v[0]) > 100000) return std::nullopt;
                        return Args{"-q", v[0], "-c", v[1], "-fa", v[2], "-fb", v[3]};
                    });
}

// ---------------------------------------------------------------- generated tests into the solutions

const std::vector<std::string> squares_solutions = {
    "squares-blocks-1500", "squares-blocks-800",     "squares-blocks-lite", "squares-incremental",
    "squares-rebuild",     "squares-rebuild-closed", "squares-allpairs"};

size_t line_count(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// The road of one test: the exhaustive walk for n = 3, c = 2 read by every solution of problem 1.
TEST(Generators, RoadExhaustiveIntoSquaresSolutions) {
    std::string test = exhaustive(3, 2, 2);
    EXPECT_EQ(test.substr(0, test.find('\n')), "3 3 306");
    EXPECT_EQ(first_difference(squares_solutions, test), std::nullopt);
    EXPECT_EQ(line_count(run_ok("squares-blocks-1500", test)), 307u);
    for (const auto& plain :
         {exhaustive(3, 3, 1), exhaustive(2, 3, 2), exhaustive(4, 1, 2), exhaustive(0, 2, 1)})
        EXPECT_EQ(first_difference(squares_solutions, plain), std::nullopt);
}

TEST(Generators, RoadStepsIntoSquaresSolutions) {
    for (const auto& args :
         std::vector<Args>{steps_args(3, 30, 1, 1, 2, 0), steps_args(12, 100, 0, 11, 2, 0),
                           steps_args(40, 200, 5, 20, 1, 0), steps_args(60, 200, 50, 58, 2, 0)}) {
        std::string test = gen_ok("squares-gen-steps", args);
        EXPECT_EQ(first_difference(squares_solutions, test), std::nullopt) << ::testing::PrintToString(args);
        EXPECT_EQ(line_count(run_ok("squares-blocks-1500", test)), 1 + line_count(test) - 3);
    }
}

// Single-element tests suit fillsum-part-single; without -1 entries (fa = fb = 0) also fillsum-part-known.
TEST(Generators, RoadSingleIntoFillsumSolutions) {
    std::mt19937 rng(208);
    for (int round = 0; round < scaled(20); round++) {
        int q = rng() % 40, c = round % 5 == 0 ? 0 : rng() % (round % 2 ? 10 : 1000000000);
        int fa = round % 3 == 0 ? 0 : rng() % 4, fb = round % 3 == 0 ? 0 : rng() % 4;
        std::string test = gen_ok("fillsum-gen-single", single_args(q, c, fa, fb));
        std::vector<std::string> programs = {"fillsum-ref", "fillsum-part-single", "fillsum-alt"};
        if (fa == 0 && fb == 0) programs.push_back("fillsum-part-known");
        EXPECT_EQ(first_difference(programs, test), std::nullopt);
        EXPECT_EQ(line_count(run_ok("fillsum-ref", test)), size_t(q) + 1);
    }
}

}  // namespace
