#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace std;

const long long INF = 2147483647;

long long dp[200100], pre[200100];

// 64-bit products and sums keep their low 64 bits (two's complement wraparound).
long long mul64(long long a, long long b) {
    return static_cast<long long>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

long long add64(long long a, long long b) {
    return static_cast<long long>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

[[noreturn]] void refuse(const char* what, long long got) {
    cerr << what << ", got " << got << "\n";
    exit(1);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    long long n, x, y, S;
    cin >> n >> x >> y >> S;
    if (x < 0) refuse("x must be non-negative", x);
    if (y < 1) refuse("y must be at least 1", y);
    lldiv_t d = lldiv(x, y);
    long long r = d.rem, q = d.quot;
    // n * r and S - n * r are exact in 128 bits; the quotient is truncated toward zero, and neither its sign
    // nor the remainder is checked. With 0 <= r < y the quotient itself always fits 64 bits.
    long long K = (long long)(((__int128)S - (__int128)n * r) / y);
    if (K > 200099) refuse("K must be at most 200099", K);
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
    // The places left after the run, in 128 bits: n may be the smallest 64-bit value.
    long long L = 1, P = q;
    if (dp[K - q] > (__int128)n - 1) {
        while (true) {
            P = P + q + L;
            L = L + 1;
            if (P > K) {
                cout << "No"
                     << "\n";
                return 0;
            }
            if (dp[K - P] <= (__int128)n - L) break;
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
