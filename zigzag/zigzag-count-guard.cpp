#include <iostream>

using namespace std;

int main() {
    int k, x, n;
    cin >> k >> x >> n;
    int p = 2 * k - 2;
    // Ascending positions x, x + p, ...; descending ones p + 2 - x, 2p + 2 - x, ...
    int c1 = (n - x) / p + 1;
    int c2;
    if (x == 1 || x == k || n < p + 1 - x)
        c2 = 0;
    else
        c2 = (n - (p + 1 - x)) / p + 1;
    cout << c1 + c2 << endl;
    return 0;
}
