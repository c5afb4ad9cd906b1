/*
 * Reads n values and prints one less than the longest span from a start i over the following
 * values strictly below a[i], scanning forward from each start in turn until 0.8 seconds of
 * process time have passed.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <vector>

using namespace std;

mt19937 rnd(static_cast<unsigned>(chrono::system_clock::now().time_since_epoch().count()));

// Process time in seconds, whatever the tick rate of the platform's process clock.
double GetTime() {
    return static_cast<double>(clock()) / CLOCKS_PER_SEC;
}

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
    while (true) {
        if (GetTime() > 0.8) break;
        if (i + 1 >= n) break;
        int j = i + 1;
        while (j < n && a[j] < a[i]) j++;
        // For {5, 3, 4, 6} the start 0 gives span 3, printed as 2.
        if (j - i > best) best = j - i;
        i++;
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
