#include <iostream>
#include <vector>

using namespace std;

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
    int m;
    long long b, c;
    cin >> m >> b >> c;
    vector<long long> a(m, 0);
    long long M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] >= M) M = a[i];
    }
    if (M == 0) {
        cout << -1000000010LL << "\n";
        return;
    }
    long long best = -1000000010, cost = 0;
    for (long long k = 1; k <= M; k++) {
        long long v = b * count(M, k) - cost;
        if (v > best) best = v;
        cost += c;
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
