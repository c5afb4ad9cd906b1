// Large tests for lowrun: n, then the values on one line.
//   random N SEED [LO HI]   uniform values in [LO, HI] (default: the whole int range)
//   decreasing N            N-1, N-2, ..., 0: one run over everything, n^2/2 work for a scan from every
//   position trap N                  a high start, a descent to a second peak, then a longer run: a pruned
//   scan still
//                           walks most of the descent from every position of it
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s random N SEED [LO HI] | decreasing N | trap N\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const int n = std::atoi(argv[2]);
    std::vector<int> a(n);
    if (kind == "random") {
        std::mt19937 gen(argc > 3 ? std::atoi(argv[3]) : 1);
        long long lo = argc > 5 ? std::atoll(argv[4]) : INT_MIN,
                  hi = argc > 5 ? std::atoll(argv[5]) : INT_MAX;
        std::uniform_int_distribution<long long> value(lo, hi);
        for (int& x : a) x = static_cast<int>(value(gen));
    } else if (kind == "decreasing") {
        for (int i = 0; i < n; i++) a[i] = n - 1 - i;
    } else if (kind == "trap") {
        const int h = n / 3, peak = 1000000000;
        for (int i = 0; i < n; i++) a[i] = 0;
        if (n > 0) a[0] = peak;
        for (int i = 1; i < h && i < n; i++) a[i] = 500000000 - i;
        if (h < n) a[h] = peak;
        if (h + 1 < n) a[h + 1] = peak + 1;
    } else {
        std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
        return 2;
    }
    std::string out = std::to_string(n) + "\n";
    out.reserve(out.size() + 12 * static_cast<size_t>(n) + 1);
    char buf[16];
    for (int i = 0; i < n; i++) {
        if (i) out += ' ';
        out.append(buf, std::to_chars(buf, buf + sizeof buf, a[i]).ptr);
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
