#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Outcome of one run of a built deliverable.
struct RunResult {
    std::string out;          // standard output, exact bytes
    std::string err;          // standard error, exact bytes
    int exit_code = -1;       // exit status, or -1 when the process was killed by a signal
    int signal = 0;           // the terminating signal, or 0
    bool timed_out = false;   // killed by the runner after the timeout
    bool output_cut = false;  // killed by the runner once standard output passed max_output bytes

    bool clean() const { return exit_code == 0 && signal == 0 && !timed_out && !output_cut && err.empty(); }
};

struct RunOptions {
    std::vector<std::string> args;  // command-line arguments after the program name
    // NAME=value entries added to the inherited environment, in place of those of the same name.
    std::vector<std::string> env;
    std::chrono::milliseconds timeout{60000};
    size_t max_output = 0;  // bytes of standard output after which the program is killed; 0: no limit
    // Largest allocation the program may make, in MiB; 0: no limit. The plain build caps the address
    // space; under AddressSanitizer, whose shadow memory needs a huge address space, the sanitizer's
    // own allocation limit is used instead.
    size_t memory_mb = 0;
    // Under AddressSanitizer: whether the leak check runs at exit (it doubles a short run's cost).
    bool leak_check = true;
};

// Full path of a built executable: a deliverable in the build's bin directory, or a test helper.
std::string bin_path(const std::string& program);

// Runs a built executable with the given standard input.
RunResult run(const std::string& program, const std::string& input, const RunOptions& options = {});

// The exit status, signal, timeout and standard error of a run, for failure messages.
std::string describe(const RunResult& r);

// Runs a deliverable that must finish cleanly (exit 0, nothing on standard error) and returns its output.
// A failed expectation names the program and shows the input.
std::string run_ok(const std::string& program, const std::string& input);

// One row of a table: the program, its standard input and the exact expected standard output.
struct Case {
    std::string program;
    std::string input;
    std::string expected;
};

// Checks every row: exact output bytes, exit status 0 and empty standard error.
void check_cases(const std::vector<Case>& cases);

// Runs a program that may not end by itself (one expected to refuse its input, say): killed after
// 20 s or 1 MiB of output.
RunResult run_bounded(const std::string& program, const std::string& input);

// Checks a run that the program must refuse: exactly `out` on standard output (the answer lines due
// before the refused value), the message line on standard error, exit status 1.
void check_refusal(const std::string& program, const std::string& input, const std::string& message,
                   const std::string& out = "");

// An input the programs must refuse: the answer lines they write first, and their message line.
struct Refusal {
    std::string input, out, message;
};

// check_refusal for every program on every row.
void check_refusals(const std::vector<std::string>& programs, const std::vector<Refusal>& rows);

// Runs every program on the same input. Returns nothing when all finish cleanly with identical
// output; otherwise a report of the first difference (against the first program) with the input.
std::optional<std::string> first_difference(const std::vector<std::string>& programs,
                                            const std::string& input);

// Where two outputs first differ: the line number and that line of each, e.g. `line 3: "7" vs "8"`.
std::string output_difference(const std::string& a, const std::string& b);

// The programs (or values) of a list, then those of a second one.
std::vector<std::string> with(std::vector<std::string> programs, const std::vector<std::string>& more);

// Each value as a decimal on its own line, as the query problems print their answers.
std::string answer_lines(const std::vector<long long>& values);

// Shows a test input in a failure message, cut to a readable length.
std::string show_input(const std::string& input);

// Number of rounds for a randomised test: all of them in the optimised build, a fifth (at least one)
// under the sanitizers, where every process start costs several times more.
int scaled(int rounds);
