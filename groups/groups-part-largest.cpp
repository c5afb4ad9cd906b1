#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

// Unsigned, so that the pair count of a count beyond 32 bits (outside the test format) wraps in
// two's complement instead of overflowing; below that it is exact.
unsigned long long C2(unsigned long long x) {
    return x * (x - 1) / 2;
}

// Separated pairs of x items in k even groups: pairs of groups, each pair contributing the product
// of the two group sizes.
long long count(long long x, long long k) {
    unsigned long long q = x / k, r = x % k, u = k - r;  // u groups of q items, r groups of q + 1
    return C2(u) * q * q + C2(r) * (q + 1) * (q + 1) + (u * q) * (r * (q + 1));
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
        if (a[i] >= M) M = a[i];
    }
    if (M == 0) {
        cout << -1000000010LL << "\n";
        return;
    }
    // Gain times pairs and the running cost can leave 64 bits even when the best value does not:
    // the values are compared exactly in 128 bits.
    __int128 best = -1000000010, cost = 0;
    for (long long k = 1; k <= M; k++) {
        __int128 v = static_cast<__int128>(b) * count(M, k) - cost;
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
