#include <iostream>
#include <vector>

using namespace std;

// The running cost reaches 199 * c whatever the counts are: it and the values built from it wrap in
// two's complement instead of overflowing.
long long wrap_add(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

long long wrap_sub(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b));
}

long long C2(long long x) {
    return x * (x - 1) / 2;
}

// Separated pairs of x items in k even groups; more groups than items split the count completely.
long long count(long long x, long long k) {
    if (x == 0) return 0;
    if (x <= k) k = x;
    long long q = x / k, r = x % k;
    return C2(k - r) * q * q + C2(r) * (q + 1) * (q + 1) + ((k - r) * q) * (r * (q + 1));
}

void solve() {
    int m;
    long long b, c;
    cin >> m >> b >> c;
    vector<long long> a(m, 0);
    for (int i = 0; i < m; i++) cin >> a[i];
    vector<long long> D(200, 0);
    for (long long x : a)
        for (int k = 1; k <= 199; k++) D[k] += b * count(x, k);
    long long best = -1000000010, cost = 0;
    for (int k = 1; k <= 199; k++) {
        long long v = wrap_sub(D[k], cost);
        if (v > best) best = v;
        cost = wrap_add(cost, c);
    }
    cout << best << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
