// The package's own testlib: the part of the contest library "testlib.h" that the generators use
// (registerGen, rnd.next(from, to), opt<int>, ensuref, println), with the same random source, option
// syntax and failure path, so that a generator writes the same bytes with this header or with the
// real library (the CMake option PACKAGE_TESTLIB_DIR selects the header).
#ifndef PACKAGE_TESTLIB_H
#define PACKAGE_TESTLIB_H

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

// An optional '-', decimal digits, then optionally 'e' or 'E' and a decimal exponent (1e3 is 1000).
inline int to_int(const std::string& text) {
    auto expected = [&] { fail("Opts: expected integer but '" + text + "' found"); };
    const long long bound = -static_cast<long long>(INT_MIN);  // magnitude checked against INT_MAX below
    size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) i++;
    // Reads digits into value, which saturates just above cap.
    auto digits = [&](long long& value, long long cap) {
        size_t start = i;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); i++)
            value = value > cap ? value : value * 10 + (text[i] - '0');
        if (i == start) expected();
    };
    long long magnitude = 0, exponent = 0;
    digits(magnitude, bound);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        digits(exponent, 20);
        for (long long k = 0; k < exponent && magnitude != 0 && magnitude <= bound; k++) magnitude *= 10;
    }
    if (i != text.size()) expected();
    if (magnitude > (negative ? bound : INT_MAX))
        fail("Opts: integer overflow: expected integer but '" + text + "' found");
    return static_cast<int>(negative ? -magnitude : magnitude);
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
    if (version != 0 && version != 1)
        testlib_detail::fail("Random generator version is expected to be 0 or 1.");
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
