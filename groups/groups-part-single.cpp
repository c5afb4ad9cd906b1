#include <cstdlib>
#include <iostream>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

// Separated pairs when x items are split into k groups whose sizes differ by at most one.
long long pairs(long long x, long long k) {
    if (x == 0 || k == 0) return 0;
    long long q = x / k, r = x % k;
    long long d = (q + 1) * r;  // items in the r larger groups
    long long e = d - q - 1;    // items of the other larger groups, seen from one of them
    long long g = q * (k - r);  // items in the k - r smaller groups
    return g * (g - q) / 2 + g * d + d * e / 2;
}

int main() {
    int m = 0;
    long long b = 0, c = 0;
    int x = 0;
    // A test with m = 0 holds no count: the read fails and leaves x at 0, which gives 0, the answer
    // for no counts at all.
    cin >> m >> b >> c >> x;
    if (m < 0) refuse("m", "non-negative", m);
    if (x < 0) refuse("count", "non-negative", x);
    // Gain times pairs and the running cost can leave 64 bits even when the best value does not:
    // the values are compared exactly in 128 bits.
    __int128 best = 0, cost = 0;
    for (long long k = 1; k <= x; k++) {
        __int128 v = static_cast<__int128>(b) * pairs(x, k) - cost;
        if (v > best) best = v;
        cost += c;
    }
    // A best value beyond 64 bits is written as its low 64 bits, in two's complement.
    cout << static_cast<long long>(best) << endl;
    return 0;
}
