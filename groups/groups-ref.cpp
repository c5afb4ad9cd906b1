#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

// The per-k sums stay below the sum of all pairs, which reaches 2^63 only with tables or work far
// beyond a real run; past that they wrap in two's complement instead of overflowing.
long long wrap_add(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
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
    cin >> m >> b >> c;
    if (m < 0) refuse("m", "non-negative", m);
    vector<int> a(m, 0);
    int M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] < 0) refuse("count", "non-negative", a[i]);
        if (a[i] >= M) M = a[i];
    }
    // V1[k]: pairs(x, k) summed over the counts x >= k; V2[j]: all pairs of the counts equal to j.
    vector<long long> V1(M + 1LL, 0), V2(M + 1LL, 0);
    for (int x : a) {
        for (long long k = 1; k <= x; k++) V1[k] = wrap_add(V1[k], pairs(x, k));
        V2[x] = wrap_add(V2[x], pairs(x, x));
    }
    // Gain times pairs and the running cost can leave 64 bits even when the best value does not:
    // the values are compared exactly in 128 bits.
    __int128 best = 0, cost = 0;
    long long P = 0;
    for (long long k = 1; k <= M; k++) {
        long long S = wrap_add(P, V1[k]);  // counts below k are split completely
        __int128 v = static_cast<__int128>(b) * S - cost;
        if (v > best) best = v;
        P = wrap_add(P, V2[k]);
        cost += c;
    }
    // A best value beyond 64 bits is written as its low 64 bits, in two's complement.
    cout << static_cast<long long>(best) << endl;
    return 0;
}
