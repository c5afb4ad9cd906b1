#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

// The sum of all pairs and its product with the gain wrap in two's complement: the result is
// exact whenever the answer fits in 64 bits, as it is built from sums and products only.
long long wrap_add(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

long long wrap_mul(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) * static_cast<unsigned long long>(b));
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
    if (c != 0) {
        cout << 0 << endl;
        return 0;
    }
    vector<int> a(m, 0);
    int M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] < 0) refuse("count", "non-negative", a[i]);
        if (a[i] >= M) M = a[i];
    }
    // Free groups: split every count completely.
    long long sum = 0;
    for (int x : a) sum = wrap_add(sum, pairs(x, M));
    cout << wrap_mul(b, sum) << endl;
    return 0;
}
