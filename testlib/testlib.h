// The package's own testlib: the part of the contest library "testlib.h" that the generators use
// (registerGen, rnd.next(from, to), opt<int>, ensuref, println), with the same random source, option
// syntax, option value conversion and failure path, so that a generator writes the same bytes with this
// header or with the real library (the CMake option PACKAGE_TESTLIB_DIR selects the header).
#ifndef PACKAGE_TESTLIB_H
#define PACKAGE_TESTLIB_H

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace testlib_detail {

// Ends the run: "FAIL <message>" on standard error, exit status 3. Standard output keeps what was
// written before.
[[noreturn]] inline void fail(const std::string& message) {
    std::cout.flush();
    std::fprintf(stderr, "FAIL %s\n", message.c_str());
    std::fflush(stderr);
    std::exit(3);
}

// Options from the command line: key -> value text; a later option with the same key replaces it.
inline std::map<std::string, std::string> opts;

// "-x..." or "--x..." with x a letter.
inline bool is_key(const std::string& s) {
    auto letter = [&](size_t i) { return i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])); };
    return s.size() >= 2 && s[0] == '-' && (letter(1) || (s[1] == '-' && letter(2)));
}

// -key=value, -key value (when the next argument is no key), -k5, or a bare -key meaning "true".
inline void parse_opts(int argc, char* argv[]) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (!is_key(arg)) continue;
        std::string key = arg.substr(arg[1] == '-' ? 2 : 1);
        std::string value;
        size_t eq = key.find('=');
        if (eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (i + 1 < argc && !is_key(argv[i + 1])) {
            value = argv[++i];
        } else if (key.size() > 1 && std::isdigit(static_cast<unsigned char>(key[1]))) {
            value = key.substr(1);
            key = key.substr(0, 1);
        } else {
            value = "true";
        }
        opts[key] = value;
    }
}

// A text named in a failure message; a long one is cut to its first 30 and last 31 characters.
inline std::string shown(const std::string& text) {
    if (text.size() <= 64) return "'" + text + "'";
    return "'" + text.substr(0, 30) + "..." + text.substr(text.size() - 31) + "'";
}

[[noreturn]] inline void fail_opts(const std::string& what, const std::string& text) {
    fail("Opts: " + what + " but " + shown(text) + " found");
}

// An optional '-' and decimal digits (a lone '-' is 0), within the int range. Failures name `named`.
inline int integer_text(const std::string& text, const std::string& named) {
    if (text.empty()) fail_opts("expected integer", named);
    const bool negative = text[0] == '-';
    long long magnitude = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); i++) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) fail_opts("expected integer", named);
        // Saturates once past the int range, so any number of digits is read without overflow.
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (magnitude > (negative ? -static_cast<long long>(INT_MIN) : INT_MAX))
        fail_opts("integer overflow: expected integer", named);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// The digits of a mantissa with their point moved `shift` places: the integer part as text without
// leading zeros, and whether a non-zero fraction is left. The digits are never written out in full, so
// a large shift costs no memory; an integer part of more than 11 digits is out of the int range anyway.
inline std::string shifted_integer(const std::string& digits, long long point, long long shift,
                                   bool& fraction) {
    const long long size = static_cast<long long>(digits.size());
    const long long at = point + shift;  // the point's new place among the digits
    fraction = false;
    for (long long i = std::max(at, 0LL); i < size; i++) fraction = fraction || digits[i] != '0';
    std::string whole = digits.substr(0, static_cast<size_t>(std::clamp(at, 0LL, size)));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) return "0";
    const long long zeros = std::max(at - size, 0LL);
    if (static_cast<long long>(whole.size()) + zeros > 11) return std::string(12, '9');
    return whole + std::string(static_cast<size_t>(zeros), '0');
}

// An option value as an int: an optional exponent part ("1e3", "2.5e1", "-50e-1") moves the point of
// a decimal mantissa; what is left must be an integer within the int range.
inline int to_int(const std::string& s) {
    const size_t letters = std::count(s.begin(), s.end(), 'e') + std::count(s.begin(), s.end(), 'E');
    if (letters == 0) return integer_text(s, s);
    if (letters > 1) fail_opts("expected typical exponential notation", s);
    const size_t e = s.find_first_of("eE");
    std::string exponent = s.substr(e + 1);
    if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
    if (exponent.empty() || exponent.size() > 20) fail_opts("expected typical exponential notation", s);
    const int shift = integer_text(exponent, exponent);
    std::string mantissa = s.substr(0, e);
    if (mantissa.size() > 20) fail_opts("expected typical exponential notation", s);
    if (!mantissa.empty() && mantissa[0] == '+') mantissa.erase(0, 1);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    std::string digits = mantissa.substr(negative ? 1 : 0);
    const size_t point = digits.find('.');
    if (point != std::string::npos) digits.erase(point, 1);
    const bool well_formed = !mantissa.empty() && digits.find('.') == std::string::npos &&
                             std::all_of(digits.begin(), digits.end(),
                                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!well_formed) fail_opts("expected float number", mantissa);
    bool fraction;
    std::string whole =
        shifted_integer(digits, point == std::string::npos ? digits.size() : point, shift, fraction);
    if (fraction) fail_opts("expected integer", s);
    return integer_text((negative ? "-" : "") + whole, s);
}

}  // namespace testlib_detail

#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
inline void
ensuref(bool cond, const char* format, ...) {
    if (cond) return;
    va_list ap, copy;
    va_start(ap, format);
    va_copy(copy, ap);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(size > 0 ? size : 0, '\0');
    if (size > 0) std::vsnprintf(message.data(), message.size() + 1, format, ap);
    va_end(ap);
    testlib_detail::fail(message);
}

// The random source of generator version 1: a 48-bit linear congruential sequence.
class random_t {
   public:
    void setSeed(unsigned long long value) { seed = value & mask; }

    // A uniform integer in [from, to], both ends included.
    int next(int from, int to) {
        long long n = static_cast<long long>(to) - from + 1;
        if (n <= 0) testlib_detail::fail("random_t::next(long long n): n must be positive");
        const long long limit = LLONG_MAX / n * n;
        long long draw;
        do draw = next63();
        while (draw >= limit);
        return static_cast<int>(draw % n + from);
    }

   private:
    static constexpr unsigned long long multiplier = 25214903917ULL;
    static constexpr unsigned long long mask = (1ULL << 48) - 1;

    unsigned long long seed = 0;

    unsigned long long bits(int k) {
        seed = (seed * multiplier + 11) & mask;
        return seed >> (48 - k);
    }

    long long next63() {
        unsigned long long left = bits(31) << 32;
        unsigned long long right = bits(32);
        return static_cast<long long>(left ^ right);
    }
};

inline random_t rnd;

// Seeds rnd from every byte of every argument, in order, and reads the options.
inline void registerGen(int argc, char* argv[], int version) {
    if (version != 0 && version != 1) {
        // The library reports this on two lines, each a failure line of its own.
        std::fprintf(stderr, "FAIL Random generator version is expected to be 0 or 1.\n");
        testlib_detail::fail(
            "Call register-function in the first line of the main (registerTestlibCmd or other similar)");
    }
    if (version == 0)
        testlib_detail::fail("Random generator version 0 is not supported by this header; use 1.");
    unsigned long long seed = 3905348978240129619ULL;
    for (int i = 1; i < argc; i++) {
        for (const char* p = argv[i]; *p; p++) {
            // A byte above 127 counts as a negative char widened to 32 bits, whatever char's signedness.
            unsigned int ch = static_cast<unsigned int>(static_cast<signed char>(*p));
            seed = seed * 25214903917ULL + ch + 11;
        }
        seed += 25214903917ULL / 11;
    }
    rnd.setSeed(seed);
    testlib_detail::parse_opts(argc, argv);
}

template <typename T>
T opt(const std::string& key);

template <>
inline int opt<int>(const std::string& key) {
    auto it = testlib_detail::opts.find(key);
    if (it == testlib_detail::opts.end()) testlib_detail::fail("Opts: unknown key '" + key + "'");
    return testlib_detail::to_int(it->second);
}

// One to seven values, separated by one blank, then endl.
template <typename T, typename... Rest>
void println(const T& first, const Rest&... rest) {
    static_assert(sizeof...(Rest) < 7, "println takes one to seven values");
    std::cout << first;
    ((std::cout << ' ' << rest), ...);
    std::cout << std::endl;
}

// The elements of a vector, separated by one blank, then endl (an empty vector gives an empty line).
template <typename T>
void println(const std::vector<T>& values) {
    for (size_t i = 0; i < values.size(); i++) {
        if (i > 0) std::cout << ' ';
        std::cout << values[i];
    }
    std::cout << std::endl;
}

#endif
