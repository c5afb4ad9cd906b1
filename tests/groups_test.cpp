#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>

#include "runner.h"
#include "sweep.h"

namespace {

// Programs that answer a test; groups-wa-zero is checked on the side.
const std::vector<std::string> programs = {"groups-ref",        "groups-alt-table", "groups-part-largest",
                                           "groups-part-equal", "groups-wa-k199",   "groups-part-nocost",
                                           "groups-part-single"};
enum { REF, ALT_TABLE, PART_LARGEST, PART_EQUAL, WA_K199, PART_NOCOST, PART_SINGLE };

const long long START = -1000000010;

struct Row {
    std::string input;
    std::vector<std::string> out;  // in the order of `programs`; "" where the program does not apply
};

const std::vector<Row> variant_rows = {
    {"3 2 5\n4 0 9\n", {"57", "57", "45", "176", "57", "0", "3"}},
    {"2 1 0\n5 6\n", {"25", "25", "15", "30", "25", "25", "10"}},
    {"3 1 2\n3 3 3\n", {"5", "5", "0", "5", "5", "0", "0"}},
    {"1 5 1\n0\n", {"0", "0", "-1000000010", "-1000000010", "0", "0", "0"}},
    {"0 5 1\n", {"0", "0", "-1000000010", "-1000000010", "0", "0", ""}},
    {"1 1 0\n300\n", {"44850", "44850", "44850", "44850", "44749", "44850", "44850"}},
    {"1 0 -1\n3\n", {"2", "200008", "2", "2", "198", "0", "2"}},
    {"2 -1 0\n5 6\n", {"0", "0", "0", "0", "0", "-25", "0"}},
};

TEST(Groups, VariantTable) {
    std::vector<Case> cases;
    for (const auto& r : variant_rows) {
        for (size_t p = 0; p < programs.size(); p++)
            if (!r.out[p].empty()) cases.push_back({programs[p], r.input, r.out[p] + "\n"});
        cases.push_back({"groups-wa-zero", r.input, "0\n"});
    }
    check_cases(cases);
}

TEST(Groups, ReferenceEdgeCases) {
    check_cases({
        {"groups-ref", "0 7 -3", "0\n"},          // no counts
        {"groups-ref", "4 3 0\n0 1 0 1", "0\n"},  // no pair can be separated
        {"groups-ref", "3 0 0\n5 9 2", "0\n"},    // no gain
        {"groups-ref", "2 -4 -1\n5 6", "0\n"},    // a loss per separated pair
        {"groups-ref", "1 1 100\n10", "0\n"},     // no split pays for its cost
        {"groups-ref", "1 1 1\n3", "1\n"},
        {"groups-ref", "2 0 -1\n5 6", "5\n"},              // a negative cost still stops at the largest count
        {"groups-ref", "1 1 0\n200000", "19999900000\n"},  // pairs beyond 32 bits
        // The counts are not read when the cost is not 0; only the first count is read by part-single.
        {"groups-part-nocost", "5 1 7", "0\n"},
        {"groups-part-single", "3 1 0\n5", "10\n"},
    });
}

// The two's complement of a value, as the programs write a best value beyond 64 bits.
long long low64(__int128 v) {
    return static_cast<long long>(static_cast<unsigned long long>(v));
}

std::string repeat(const std::string& count, int times) {
    std::string s;
    for (int i = 0; i < times; i++) s += count + " ";
    return s;
}

// Where a variant goes beyond the values the reference forms (m copies of the largest count, the cost
// of k up to 200009 or 199), it writes its best value's low 64 bits; the values the reference forms
// from the same tests fit and are exact.
TEST(Groups, ValuesBeyond64BitsAreWrittenAsLow64Bits) {
    std::string equal = "10000 1000000000000 0\n1000 " + repeat("0", 9999);
    auto line = [](__int128 v) { return std::to_string(low64(v)) + "\n"; };
    check_cases({
        {"groups-ref", equal, "499500000000000000\n"},
        {"groups-part-equal", equal, line(static_cast<__int128>(1000000000000) * 10000 * 499500)},
        {"groups-ref", "2 1 -100000000000000\n3 4", "300000000000009\n"},
        {"groups-alt-table", "2 1 -100000000000000\n3 4",
         line(static_cast<__int128>(200008) * 100000000000000)},
        {"groups-ref", "2 1 -50000000000000000\n3 4", "150000000000000009\n"},
        {"groups-wa-k199", "2 1 -50000000000000000\n3 4",
         line(static_cast<__int128>(198) * 50000000000000000 + 9)},
        {"groups-part-nocost", "1 -4611686018427387904 0\n3",
         line(static_cast<__int128>(-3) * 4611686018427387904)},
    });
}

// Gain times pairs, or the running cost, leaves 64 bits on these tests while the best value fits; in
// 64-bit arithmetic a value below -2^63 wraps to a large positive one. In the order of `programs`; ""
// where the best value does not fit in 64 bits.
const std::vector<Row> wide_rows = {
    {"1 -4611686018427387904 0\n3\n", {"0", "0", "0", "0", "0", "", "0"}},
    {"1 1 4611686018427387904\n4\n", {"0", "0", "0", "0", "0", "0", "0"}},
    {"2 -9223372036854775808 -9223372036854775807\n2 2\n", {"0", "", "0", "0", "", "0", "0"}},
    {"1 3074457345618258602 3074457345618258602\n4\n",
     {"9223372036854775806", "9223372036854775806", "9223372036854775806", "9223372036854775806",
      "9223372036854775806", "0", "9223372036854775806"}},
    {"1 9223372036854775807 9223372036854775807\n3\n",
     {"9223372036854775807", "9223372036854775807", "9223372036854775807", "9223372036854775807",
      "9223372036854775807", "0", "9223372036854775807"}},
    {"1 -9223372036854775808 -4611686018427387904\n3\n", {"0", "", "0", "0", "", "0", "0"}},
};

TEST(Groups, ExactWhereIntermediatesLeave64Bits) {
    std::vector<Case> cases;
    for (const auto& r : wide_rows)
        for (size_t p = 0; p < programs.size(); p++)
            if (!r.out[p].empty()) cases.push_back({programs[p], r.input, r.out[p] + "\n"});
    check_cases(cases);
}

// b * S(k) beyond 128 bits: 16 counts of 2^31 - 1 give S(k) near 2^65 for groups-wa-k199, and 2^18
// copies of 2^24 take count * m past 2^64 for groups-part-equal. Every value but k = 1 is negative.
TEST(Groups, GainBeyond128Bits) {
    const std::string b = "-9223372036854775805";
    check_cases({
        {"groups-wa-k199", "16 " + b + " 0\n" + repeat("2147483647", 16), "0\n"},
        {"groups-wa-k199", "16 " + b + " 1\n" + repeat("2147483647", 16), "0\n"},
        {"groups-part-equal", "262144 " + b + " 0\n" + repeat("16777216", 262144), "0\n"},
    });
}

// Refusals: one line on standard error, exit status 1, nothing on standard output.
TEST(Groups, RefusesInvalidInput) {
    struct RefusalRow {
        std::vector<std::string> programs;
        std::string input, message;
    };
    const std::vector<std::string> readers = {"groups-ref",        "groups-alt-table", "groups-part-largest",
                                              "groups-part-equal", "groups-wa-k199",   "groups-part-nocost",
                                              "groups-part-single"};
    const std::vector<std::string> all_counts = {"groups-ref",          "groups-alt-table",
                                                 "groups-part-largest", "groups-part-equal",
                                                 "groups-wa-k199",      "groups-part-nocost"};
    const std::vector<RefusalRow> rows = {
        {readers, "-1 1 0\n", "m must be non-negative, got -1"},
        {readers, "-2147483648 1 7\n5\n", "m must be non-negative, got -2147483648"},
        {all_counts, "3 1 0\n4 -1 5\n", "count must be non-negative, got -1"},
        {{"groups-part-single"}, "1 1 0\n-2147483648\n", "count must be non-negative, got -2147483648"},
        {{"groups-alt-table"},
         "1 1 0\n200010\n",
         "count must be at most 200009 (the size of the table), got 200010"},
        {{"groups-alt-table"},
         "2 1 -1\n5 9223372036854775807\n",
         "count must be at most 200009 (the size of the table), got 9223372036854775807"},
        {{"groups-alt-table", "groups-part-largest", "groups-part-equal", "groups-wa-k199"},
         "2 1 0\n5 -9223372036854775808\n",
         "count must be non-negative, got -9223372036854775808"},
    };
    for (const auto& row : rows)
        for (const auto& program : row.programs) check_refusal(program, row.input, row.message);
}

// Tests at the table's limit, a test without the count that groups-part-single reads, and groups-wa-zero,
// which reads nothing at all.
TEST(Groups, LimitsAndMissingCounts) {
    check_cases({
        {"groups-ref", "1 1 0\n200009\n", "20001700036\n"},
        {"groups-alt-table", "1 1 0\n200009\n", "20001700036\n"},
        {"groups-alt-table", "2 1 1\n200009 200009\n", "40003200064\n"},
        {"groups-ref", "2 1 1\n200009 200009\n", "40003200064\n"},
        {"groups-part-single", "0 5 1\n", "0\n"},
        {"groups-part-single", "0 5 -1\n", "0\n"},
        {"groups-wa-zero", "-1 1 0\n", "0\n"},
        {"groups-wa-zero", "", "0\n"},
        // Missing counts read as 0.
        {"groups-ref", "3 1 0\n5\n", "10\n"},
        {"groups-alt-table", "3 1 0\n5\n", "10\n"},
        {"groups-part-nocost", "3 1 0\n5\n", "10\n"},
    });
}

// ---- Independent model of the answers: items dealt round-robin into k groups. ----

struct Split {
    long long b = 0, c = 0;
    std::vector<long long> a;

    std::string text() const {
        std::string s = std::to_string(a.size()) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
        for (long long x : a) s += std::to_string(x) + " ";
        return s + "\n";
    }
    long long largest() const { return a.empty() ? 0 : *std::max_element(a.begin(), a.end()); }
};

long long C2(long long y) {
    return y * (y - 1) / 2;
}

// Pairs of x items in different groups when item i goes to group i % k.
long long dealt_pairs(long long x, long long k) {
    std::vector<long long> size(std::min(x, k), 0);
    for (long long i = 0; i < x; i++) size[i % k]++;
    long long same = 0;
    for (long long s : size) same += C2(s);
    return C2(x) - same;
}

class Model {
   public:
    explicit Model(const Split& t) : t_(t) {}

    long long value(long long k) { return t_.b * S(k) - (k - 1) * t_.c; }

    // The largest of 0 and value(1), ..., value(kmax).
    long long best(long long kmax) {
        long long r = 0;
        for (long long k = 1; k <= kmax; k++) r = std::max(r, value(k));
        return r;
    }

    long long answer() { return best(t_.largest()); }

   private:
    long long S(long long k) {
        long long s = 0;
        for (long long x : t_.a) {
            auto key = std::make_pair(x, std::min(x, k));
            auto it = memo_.find(key);
            if (it == memo_.end()) it = memo_.emplace(key, dealt_pairs(x, key.second)).first;
            s += it->second;
        }
        return s;
    }

    Split t_;
    std::map<std::pair<long long, long long>, long long> memo_;
};

// What every program writes, as its own description says.
std::vector<long long> expected_outputs(const Split& t) {
    Model model(t);
    const long long M = t.largest();
    const long long answer = model.answer();
    std::vector<long long> want(programs.size());
    want[REF] = answer;
    // Beyond the largest count the table holds 0: only the cost remains, largest at k = 200009.
    want[ALT_TABLE] = t.c >= 0 ? answer : std::max(answer, -200008 * t.c);
    Split largest{t.b, t.c, {M}};
    want[PART_LARGEST] = M == 0 ? START : Model(largest).answer();
    Split equal{t.b, t.c, std::vector<long long>(t.a.size(), M)};
    want[PART_EQUAL] = M == 0 ? START : Model(equal).answer();
    want[WA_K199] = model.best(199);
    long long all_pairs = 0;
    for (long long x : t.a) all_pairs += C2(x);
    want[PART_NOCOST] = t.c == 0 ? t.b * all_pairs : 0;
    if (!t.a.empty()) want[PART_SINGLE] = Model(Split{t.b, t.c, {t.a[0]}}).answer();
    return want;
}

// The tests on which a partial or wrong program must agree with the reference.
bool in_class(int program, const Split& t) {
    const long long M = t.largest();
    const bool all_equal = std::all_of(t.a.begin(), t.a.end(), [&](long long x) { return x == M; });
    switch (program) {
        case ALT_TABLE:
            return t.c >= 0;
        case PART_LARGEST:
            return t.a.size() == 1 && M > 0;
        case PART_EQUAL:
            return !t.a.empty() && M > 0 && all_equal;
        case WA_K199:
            return t.c >= 0 && M <= 199;
        case PART_NOCOST:
            return t.c == 0 && t.b >= 0;
        case PART_SINGLE:
            return t.a.size() == 1;
    }
    return true;
}

Split random_test(std::mt19937& rng, int max_m, long long max_count) {
    auto pick = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(rng);
    };
    Split t;
    t.b = pick(-4, 6);
    t.c = pick(0, 3) == 0 ? 0 : pick(-5, 5);
    int m = static_cast<int>(pick(0, 3) == 0 ? 1 : pick(0, max_m));
    long long hi = pick(0, 9) == 0 ? max_count : std::min<long long>(max_count, 12);
    int shape = static_cast<int>(pick(0, 3));
    for (int i = 0; i < m; i++) {
        if (shape == 0 && i > 0)
            t.a.push_back(t.a[0]);  // all counts equal
        else
            t.a.push_back(pick(0, 4) == 0 ? 0 : pick(0, hi));
    }
    return t;
}

void check_against_model(const Split& t, std::map<int, int>& differs) {
    const std::string in = t.text();
    const std::vector<long long> want = expected_outputs(t);
    std::vector<std::string> out(programs.size());
    for (size_t p = 0; p < programs.size(); p++) {
        if (p == PART_SINGLE && t.a.empty()) continue;
        out[p] = run_ok(programs[p], in);
        ASSERT_EQ(out[p], std::to_string(want[p]) + "\n") << programs[p] << " on " << show_input(in);
    }
    EXPECT_EQ(run_ok("groups-wa-zero", in), "0\n");
    for (size_t p = 1; p < programs.size(); p++) {
        if (out[p].empty()) continue;
        if (in_class(p, t)) {
            EXPECT_EQ(out[p], out[REF]) << programs[p] << " on " << show_input(in);
        }
        if (out[p] != out[REF]) differs[p]++;
    }
}

// Every program against the model on random tests: counts mostly up to 12, some up to 400, zero
// counts, gain and cost of both signs, tests with a single count and with equal counts.
TEST(Groups, RandomTestsAgainstModel) {
    std::mt19937 rng(4101);
    std::map<int, int> differs;
    for (int round = 0; round < scaled(250); round++) {
        check_against_model(random_test(rng, 6, 400), differs);
        if (HasFatalFailure()) return;
    }
    // Every partial or wrong program is caught on some test outside its class.
    for (int p = ALT_TABLE; p <= PART_SINGLE; p++) EXPECT_GT(differs[p], 0) << programs[p];
}

// Many moderate counts: the reference's per-k sums against the model.
TEST(Groups, ModerateTestsAgainstModel) {
    std::mt19937 rng(4102);
    std::map<int, int> differs;
    for (int round = 0; round < scaled(10); round++) {
        Split t = random_test(rng, 1, 12);
        t.a.clear();
        int m = std::uniform_int_distribution<int>(100, 300)(rng);
        for (int i = 0; i < m; i++) t.a.push_back(std::uniform_int_distribution<int>(0, 600)(rng));
        check_against_model(t, differs);
        if (HasFatalFailure()) return;
    }
}

// Splits into more than 199 groups pay off: groups-wa-k199 falls short of the reference.
TEST(Groups, BestSplitBeyond199Groups) {
    const std::vector<Split> tests = {
        {1, 0, {300}},
        {1, 1, {400}},  // each further group gains about 400^2 / (2 k^2) pairs, more than 1 up to k = 282
        {3, 2, {250, 0, 400}},
        {2, 0, {5, 220, 7}},
    };
    std::map<int, int> differs;
    for (const Split& t : tests) {
        check_against_model(t, differs);
        EXPECT_LT(Model(t).best(199), Model(t).answer()) << show_input(t.text());
    }
    EXPECT_EQ(differs[WA_K199], static_cast<int>(tests.size()));
}

// ---- Boundary sweeps ----

// m against the counts with b = 1 and c = 0 (so that every program reads its counts), then b and c
// against the counts with m = 2. A test holds min(m, 6) copies of one count: m = 9 and the huge m
// leave counts missing. Programs whose work is linear in a count (groups-part-single in the first,
// groups-part-largest and groups-part-equal in the largest) skip the counts above 10^7, that is the
// edges from 2^31 - 2 on: some 2^31 steps or more are beyond a sweep run.
void sweep_groups(const std::vector<std::string>& programs, int count_bits, bool linear_in_count) {
    SweepField m = around("m", "2", 32, {6, 9}), b = around("b", "1", 64), c{"c", edges(64)};
    std::vector<long long> limits = {200009, 200010};  // groups-alt-table's table and one past it
    if (count_bits == 64) limits.push_back(INT_MAX);
    SweepField count = around("count", "3", count_bits, limits);

    auto render = [&](const std::string& m, const std::string& b, const std::string& c,
                      const std::string& x) -> std::optional<std::string> {
        const long long copies = std::clamp(std::stoll(m), 0LL, 6LL);
        if (linear_in_count && copies > 0 && std::stoll(x) > 10000000) return std::nullopt;
        return m + " " + b + " " + c + "\n" + repeat(x, static_cast<int>(copies)) + "\n";
    };
    sweep(programs, {m, count},
          [&](const std::vector<std::string>& v) { return render(v[0], "1", "0", v[1]); });
    sweep(programs, {b, c, count},
          [&](const std::vector<std::string>& v) { return render("2", v[0], v[1], v[2]); });
}

TEST(GroupsSweep, ReferenceAndNoCost) {
    sweep_groups({"groups-ref", "groups-part-nocost"}, 32, false);
}

TEST(GroupsSweep, Single) {
    sweep_groups({"groups-part-single"}, 32, true);
}

TEST(GroupsSweep, TableAndK199) {
    sweep_groups({"groups-alt-table", "groups-wa-k199"}, 64, false);
}

TEST(GroupsSweep, LargestAndEqual) {
    sweep_groups({"groups-part-largest", "groups-part-equal"}, 64, true);
}

// groups-wa-zero reads nothing: whatever the test, it writes 0.
TEST(GroupsSweep, Zero) {
    SweepField m{"m", edges(32)};
    sweep({"groups-wa-zero"}, {m}, [](const std::vector<std::string>& v) { return v[0] + " 1 0\n5\n"; });
}

}  // namespace
