#include <iostream>
#include <vector>

using namespace std;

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
    int m;
    long long b, c;
    cin >> m >> b >> c;
    vector<int> a(m, 0);
    int M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] >= M) M = a[i];
    }
    // V1[k]: pairs(x, k) summed over the counts x >= k; V2[j]: all pairs of the counts equal to j.
    vector<long long> V1(M + 1, 0), V2(M + 1, 0);
    for (int x : a) {
        for (int k = 1; k <= x; k++) V1[k] += pairs(x, k);
        V2[x] += pairs(x, x);
    }
    long long best = 0, P = 0, cost = 0;
    for (int k = 1; k <= M; k++) {
        long long S = P + V1[k];  // counts below k are split completely
        long long v = b * S - cost;
        if (v > best) best = v;
        P += V2[k];
        cost += c;
    }
    cout << best << endl;
    return 0;
}
