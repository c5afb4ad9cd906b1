#pragma once

// Boundary sweeps: on any input a program can read, even outside the guarantees of its problem, it
// must end in a defined way: an answer, its own refusal (a message on standard error, exit status 1),
// a specified assertion, or the library's allocation failure. Never a sanitizer report, another
// signal or exit status, a hang or endless output.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runner.h"

enum class Ending {
    Answer,      // exit 0, nothing on standard error
    Refusal,     // exit 1 with a message on standard error, no sanitizer report; for a generator, testlib's
                 // failure path (exit 3, "FAIL <message>")
    Assertion,   // a failed run-time assertion: its report, then SIGABRT
    Allocation,  // std::bad_alloc or std::length_error uncaught, or the sanitizer refusing a huge allocation
    Conversion,  // std::invalid_argument or std::out_of_range uncaught (a generator's key=value conversion)
    Fault,       // anything else
};

Ending classify(const RunResult& r);

// One value the sweep varies: its name (for messages) and the texts it takes, the first one the base.
struct SweepField {
    std::string name;
    std::vector<std::string> values;
};

// 0, 1, -1, the smallest and largest values of a signed read of `bits` bits and their neighbours
// inside the range, then the given extra values (stated limits and one past them).
std::vector<std::string> edges(int bits, const std::vector<long long>& extra = {});

// The given values first, then 0, 1, -1 and the smallest and largest values of a signed read of `bits`
// bits, then the extra texts: the values a size, type or position is compared with (their neighbours
// inside the range take the same branches).
std::vector<std::string> ends(std::vector<std::string> first, int bits,
                              const std::vector<std::string>& extra = {});

// A field through `base`, its value while the others vary, then edges(bits, extra) without the base again.
SweepField around(const std::string& name, const std::string& base, int bits,
                  const std::vector<long long>& extra = {});

// Every field through each of its values with the others at their base, then every two fields through
// all pairs of their values (others at base). One value per field in each input, without repeats.
std::vector<std::vector<std::string>> sweep_inputs(const std::vector<SweepField>& fields);

struct SweepLimits {
    bool assertions = false;   // the programs have assertions that may fail outside the guarantees
    bool conversions = false;  // a malformed key=value argument may end the run through its exception
    std::chrono::milliseconds timeout{30000};
    size_t max_output = 1 << 24;  // bytes
    size_t memory_mb = 2048;      // largest allocation allowed before it counts as an allocation failure
};

// Runs the program with the sweep's limits: nothing when it ended in a defined way, else what went wrong.
std::optional<std::string> sweep_fault(const std::string& program, const std::string& input,
                                       const SweepLimits& limits = {},
                                       const std::vector<std::string>& args = {});

// Renders one sweep input as a test; nothing skips that input (the caller says why in its test).
using SweepRender = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

// Runs every program on every sweep input; one failed expectation per faulty run, naming the fields.
void sweep(const std::vector<std::string>& programs, const std::vector<SweepField>& fields,
           const SweepRender& render, const SweepLimits& limits = {});

// Renders one sweep input as a generator's command-line arguments; nothing skips that input.
using SweepArgs = std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)>;

// Runs every generator with every sweep input as its arguments (standard input empty).
void sweep_generator(const std::vector<std::string>& programs, const std::vector<SweepField>& fields,
                     const SweepArgs& render, const SweepLimits& limits = {});
