#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

// The table sums reach 2^63 only after far more pair counts than a real run makes; past that they
// wrap in two's complement instead of overflowing.
long long wrap_add(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

long long C2(long long x) {
    return x * (x - 1) / 2;
}

// Separated pairs of x items in k even groups: pairs of groups, each pair contributing the product
// of the two group sizes.
long long count(long long x, long long k) {
    long long q = x / k, r = x % k;
    return C2(k - r) * q * q + C2(r) * (q + 1) * (q + 1) + ((k - r) * q) * (r * (q + 1));
}

void solve() {
    int m = 0;
    long long b = 0, c = 0;
    cin >> m >> b >> c;
    if (m < 0) refuse("m", "non-negative", m);
    vector<long long> a(m, 0);
    long long M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] < 0) refuse("count", "non-negative", a[i]);
        if (a[i] > 200009) refuse("count", "at most 200009 (the size of the table)", a[i]);
        if (a[i] >= M) M = a[i];
    }
    vector<long long> D(200010, 0);
    for (long long x : a)
        for (long long k = 1; k <= M; k++) D[k] = wrap_add(D[k], count(x, k));
    // The cost reaches 200008 * c whatever the counts are: values are compared exactly in 128 bits.
    __int128 best = -1000000010, cost = 0;
    for (int k = 1; k <= 200009; k++) {
        __int128 v = static_cast<__int128>(b) * D[k] - cost;
        if (v > best) best = v;
        cost += c;
    }
    // A best value beyond 64 bits is written as its low 64 bits, in two's complement.
    cout << static_cast<long long>(best) << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
