/*
 * Reads n values and prints one less than the longest span from a position i over the following
 * values not above a[i]; jumping to the end of each span keeps the scan linear.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

using namespace std;

mt19937 rnd(static_cast<unsigned>(chrono::system_clock::now().time_since_epoch().count()));

void solve() {
    int n = 0;
    cin >> n;
    if (n < 0) {
        cerr << "n must be non-negative, got " << n << "\n";
        exit(1);
    }
    vector<int> a(n);
    for (int i = 0; i < n; i++) cin >> a[i];
    if (n == 0) {
        cout << 0;
        return;
    }
    int best = 1;
    int i = 0;
    while (i + 1 < n) {
        if (a[i + 1] <= a[i]) {
            int j = i + 1;
            while (j < n && a[j] <= a[i]) j++;
            // {4, 2, 4, 5} gives span 3 from position 0, printed as 2.
            if (j - i > best) best = j - i;
            // Positions inside the run have shorter spans than i.
            if (j == n) break;
            i = j;
        } else {
            i++;
        }
    }
    cout << best - 1;
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cout.tie(0);
    solve();
    return 0;
}
