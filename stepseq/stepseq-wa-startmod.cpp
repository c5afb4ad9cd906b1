/*
 * Writes every element as r + y * j, with r = x % y. Once n copies of r are taken from S, the
 * remaining K units of y must be covered by blocks r, r + y, .., r + c * y. A shortest-count table
 * over unit sums 0 .. K finds the fewest elements for K. If that count is at most n, it prints the
 * blocks and fills the remaining places with r.
 */
#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace std;

const int INF = 2147483647;

// dp[k] is the fewest block elements whose units add to k; pre[k] is the c of the last block taken
// for k.
int dp[200100], pre[200100];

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

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    if (y < 1) refuse("y must be at least 1", y);
    int r = x % y;
    // n * r keeps its low 32 bits before the comparison with S.
    int nr = mul32(n, r);
    if (nr > S) {
        cout << "No"
             << "\n";
        return 0;
    }
    // For example, n = 4, r = 1, y = 3 and S = 13 give K = 3.
    int K = sub32(S, nr) / y;
    if (sub32(S, nr) % y != 0) {
        cout << "No"
             << "\n";
        return 0;
    }
    // The tables hold the unit sums 0 .. 200099; a wrapped n * r or S - n * r can make K negative.
    if (K < 0) refuse("K must be non-negative", K);
    if (K > 200099) refuse("K must be at most 200099", K);
    for (int k = 0; k <= K; k++) dp[k] = INF;
    dp[0] = 0;
    for (int i = 0; i < K; i++) {
        // Block c adds c(c + 1) / 2 units with c + 1 elements. i rises and every step adds units,
        // so dp[i] is final before it is read.
        for (int c = 1; i + c * (c + 1) / 2 <= K; c++) {
            int idx = i + c * (c + 1) / 2;
            if (dp[i] + c + 1 < dp[idx]) {
                dp[idx] = dp[i] + c + 1;
                pre[idx] = c;
            }
        }
    }
    // A count below n still answers Yes: the fillers r add no units.
    if (n < dp[K]) {
        cout << "No"
             << "\n";
        return 0;
    }
    cout << "Yes"
         << "\n";
    int printed = 0;
    int rem = K;
    // Trace for K = 3: pre[3] = 2, so the block r, r + y, r + 2y is printed and rem reaches 0.
    while (rem > 0) {
        int c = pre[rem];
        for (int j = 0; j <= c; j++) cout << add32(r, mul32(y, j)) << " ";
        printed += c + 1;
        rem -= c * (c + 1) / 2;
    }
    for (; printed < n; printed++) cout << r << " ";
    cout << "\n";
    return 0;
}
