// The testlib header the generators are built with, through testlib-probe: its random source must
// give the real library's values, its options and failures must read and look the same.
#include <gtest/gtest.h>

#include <csignal>

#include "runner.h"

namespace {

RunResult probe(const std::vector<std::string>& args, const std::string& commands, int version = 1) {
    RunOptions options;
    options.args = args;
    return run("testlib-probe", std::to_string(version) + "\n" + commands, options);
}

// Values of the real library: the draws right after registerGen(argc, argv, 1) for these arguments.
struct Vector {
    std::vector<std::string> args;
    std::string expected;
};

const std::string draws =
    "next 0 1 6\nnext 0 8 4\nnext 1 2 3\nnext 0 0 2\nnext 0 1000000000 3\nnext -5 5 3\n"
    "next -2147483648 2147483647 2\nnext 0 2147483646 2\nnext 3 3 1\nnext 0 7 2\n";

const std::vector<Vector> vectors = {
    {{},
     "1 0 1 0 1 0\n6 8 6 3\n1 1 2\n0 0\n160714711 336869678 545923679\n-1 -3 -4\n"
     "-582253774 -332166587\n2040632961 447352573\n3\n3 7\n"},
    {{"n=3", "c=2"},
     "0 1 0 1 0 1\n3 7 8 3\n2 2 1\n0 0\n558598843 398024251 512888483\n1 0 -4\n"
     "414711357 -1092016614\n659407984 1721253998\n3\n2 6\n"},
    {{"n=10", "q=5", "cnt_min=2", "cnt_max=4"},
     "0 0 1 0 0 0\n8 4 5 5\n2 1 1\n0 0\n626520548 186157749 911157372\n-3 -3 4\n"
     "-681399183 848597583\n1160511623 1576014845\n3\n7 2\n"},
    {{"n=10", "cnt_min=2", "q=5", "cnt_max=4"},
     "1 0 0 0 1 1\n0 0 4 2\n1 1 2\n0 0\n738372533 238251868 581716126\n0 0 0\n"
     "381746971 2029220608\n1901822937 560890671\n3\n5 7\n"},
    {{"-q", "5", "-c", "10", "-fa", "2", "-fb", "0"},
     "1 0 1 1 0 1\n3 8 0 2\n2 1 1\n0 0\n920727495 658567434 804400037\n0 -4 5\n"
     "1474253894 1720141588\n1988935036 615051623\n3\n2 0\n"},
    {{"x=\xC3\xA9"},
     "1 1 1 0 1 1\n1 7 7 8\n2 2 1\n0 0\n411211215 876821534 153278784\n-2 3 -4\n"
     "-1828971896 -631661317\n1104894845 30810753\n3\n7 3\n"},
};

TEST(Testlib, DrawsMatchTheRealLibrary) {
    for (const auto& v : vectors) {
        RunResult r = probe(v.args, draws);
        EXPECT_EQ(r.out, v.expected) << "arguments: " << ::testing::PrintToString(v.args);
        EXPECT_TRUE(r.clean()) << r.err;
    }
}

// The seed takes in every argument, also one no option reads, and their order.
TEST(Testlib, SeedDependsOnEveryArgumentAndOrder) {
    const std::string first = probe({"n=3", "c=2"}, "next 0 1000000000 4\n").out;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"c=2", "n=3"}, {"n=3", "c=2", "x"}, {"n=3c=2"}, {"n=3", "c=3"}, {"n=3", "", "c=2"}})
        EXPECT_NE(probe(args, "next 0 1000000000 4\n").out, first) << ::testing::PrintToString(args);
    EXPECT_EQ(probe({"n=3", "c=2"}, "next 0 1000000000 4\n").out, first);
}

// Whether the probe is built with the package's own header rather than a real testlib.
bool package_header() {
    static const bool package = probe({}, "header\n").out == "package\n";
    return package;
}

struct OptionCase {
    std::vector<std::string> args;
    std::string key;
    std::string expected;  // the value line, or the failure message
};

void check_option(const OptionCase& c) {
    RunResult r = probe(c.args, "opt " + c.key + "\n");
    std::string context = ::testing::PrintToString(c.args) + " key " + c.key;
    if (c.expected.rfind("FAIL ", 0) == 0) {
        EXPECT_EQ(r.err, c.expected + "\n") << context;
        EXPECT_EQ(r.exit_code, 3) << context;
        EXPECT_EQ(r.out, "") << context;
    } else {
        EXPECT_EQ(r.out, c.expected + "\n") << context;
        EXPECT_TRUE(r.clean()) << context << ": " << r.err;
    }
}

TEST(Testlib, OptionForms) {
    const std::vector<OptionCase> cases = {
        {{"-q", "5", "-c", "10"}, "c", "10"},
        {{"-q=5", "--c=10"}, "q", "5"},
        {{"-q=5", "--c=10"}, "c", "10"},
        {{"-q5", "-c", "1e3"}, "q", "5"},
        {{"-q5", "-c", "1e3"}, "c", "1000"},
        {{"--fa", "-5"}, "fa", "-5"},                   // -5 is a value, not a key
        {{"-fa", "-2147483648"}, "fa", "-2147483648"},  // the smallest int
        {{"-q", "3", "-q", "7"}, "q", "7"},             // the later one wins
        {{"-q=1=2", "-x", "1"}, "q", "FAIL Opts: expected integer but '1=2' found"},
        {{"-q", "-c", "4"}, "c", "4"},  // -q takes no key as its value: it is "true"
        {{"-q", "-c", "4"}, "q", "FAIL Opts: expected typical exponential notation but 'true' found"},
        {{"-c", "4", "-q"}, "q", "FAIL Opts: expected typical exponential notation but 'true' found"},
        {{"5", "-q", "=7", "-7"}, "q", "FAIL Opts: expected integer but '=7' found"},
        {{"-q", "5"}, "c", "FAIL Opts: unknown key 'c'"},
        {{"q=5", "c=4"}, "q", "FAIL Opts: unknown key 'q'"},
        {{"-5", "-q", "2"}, "q", "2"},
        {{"-q="}, "q", "FAIL Opts: expected integer but '' found"},
        {{"-q", "2147483647"}, "q", "2147483647"},
        {{"-q", "2147483648"}, "q", "FAIL Opts: integer overflow: expected integer but '2147483648' found"},
        {{"-q", "99999999999"}, "q", "FAIL Opts: integer overflow: expected integer but '99999999999' found"},
        {{"-q", "3e9"}, "q", "FAIL Opts: integer overflow: expected integer but '3e9' found"},
        {{"-q", "0e99"}, "q", "0"},
    };
    for (const auto& c : cases) check_option(c);
}

// How a value text becomes an int: an optional exponent moves the point of a decimal mantissa.
TEST(Testlib, OptionValues) {
    const std::string integer = "FAIL Opts: expected integer but ";
    const std::string overflow = "FAIL Opts: integer overflow: expected integer but ";
    const std::string exponential = "FAIL Opts: expected typical exponential notation but ";
    const std::string number = "FAIL Opts: expected float number but ";
    const std::string long_digits(70, '7');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"007", "7"},
        {"-", "0"},
        {"+7", integer + "'+7' found"},
        {"--", integer + "'--' found"},
        {"1e3", "1000"},
        {"1E3", "1000"},
        {"1e+3", "1000"},
        {"1e-3", integer + "'1e-3' found"},
        {"10e-1", "1"},
        {"1e-0", "1"},
        {"25e-1", integer + "'25e-1' found"},
        {"2.5e1", "25"},
        {".5e1", "5"},
        {"0.5e1", "5"},
        {"+1e1", "10"},
        {"-1e+1", "-10"},
        {"1.e1", "10"},
        {"0.001e3", "1"},
        {"-50e-1", "-5"},
        {"-5e-1", integer + "'-5e-1' found"},
        {"1e", exponential + "'1e' found"},
        {"1ee1", exponential + "'1ee1' found"},
        {"true", exponential + "'true' found"},
        {"e1", number + "'' found"},
        {"1..2e1", number + "'1..2' found"},
        {"1e2.5", integer + "'2.5' found"},
        {"1e-+1", integer + "'-+1' found"},
        {"1e 2", integer + "' 2' found"},
        {"21474836470e-1", "2147483647"},
        {"2.147483648e9", overflow + "'2.147483648e9' found"},
        {"1e9", "1000000000"},
        {"1e10", overflow + "'1e10' found"},
        {"-2147483648e0", "-2147483648"},
        {"-2147483649", overflow + "'-2147483649' found"},
        {"2.5", integer + "'2.5' found"},
        {"3.", integer + "'3.' found"},
        {"0.0", integer + "'0.0' found"},
        {"0x3", integer + "'0x3' found"},
        {"12x", integer + "'12x' found"},
        {" 3", integer + "' 3' found"},
        // The exponent and the mantissa may have 20 characters at most.
        {"1e000000000000000000001", exponential + "'1e000000000000000000001' found"},
        {"1e+00000000000000000001", "10"},
        {"000000000000000000001e1", exponential + "'000000000000000000001e1' found"},
        {"+0000000000000000001e1", "10"},  // the mantissa's length counts its '+'
        {"+00000000000000000001e1", exponential + "'+00000000000000000001e1' found"},
        {"1e2147483648", "FAIL Opts: integer overflow: expected integer but '2147483648' found"},
        // A text longer than 64 characters is shown by its first 30 and last 31 characters.
        {std::string(64, 'x'), integer + "'" + std::string(64, 'x') + "' found"},
        {long_digits + "x",
         integer + "'" + long_digits.substr(0, 30) + "..." + long_digits.substr(0, 30) + "x' found"},
        {long_digits,
         overflow + "'" + long_digits.substr(0, 30) + "..." + long_digits.substr(0, 31) + "' found"},
    };
    for (const auto& [text, expected] : cases) check_option({{"-q", text}, "q", expected});
}

// The package's header moves the point by any int without writing the digits out (a real library
// may spell them out in memory, gigabytes for these).
TEST(Testlib, OptionValuesWithHugeExponents) {
    if (!package_header()) GTEST_SKIP() << "a real testlib";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0e2147483647", "0"},
        {"0.000e-2147483648", "0"},
        {"5e-2147483648", "FAIL Opts: expected integer but '5e-2147483648' found"},
        {"1e2147483647", "FAIL Opts: integer overflow: expected integer but '1e2147483647' found"},
    };
    for (const auto& [text, expected] : cases) check_option({{"-q", text}, "q", expected});
}

// A failure keeps what was written, adds "FAIL <message>" on standard error and exits with 3.
TEST(Testlib, FailurePath) {
    struct Row {
        std::string commands;
        int version;
        std::string out, err;
    };
    const std::string bad_version =
        "FAIL Random generator version is expected to be 0 or 1.\n"
        "FAIL Call register-function in the first line of the main (registerTestlibCmd or other similar)\n";
    const std::vector<Row> rows = {
        {"line 1 4\nensure 1 ok\nensure 0 check\nline 1 5\n", 1, "4\n", "FAIL check failed (0)\n"},
        {"next 0 9 1\nnext 5 4 1\nline 1 5\n", 1, "1\n",
         "FAIL random_t::next(long long n): n must be positive\n"},
        {"next 2147483647 -2147483648 1\n", 1, "", "FAIL random_t::next(long long n): n must be positive\n"},
        {"line 1 1\n", 2, "", bad_version},
        {"line 1 1\n", -1, "", bad_version},
    };
    for (const auto& row : rows) {
        RunResult r = probe({}, row.commands, row.version);
        EXPECT_EQ(r.out, row.out) << row.commands;
        EXPECT_EQ(r.err, row.err) << row.commands;
        EXPECT_EQ(r.exit_code, 3) << row.commands;
    }
}

// The package's header serves only version 1's random source and refuses version 0; a real testlib
// serves both.
TEST(Testlib, VersionZero) {
    RunResult r = probe({}, "line 1 1\n", 0);
    if (package_header()) {
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "FAIL Random generator version 0 is not supported by this header; use 1.\n");
        EXPECT_EQ(r.exit_code, 3);
    } else {
        EXPECT_EQ(r.out, "1\n");
        EXPECT_TRUE(r.clean()) << r.err;
    }
}

TEST(Testlib, PrintlnSeparatesByOneBlank) {
    RunResult r =
        probe({}, "line 1 -7\nline 2 1 2\nline 7 1 2 3 4 5 6 -9000000000\nvec 0\nvec 1 5\nvec 3 0 -1 2\n");
    EXPECT_EQ(r.out, "-7\n1 2\n1 2 3 4 5 6 -9000000000\n\n5\n0 -1 2\n");
    EXPECT_TRUE(r.clean()) << r.err;
}

// Every println flushes its line: output written before an abnormal end (no exit handlers, no
// flush of buffers) is all there.
TEST(Testlib, PrintlnFlushesEveryLine) {
    RunResult r = probe({}, "line 3 1 2 3\nvec 2 4 5\nvec 0\nline 1 6\nabort\nline 1 7\n");
    EXPECT_EQ(r.out, "1 2 3\n4 5\n\n6\n");
    EXPECT_EQ(r.signal, SIGABRT);
}

}  // namespace
