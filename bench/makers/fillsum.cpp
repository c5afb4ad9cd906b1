// Bench test maker for problem 2: bench-make-fillsum N Q C SEED
// Two arrays of N entries drawn in order from [0, C] with about a third unknown, and Q point assignments
// that keep no two unknown entries side by side. Most assigned values lie between the entry's known
// neighbours, so most answers are non-zero; a few do not, and make an array lose its completions for a while.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937_64 rng;
std::string out;

long long uniform(long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}

bool coin(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

void put(long long v, char end) {
    out += std::to_string(v);
    out += end;
}

std::vector<long long> make_array(int n, long long c) {
    std::vector<long long> v(n);
    for (auto& x : v) x = uniform(0, c);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < n; i++)
        if (coin(0.35) && (i == 0 || v[i - 1] != -1)) v[i] = -1;
    return v;
}

// The nearest known value on one side of position i, or the virtual end.
long long nearest(const std::vector<long long>& v, int i, int step, long long end) {
    for (int j = i + step; j >= 0 && j < (int)v.size(); j += step)
        if (v[j] != -1) return v[j];
    return end;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s N Q C SEED\n", argv[0]);
        return 2;
    }
    int n = std::atoi(argv[1]), q = std::atoi(argv[2]);
    long long c = std::atoll(argv[3]);
    rng.seed(std::strtoull(argv[4], nullptr, 10));

    std::vector<long long> arrays[2] = {make_array(n, c), make_array(n, c)};
    put(n, ' ');
    put(c, ' ');
    put(q, '\n');
    for (const auto& v : arrays)
        for (int i = 0; i < n; i++) put(v[i], i + 1 == n ? '\n' : ' ');
    int broken_t = 0, broken_i = 0;  // an entry put out of order, set right again by the next query
    for (int k = 0; k < q; k++) {
        int t = coin(0.5) ? 1 : 2;
        int i = uniform(0, n - 1);
        if (broken_t) t = broken_t, i = broken_i;
        auto& v = arrays[t - 1];
        bool may_unknown = (i == 0 || v[i - 1] != -1) && (i + 1 == n || v[i + 1] != -1);
        long long lo = nearest(v, i, -1, 0), hi = nearest(v, i, 1, c);
        long long x;
        if (may_unknown && coin(0.35)) {
            x = -1;
        } else if (broken_t || !coin(0.01)) {
            x = uniform(lo, hi);
        } else {
            x = uniform(0, c);
        }
        broken_t = x != -1 && (x < lo || x > hi) ? t : 0;
        broken_i = i;
        v[i] = x;
        put(t, ' ');
        put(i + 1, ' ');
        put(x, '\n');
        if (out.size() > (1 << 20)) std::fwrite(out.data(), 1, out.size(), stdout), out.clear();
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
