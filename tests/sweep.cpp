/*
 * Classifies how a sanitized program run ended and drives boundary sweeps over it. sweep_inputs
 * builds the base input, each single-field variation and each pairwise variation, without repeats.
 * sweep and sweep_generator render those into standard input or arguments and run every program on
 * each through sweep_fault. sweep_fault runs the program under the limits, calls classify, and
 * returns a description only for endings the limits do not accept. expect_defined turns that
 * description into one gtest failure naming the field values.
 */
#include "sweep.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <set>

namespace {

// The largest value of a signed read of `bits` bits.
long long largest(int bits) {
    // For bits 8 this gives (1 << 7) - 1 = 127; at 64 bits the shift would not fit in long long,
    // so LLONG_MAX is returned directly.
    return bits >= 64 ? LLONG_MAX : (1LL << (bits - 1)) - 1;
}

bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool sanitizer_report(const std::string& err) {
    // Any one of these markers anywhere in standard error counts as a report.
    return has(err, "runtime error:") || has(err, "Sanitizer") || has(err, "SUMMARY:");
}

bool allocation_refused(const RunResult& r) {
    // An uncaught exception reaches std::terminate, which prints this message before aborting with
    // SIGABRT.
    if (r.signal == SIGABRT &&
        (has(r.err, "terminate called after throwing an instance of 'std::bad_alloc'") ||
         has(r.err, "terminate called after throwing an instance of 'std::length_error'")))
        return true;
    // AddressSanitizer ends a too-big allocation with its own report and exit status 1.
    return r.exit_code == 1 &&
           (has(r.err, "allocation-size-too-big") || has(r.err, "requested allocation size") ||
            has(r.err, "allocator is out of memory"));
}

bool conversion_failed(const RunResult& r) {
    return r.signal == SIGABRT &&
           (has(r.err, "terminate called after throwing an instance of 'std::invalid_argument'") ||
            has(r.err, "terminate called after throwing an instance of 'std::out_of_range'"));
}

// One failed expectation per faulty run, naming the sweep's values.
void expect_defined(const std::string& program, const std::vector<SweepField>& fields,
                    const std::vector<std::string>& values, const std::string& input,
                    const std::vector<std::string>& args, const SweepLimits& limits) {
    if (auto fault = sweep_fault(program, input, limits, args)) {
        std::string named;
        // values is indexed like fields, since sweep_inputs yields one value per field in field
        // order.
        for (size_t i = 0; i < fields.size(); i++) named += " " + fields[i].name + "=" + values[i];
        ADD_FAILURE() << "fields:" << named << "\n" << *fault;
    }
}

}  // namespace

Ending classify(const RunResult& r) {
    // Order matters: allocation and conversion are tested before the sanitizer markers, so
    // AddressSanitizer's allocation-size-too-big report, which contains "SUMMARY:", counts as
    // Allocation rather than Fault; assertions are tested before the generic signal rule.
    if (r.timed_out || r.output_cut) return Ending::Fault;
    if (allocation_refused(r)) return Ending::Allocation;
    if (conversion_failed(r)) return Ending::Conversion;
    if (sanitizer_report(r.err)) return Ending::Fault;
    if (r.signal == SIGABRT && has(r.err, "Assertion `") && has(r.err, "' failed.")) return Ending::Assertion;
    if (r.signal != 0) return Ending::Fault;
    // Any text on standard error at exit 0 makes the run a Fault.
    if (r.exit_code == 0 && r.err.empty()) return Ending::Answer;
    // A refusal needs a non-empty message ending in a newline; exit 1 with "bad n" and no newline
    // is a Fault.
    if (r.exit_code == 1 && !r.err.empty() && r.err.back() == '\n') return Ending::Refusal;
    // rfind at position 0 tests only whether the text starts with "FAIL ".
    if (r.exit_code == 3 && r.err.rfind("FAIL ", 0) == 0 && r.err.back() == '\n') return Ending::Refusal;
    return Ending::Fault;
}

std::vector<std::string> edges(int bits, const std::vector<long long>& extra) {
    // For bits 32 this gives 0, 1, -1, -2147483648, -2147483647, 2147483646, 2147483647, then the
    // extras; duplicates are kept here.
    const long long max = largest(bits), min = -max - 1;
    std::vector<long long> values = {0, 1, -1, min, min + 1, max - 1, max};
    values.insert(values.end(), extra.begin(), extra.end());
    std::vector<std::string> texts;
    for (long long v : values) texts.push_back(std::to_string(v));
    return texts;
}

std::vector<std::string> ends(std::vector<std::string> first, int bits,
                              const std::vector<std::string>& extra) {
    const long long max = largest(bits);
    // Unlike edges, the neighbours min + 1 and max - 1 are not added.
    for (long long v : {0LL, 1LL, -1LL, -max - 1, max}) first.push_back(std::to_string(v));
    first.insert(first.end(), extra.begin(), extra.end());
    return first;
}

SweepField around(const std::string& name, const std::string& base, int bits,
                  const std::vector<long long>& extra) {
    SweepField field{name, {base}};
    // Only edge texts equal to base are skipped, so base appears once, while other repeats among
    // the edges stay.
    for (const auto& v : edges(bits, extra))
        if (v != base) field.values.push_back(v);
    return field;
}

std::vector<std::vector<std::string>> sweep_inputs(const std::vector<SweepField>& fields) {
    std::vector<std::string> base;
    // at(0) throws std::out_of_range when a field has no values.
    for (const auto& f : fields) base.push_back(f.values.at(0));
    std::set<std::vector<std::string>> seen;
    std::vector<std::vector<std::string>> inputs;
    auto add = [&](const std::vector<std::string>& input) {
        // The set only filters repeats; inputs keeps the order of first appearance.
        if (seen.insert(input).second) inputs.push_back(input);
    };
    // With fields {a, x} and {b, y}, the inputs are [a, b], [x, b], [a, y], [x, y]; every other
    // candidate is a repeat.
    add(base);
    for (size_t i = 0; i < fields.size(); i++)
        for (const auto& v : fields[i].values) {
            auto input = base;
            input[i] = v;
            add(input);
        }
    for (size_t i = 0; i < fields.size(); i++)
        for (size_t j = i + 1; j < fields.size(); j++)
            for (const auto& u : fields[i].values)
                for (const auto& v : fields[j].values) {
                    auto input = base;
                    input[i] = u;
                    input[j] = v;
                    add(input);
                }
    return inputs;
}

std::optional<std::string> sweep_fault(const std::string& program, const std::string& input,
                                       const SweepLimits& limits, const std::vector<std::string>& args) {
    RunOptions options;
    options.args = args;
    options.timeout = limits.timeout;
    options.max_output = limits.max_output;
    options.memory_mb = limits.memory_mb;
    options.leak_check = false;  // the sweep looks for undefined behaviour, not leaks at exit
    RunResult r = run(program, input, options);
    Ending ending = classify(r);
    // Answer, Refusal and Allocation always pass; Assertion and Conversion pass only when the
    // limits allow them.
    if (ending == Ending::Fault || (ending == Ending::Assertion && !limits.assertions) ||
        (ending == Ending::Conversion && !limits.conversions)) {
        std::string shown_args;
        for (const auto& a : args) shown_args += " " + a;
        return program + shown_args + ": " + describe(r) + "\n" + show_input(input);
    }
    return std::nullopt;
}

void sweep(const std::vector<std::string>& programs, const std::vector<SweepField>& fields,
           const SweepRender& render, const SweepLimits& limits) {
    // A render returning nothing skips that input for all programs.
    for (const auto& values : sweep_inputs(fields))
        if (std::optional<std::string> input = render(values))
            for (const auto& program : programs) expect_defined(program, fields, values, *input, {}, limits);
}

void sweep_generator(const std::vector<std::string>& programs, const std::vector<SweepField>& fields,
                     const SweepArgs& render, const SweepLimits& limits) {
    // Generators get their input only through arguments, with standard input empty.
    for (const auto& values : sweep_inputs(fields))
        if (std::optional<std::vector<std::string>> args = render(values))
            for (const auto& program : programs) expect_defined(program, fields, values, "", *args, limits);
}
