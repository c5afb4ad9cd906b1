#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "runner.h"

namespace {

const std::vector<std::string> blocks = {"squares-blocks-1500", "squares-blocks-800", "squares-blocks-lite"};

// Number of k-by-k squares of every size in an x-by-y rectangle, from its definition.
long long squares_by_loop(long long x, long long y) {
    long long total = 0;
    for (long long k = 1; k <= std::min(x, y); k++) total += (x - k + 1) * (y - k + 1);
    return total;
}

// The same count summed in closed form: with s the shorter and L the longer side,
// sum over j = 1..s of j * (L - s + j).
long long squares(long long x, long long y) {
    long long s = std::min(x, y), L = std::max(x, y);
    return (L - s) * s * (s + 1) / 2 + s * (s + 1) * (2 * s + 1) / 6;
}

// One test of the problem, with a brute-force model of its answers.
struct Problem {
    std::vector<long long> a, b;
    std::vector<std::array<long long, 4>> queries;  // t, l, r, x

    std::string input() const {
        std::ostringstream s;
        s << a.size() << ' ' << b.size() << ' ' << queries.size() << '\n';
        for (auto* v : {&a, &b}) {
            for (size_t i = 0; i < v->size(); i++) s << (i ? " " : "") << (*v)[i];
            s << '\n';
        }
        for (auto& q : queries) s << q[0] << ' ' << q[1] << ' ' << q[2] << ' ' << q[3] << '\n';
        return s.str();
    }

    static std::vector<long long> runs(const std::vector<long long>& v) {
        std::vector<long long> lengths;
        for (size_t i = 0; i < v.size(); i++) {
            if (i == 0 || v[i] == v[i - 1]) lengths.push_back(0);
            lengths.back()++;
        }
        return lengths;
    }

    static long long answer(const std::vector<long long>& a, const std::vector<long long>& b) {
        long long total = 0;
        for (long long x : runs(a))
            for (long long y : runs(b)) total += squares(x, y);
        return total;
    }

    // Recomputes every answer line from the runs of the current arrays.
    std::string expected() const {
        std::vector<long long> va = a, vb = b;
        std::string out = std::to_string(answer(va, vb)) + "\n";
        for (auto& [t, l, r, x] : queries) {
            if (t == 1 || t == 2) {
                auto& v = t == 1 ? va : vb;
                for (long long i = l - 1; i < r; i++) v[i] += x;
            }
            out += std::to_string(answer(va, vb)) + "\n";
        }
        return out;
    }
};

// An array that is one single run: no two neighbours equal.
std::vector<long long> alternating(int n) {
    std::vector<long long> v(n);
    for (int i = 0; i < n; i++) v[i] = i % 2;
    return v;
}

// An alternating array with equal neighbours at the given borders (0-based: v[p] == v[p - 1]).
std::vector<long long> with_borders(int n, const std::vector<int>& borders) {
    std::vector<long long> v(n);
    for (int i = 1; i < n; i++) {
        bool border = std::find(borders.begin(), borders.end(), i) != borders.end();
        v[i] = border ? v[i - 1] : 1 - v[i - 1];
    }
    return v;
}

void expect_model_answers(const Problem& test, const std::vector<std::string>& programs = blocks) {
    const std::string input = test.input();
    const std::string want = test.expected();
    for (const auto& program : programs) {
        std::string got = run_ok(program, input);
        EXPECT_TRUE(got == want) << program << ": " << output_difference(got, want) << "\n"
                                 << show_input(input);
    }
}

TEST(SquaresBlocks, ModelSquareCountMatchesDefinition) {
    for (int x = 1; x <= 40; x++)
        for (int y = 1; y <= 40; y++) ASSERT_EQ(squares(x, y), squares_by_loop(x, y)) << x << " " << y;
}

TEST(SquaresBlocks, SmallCases) {
    struct Row {
        std::string input, expected;
    };
    const std::vector<Row> rows = {
        // runs 1, 2 against 2; a becomes one run of 3; b splits into 1, 1; x = 0 changes nothing
        {"3 2 3\n1 1 2\n5 6\n1 2 3 1\n2 1 1 1\n1 1 3 0\n", "7\n8\n6\n6\n"},
        // the same with a query of type 3 after the second one
        {"3 2 4\n1 1 2\n5 6\n1 2 3 1\n2 1 1 1\n3 1 1 5\n1 1 3 0\n", "7\n8\n6\n6\n6\n"},
        {"1 1 3\n5\n7\n1 1 1 4\n2 1 1 -3\n3 1 1 1\n", "1\n1\n1\n1\n"},
        // all equal: only 1-by-1 squares; no equal neighbours: F(4, 3)
        {"4 3 0\n2 2 2 2\n9 9 9\n", "12\n"},
        {"4 3 0\n1 2 1 2\n3 4 5\n", "20\n"},
        // x = 0, a whole-array range, types 0 and 3 with a real range
        {"3 2 4\n1 1 2\n5 6\n1 1 2 0\n1 1 3 7\n2 1 2 -4\n0 1 1 1\n", "7\n7\n7\n7\n7\n"},
        // a query and its inverse restore the answer
        {"3 2 2\n1 1 2\n5 6\n1 1 1 1\n1 1 1 -1\n", "7\n8\n7\n"},
        // runs of 6 and 4 split in the middle: 2 F(3, 4), then 4 F(3, 2)
        {"6 4 2\n0 1 0 1 0 1\n0 1 0 1\n1 4 6 -1\n2 3 4 1\n", "50\n40\n32\n"},
    };
    std::vector<Case> cases;
    for (const auto& row : rows)
        for (const auto& program : blocks) cases.push_back({program, row.input, row.expected});
    check_cases(cases);
}

// Arrays without equal neighbours are single runs, so the first line is F(n, m).
TEST(SquaresBlocks, SingleRunsAroundThresholdsAndTableEnd) {
    struct Row {
        int n, m;
        long long expected;
    };
    const std::vector<Row> rows = {
        {1, 1, 1},
        {2, 2, 5},
        {3, 2, 8},
        {2, 3, 8},
        {7, 1, 7},
        {1, 7, 7},
        {800, 801, 171307200},
        {1500, 1501, 1127251000},
        {1501, 1500, 1127251000},
        {300227, 1, 300227},
        {300227, 300227, 9020490530774830},
    };
    std::vector<Case> cases;
    for (const auto& row : rows) {
        Problem test{alternating(row.n), alternating(row.m), {}};
        for (const auto& program : blocks)
            cases.push_back({program, test.input(), std::to_string(row.expected) + "\n"});
    }
    check_cases(cases);
}

// The full-size single runs split at the middle and at both ends, and merged back.
TEST(SquaresBlocks, FullSizeSplitsAndMerges) {
    const int n = 300227;
    Problem test{alternating(n), alternating(n), {}};
    for (int p : {150113, 1, n - 1, 800, n - 1501})
        for (int t : {1, 2}) {
            long long diff = test.a[p] - test.a[p - 1];
            test.queries.push_back({t, p + 1, n, -diff});
        }
    for (int p : {150113, 1, n - 1, 800, n - 1501}) test.queries.push_back({1, p + 1, n, 7});
    expect_model_answers(test);
}

// Scenarios around the two thresholds, one query per line of the comment:
// a run of T and a run of 1 merge into T + 1, split, merge again before the other array is
// changed (the big list then holds T + 1 twice); b splits and merges (its Queries on a's
// container must count T + 1 once); a splits again and b changes (a stale big entry).
Problem merge_split_merge(int T) {
    Problem test{with_borders(T + 1, {T}), alternating(4), {}};
    test.queries = {{1, T + 1, T + 1, 5}, {1, T + 1, T + 1, -5}, {1, T + 1, T + 1, 5}, {2, 3, 4, 1},
                    {2, 3, 4, -1},        {1, T + 1, T + 1, -5}, {2, 3, 4, 1},         {2, 3, 4, -1}};
    return test;
}

// Runs 700, 1, 200 merge into 701 and then into 901 (the largest small length disappears, so
// max_small must come down, or stays above every held length in the light container), and
// split back one border at a time, with b changing between the steps.
Problem lower_max_small() {
    Problem test{with_borders(901, {700, 701}), alternating(5), {}};
    const std::array<long long, 4> b_split = {2, 3, 5, 1}, b_merge = {2, 3, 5, -1};
    test.queries = {{1, 701, 901, 3},  b_split, {1, 702, 901, 3},  b_merge, b_split,        b_merge,
                    {1, 702, 901, -3}, b_split, {1, 701, 901, -3}, b_merge, {1, 1, 901, 9}, b_split};
    return test;
}

TEST(SquaresBlocks, BigListAndMaxSmallScenarios) {
    for (int T : {800, 1500}) {
        SCOPED_TRACE("T = " + std::to_string(T));
        expect_model_answers(merge_split_merge(T));
    }
    expect_model_answers(lower_max_small());
}

// Random toggles of borders chosen so that runs of lengths 800, 801, 1500, 1501 and longer
// appear and vanish on both arrays, in bursts of queries on one array at a time.
Problem threshold_walk(std::mt19937& rng, int q) {
    const std::vector<std::vector<int>> pieces = {{1, 799, 1, 699, 1, 1500, 1, 100},
                                                  {800, 1, 1500, 1, 700, 1, 100}};
    Problem test;
    std::array<std::vector<int>, 2> candidates;
    auto nonzero = [&](int bound) {
        int x = static_cast<int>(rng() % bound) + 1;
        return rng() % 2 ? x : -x;
    };
    for (int k = 0; k < 2; k++) {
        int n = 0;
        for (int len : pieces[k]) candidates[k].push_back(n += len);
        candidates[k].pop_back();
        std::vector<long long> v(n);
        v[0] = static_cast<int>(rng() % 7);
        for (int i = 1; i < n; i++) {
            bool cand = std::count(candidates[k].begin(), candidates[k].end(), i) > 0;
            v[i] = v[i - 1] + (cand && rng() % 2 ? 0 : nonzero(3));
        }
        (k == 0 ? test.a : test.b) = v;
    }
    std::vector<long long> va = test.a, vb = test.b;
    while (static_cast<int>(test.queries.size()) < q) {
        int k = static_cast<int>(rng() % 2);
        auto& v = k == 0 ? va : vb;
        const long long n = static_cast<long long>(v.size());
        for (int burst = static_cast<int>(rng() % 4) + 1; burst > 0; burst--) {
            int kind = static_cast<int>(rng() % 10);
            std::array<long long, 4> query;
            long long l = static_cast<long long>(rng() % n) + 1, r = static_cast<long long>(rng() % n) + 1;
            if (l > r) std::swap(l, r);
            if (kind < 6) {
                long long p = candidates[k][rng() % candidates[k].size()];
                long long diff = v[p] - v[p - 1];
                long long x = diff == 0 ? nonzero(5) : -diff;
                // either the border alone, or a range ending at it, which moves a second border
                if (rng() % 2)
                    query = {k + 1, p + 1, n, x};
                else
                    query = {k + 1, static_cast<long long>(rng() % p) + 1, p, -x};
            } else if (kind == 6) {
                query = {k + 1, l, r, nonzero(3)};
            } else if (kind == 7) {
                query = {k + 1, 1, n, nonzero(3)};
            } else if (kind == 8) {
                query = {rng() % 2 ? 0 : 3, l, r, nonzero(3)};
            } else {
                query = {k + 1, l, r, 0};
            }
            if (query[0] == 1 || query[0] == 2)
                for (long long i = query[1] - 1; i < query[2]; i++) v[i] += query[3];
            test.queries.push_back(query);
        }
    }
    return test;
}

TEST(SquaresBlocks, RandomWalksAcrossThresholds) {
    std::mt19937 rng(31415);
    for (int round = 0; round < scaled(15); round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        expect_model_answers(threshold_walk(rng, 400));
        if (HasFailure()) return;
    }
}

// Long random runs (an equal pair about every 400 positions) cut up and joined by random range
// additions of -1, 0 and 1: run lengths spread over both thresholds.
TEST(SquaresBlocks, RandomLongRuns) {
    std::mt19937 rng(2718);
    for (int round = 0; round < scaled(10); round++) {
        Problem test;
        for (auto* v : {&test.a, &test.b}) {
            int n = 2000 + static_cast<int>(rng() % 3000);
            v->assign(n, 0);
            for (int i = 1; i < n; i++) (*v)[i] = rng() % 400 == 0 ? (*v)[i - 1] : 1 - (*v)[i - 1];
        }
        for (int i = 0; i < 300; i++) {
            int t = static_cast<int>(rng() % 2) + 1;
            long long n = static_cast<long long>((t == 1 ? test.a : test.b).size());
            long long l = static_cast<long long>(rng() % n) + 1, r = static_cast<long long>(rng() % n) + 1;
            if (l > r) std::swap(l, r);
            test.queries.push_back({t, l, r, static_cast<long long>(rng() % 3) - 1});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expect_model_answers(test);
        if (HasFailure()) return;
    }
}

// Small arrays over few values, so that runs of every length occur, with x = 0, whole-array
// ranges, single positions and ignored query types.
TEST(SquaresBlocks, RandomSmallAgainstModel) {
    std::mt19937 rng(12345);
    for (int round = 0; round < scaled(400); round++) {
        Problem test;
        int values = static_cast<int>(rng() % 3) + 1;
        for (auto* v : {&test.a, &test.b}) {
            v->resize(rng() % 12 + 1);
            for (auto& e : *v) e = static_cast<long long>(rng() % values);
        }
        int q = static_cast<int>(rng() % 40);
        for (int i = 0; i < q; i++) {
            int kind = static_cast<int>(rng() % 10);
            long long t = kind == 0 ? (rng() % 2 ? 0 : 3) : static_cast<long long>(rng() % 2) + 1;
            long long n = static_cast<long long>((t == 2 ? test.b : test.a).size());
            long long l = static_cast<long long>(rng() % n) + 1, r = static_cast<long long>(rng() % n) + 1;
            if (l > r) std::swap(l, r);
            if (kind == 1) l = 1, r = n;
            if (kind == 2) r = l;
            long long x = kind == 3 ? 0 : static_cast<long long>(rng() % 5) - 2;
            test.queries.push_back({t, l, r, x});
        }
        expect_model_answers(test);
        if (HasFailure()) return;
    }
}

}  // namespace
