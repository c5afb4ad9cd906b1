// Large tests of problem 4.
//     bench-make-groups M SUM BIG B C SEED
// M counts summing to SUM, spread around SUM / M (each within [0, 2 * SUM / M]); when BIG > 0 the first
// count is BIG and the others share the rest. Gain B, cost C.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s M SUM BIG B C SEED\n", argv[0]);
        return 1;
    }
    long long m = std::atoll(argv[1]), sum = std::atoll(argv[2]), big = std::atoll(argv[3]);
    long long b = std::atoll(argv[4]), c = std::atoll(argv[5]);
    std::mt19937_64 rng(std::atoll(argv[6]));
    std::vector<long long> a(m, 0);
    long long first = big > 0 ? 1 : 0, rest = sum - (big > 0 ? big : 0);
    if (big > 0) a[0] = big;
    long long n = m - first;
    if (n > 0) {
        long long cap = 2 * (rest / n) + 1, total = 0;
        for (long long i = first; i < m; i++) total += a[i] = rng() % (cap + 1);
        while (total != rest) {  // nudge random counts until the sum is exact
            long long i = first + rng() % n;
            if (total < rest && a[i] < cap) a[i]++, total++;
            if (total > rest && a[i] > 0) a[i]--, total--;
        }
    }
    std::printf("%lld %lld %lld\n", m, b, c);
    for (long long i = 0; i < m; i++) std::printf("%lld%c", a[i], i + 1 < m ? ' ' : '\n');
    return 0;
}
