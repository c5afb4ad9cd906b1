#include <iostream>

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
    int x = 0;
    cin >> m >> b >> c >> x;
    long long best = 0, cost = 0;
    for (int k = 1; k <= x; k++) {
        long long v = b * pairs(x, k) - cost;
        if (v > best) best = v;
        cost += c;
    }
    cout << best << endl;
    return 0;
}
