#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace std;

const long long INF = 2147483647;

long long dp[200100], pre[200100];

// 64-bit products, sums and differences keep their low 64 bits (two's complement wraparound).
long long mul64(long long a, long long b) {
    return static_cast<long long>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

long long sub64(long long a, long long b) {
    return static_cast<long long>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

long long add64(long long a, long long b) {
    return static_cast<long long>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    long long n, x, y, S;
    cin >> n >> x >> y >> S;
    lldiv_t d = lldiv(x, y);
    long long r = d.rem, q = d.quot;
    long long K = sub64(S, mul64(n, r)) / y;
    for (long long k = 0; k <= K; k++) dp[k] = INF;
    dp[0] = 0;
    for (long long i = 0; i < K; i++) {
        for (long long c = 1; i + c * (c + 1) / 2 <= K; c++) {
            long long idx = i + c * (c + 1) / 2;
            if (dp[i] + 1 < dp[idx]) {
                dp[idx] = dp[i] + c + 1;
                pre[idx] = c;
            }
        }
    }
    if (K < q) {
        cout << "No"
             << "\n";
        return 0;
    }
    long long L = 1, P = q;
    if (dp[K - q] > n - 1) {
        while (true) {
            P = P + q + L;
            L = L + 1;
            if (P > K) {
                cout << "No"
                     << "\n";
                return 0;
            }
            if (dp[K - P] <= n - L) break;
        }
    }
    cout << "Yes"
         << "\n";
    for (long long j = 0; j < L; j++) cout << add64(x, mul64(y, j)) << " ";
    long long printed = L;
    long long rem = K - P;
    while (rem > 0) {
        long long c = pre[rem];
        for (long long j = 0; j <= c; j++) cout << add64(r, mul64(y, j)) << " ";
        printed += c + 1;
        rem -= c * (c + 1) / 2;
    }
    for (; printed < n; printed++) cout << r << " ";
    cout << "\n";
    return 0;
}
