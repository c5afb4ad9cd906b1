#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

// 32-bit products and sums keep their low 32 bits (two's complement wraparound).
int mul32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int add32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

[[noreturn]] void refuse(const char* what, long long got) {
    cerr << what << ", got " << got << "\n";
    exit(1);
}

void print_answer(int n, int x, int y, int r, int i, int needSum, const vector<int>& dp);

void solve() {
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    if (y < 1) refuse("y must be at least 1", y);
    if (S < 0) refuse("S must be non-negative", S);
    // dp[k]: fewest elements of blocks r, r + y, .., r + (len - 1) * y whose unit sums add up to k.
    vector<int> dp((size_t)S + 1, 1000000010);
    dp[0] = 0;
    for (long long k = 1; k <= S; k++) {
        for (long long len = 2; len * (len - 1) / 2 <= k; len++)
            dp[k] = min(dp[k], dp[k - len * (len - 1) / 2] + (int)len);
        assert(dp[k] <= 2 * k);
    }

    // Prefix lengths 1 .. n in increasing order: the first whose remaining unit sum fits into the places
    // after it is answered. A prefix sum beyond S does not end the loop.
    int r = x % y;
    for (long long i = 0; i < n; i++) {
        // Exact in 128 bits: a prefix sum beyond S is skipped, never wrapped around.
        __int128 prefix = (__int128)(i + 1) * x + (__int128)y * i * (i + 1) / 2;
        if (prefix > S) continue;
        long long prefixSum = (long long)prefix;
        // The n - i - 1 elements after the prefix are r plus multiples of y.
        long long rem = S - prefixSum - r * (n - i - 1);
        if (rem < 0 || rem % y != 0) continue;
        long long needSum = rem / y;
        // Only a start below 0 (x < 0) can leave more than S for the blocks.
        assert(needSum <= S);
        if (dp[needSum] < n - i) {
            print_answer(n, x, y, r, i, needSum, dp);
            return;
        }
    }
    cout << "NO\n";
}

// Prefix x, x + y, .., x + i * y, then the blocks of unit sum needSum at the end. Elements beyond 32 bits
// (only from a start below 0) wrap around.
void print_answer(int n, int x, int y, int r, int i, int needSum, const vector<int>& dp) {
    vector<int> ans(n);
    ans[0] = x;
    for (int j = 1; j <= i; j++) ans[j] = add32(ans[j - 1], y);
    vector<int> lens;
    long long k = needSum;
    while (k != 0) {
        long long len = 2;
        if (dp[k] != dp[k - 1] + 2) {
            len = 3;
            while (dp[k - len * (len - 1) / 2] + len != dp[k]) len++;
        }
        lens.push_back((int)len);
        k -= len * (len - 1) / 2;
    }
    int at = n - dp[needSum];
    for (int len : lens)
        for (int j = 0; j < len; j++) ans[at++] = add32(r, mul32(y, j));
    cout << "YES\n";
    for (int v : ans) cout << v << " ";
    cout << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
