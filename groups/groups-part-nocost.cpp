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
    if (c != 0) {
        cout << 0 << endl;
        return 0;
    }
    vector<int> a(m, 0);
    int M = 0;
    for (int i = 0; i < m; i++) {
        cin >> a[i];
        if (a[i] >= M) M = a[i];
    }
    // Free groups: split every count completely.
    long long sum = 0;
    for (int x : a) sum += pairs(x, M);
    cout << b * sum << endl;
    return 0;
}
