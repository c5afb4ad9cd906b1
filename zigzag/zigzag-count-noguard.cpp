#include <cstdlib>
#include <iostream>

using namespace std;

int main() {
    int k, x, n;
    cin >> k >> x >> n;
    if (k < 2) {
        cerr << "k must be at least 2, got " << k << "\n";
        exit(1);
    }
    // In 64 bits: 2k - 2 leaves 32 bits for k above 2^30, and so do the differences for extreme x and n.
    long long p = 2LL * k - 2;
    // Ascending positions x, x + p, ...; descending ones p + 2 - x, 2p + 2 - x, ...
    long long c1 = (static_cast<long long>(n) - x) / p + 1;
    long long c2;
    if (x == 1 || x == k)
        c2 = 0;
    else
        c2 = (n - (p + 1 - x)) / p + 1;
    cout << c1 + c2 << endl;
    return 0;
}
