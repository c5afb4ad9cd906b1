/*
 * Builds a sequence in which every element is y * unit + r, with r = x % y. The first element
 * takes x's own units, x / y. Each later element climbs one unit while the unspent budget exceeds
 * the previous unit; otherwise it drops to r. The budget is (S - n * r) / y units, and that
 * difference must divide by y. Arithmetic wraps at 32 bits.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

using namespace std;

mt19937 rng(chrono::steady_clock::now().time_since_epoch().count());

// 32-bit products, sums and differences keep their low 32 bits (two's complement wraparound).
int mul32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int add32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int sub32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

[[noreturn]] void refuse(const char* what, long long got) {
    cerr << what << ", got " << got << "\n";
    exit(1);
}

template <typename T>
void pr(T&& value) {
    cout << value << ' ';
}

void solve() {
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    if (n < 1) refuse("n must be at least 1", n);
    if (x < 0) refuse("x must be non-negative", x);
    if (y < 1) refuse("y must be at least 1", y);
    int r = x % y;
    // b is S minus n copies of r; n * r and the difference keep only their low 32 bits.
    int b = sub32(S, mul32(n, r));
    if (b % y != 0) {
        pr("no");
        return;
    }
    // unit[i]: the element i + 1 is y * unit[i] + r.
    vector<int> unit(n);
    unit[0] = x / y;
    // rem counts the units still unspent once the first element has taken x / y.
    int rem = sub32(b / y, unit[0]);
    for (int i = 1; i < n; i++) {
        // Trace: unit 2 with rem 5 gives unit 3 (rem 2), then 0, then 1 (rem 1), then 0.
        if (unit[i - 1] < rem) {
            unit[i] = unit[i - 1] + 1;
            rem -= unit[i];
        } else {
            unit[i] = 0;
        }
    }
    // Inside the loop, rem drops by at most itself, so it is negative only when x / y exceeds b /
    // y from the start.
    if (rem < 0) {
        pr("no");
        return;
    }
    cout << "yes" << ' ';
    for (int u : unit) cout << add32(mul32(y, u), r) << ' ';
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    solve();
    return 0;
}
