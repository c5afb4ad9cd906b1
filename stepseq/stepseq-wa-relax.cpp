/*
 * Splits S into n fillers r = x % y plus K units of y. A table over unit sums combines blocks r, r
 * + y, .., r + c * y; each block costs c + 1 elements and adds c(c + 1) / 2 units. A run x, x + y,
 * .. of L elements then grows until the remaining units fit the places left. It prints the run,
 * then the blocks, then fillers r.
 */
#include <cstdint>
#include <iostream>

using namespace std;

const int INF = 2147483647;

int dp[200100], pre[200100];

// 32-bit products and differences keep their low 32 bits (two's complement wraparound).
int mul32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int sub32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    // x = q * y + r, so the run's element x + y * j carries q + j units above r.
    int r = x % y, q = x / y;
    int nr = mul32(n, r);
    if (nr > S) {
        cout << "No"
             << "\n";
        return 0;
    }
    // For example, n = 3, r = 1, y = 2 and S = 11 give K = 4.
    int K = sub32(S, nr) / y;
    if (sub32(S, nr) % y != 0) {
        cout << "No"
             << "\n";
        return 0;
    }
    for (int k = 0; k <= K; k++) dp[k] = INF;
    dp[0] = 0;
    for (int i = 0; i < K - 1; i++) {
        int c = 1, idx = i + 1;
        do {
            if (dp[i] + 1 < dp[idx]) {
                dp[idx] = dp[i] + c + 1;
                pre[idx] = c;
            }
            c++;
            // idx steps through i + 1, i + 3, i + 6, ..: block c adds c(c + 1) / 2 units.
            idx = i + c * (c + 1) / 2;
        } while (idx < K);
    }
    if (K < q) {
        cout << "No"
             << "\n";
        return 0;
    }
    // P counts the units of the run of L elements, q + (q + 1) + ..; q = 2 gives P = 2, 5, 9 for L
    // = 1, 2, 3.
    int L = 1, P = q;
    if (dp[K - q] > n - 1) {
        while (true) {
            P = P + q + L;
            L = L + 1;
            if (P > K) {
                cout << "No"
                     << "\n";
                return 0;
            }
            // The loop stops at the first run length whose remaining K - P units fit the n - L
            // places after the run.
            if (dp[K - P] <= n - L) break;
        }
    }
    cout << "Yes"
         << "\n";
    for (int j = 0; j < L; j++) cout << x + y * j << " ";
    int printed = L;
    int rem = K - P;
    // Walks pre back to unit sum 0; each block prints c + 1 elements.
    while (rem > 0) {
        int c = pre[rem];
        for (int j = 0; j <= c; j++) cout << r + y * j << " ";
        printed += c + 1;
        rem -= c * (c + 1) / 2;
    }
    // The remaining places take r, which adds no units.
    for (; printed < n; printed++) cout << r << " ";
    cout << "\n";
    return 0;
}
