#include <cassert>
#include <iostream>
#include <vector>

using namespace std;

// Prefix x, x + y, .., x + i * y, then the blocks of unit sum needSum at the end.
void print_answer(int n, int x, int y, int r, int i, int needSum, const vector<int>& dp) {
    vector<int> ans(n);
    ans[0] = x;
    for (int j = 1; j <= i; j++) ans[j] = ans[j - 1] + y;
    vector<int> lens;
    int k = needSum;
    while (k != 0) {
        int len = 2;
        if (dp[k] != dp[k - 1] + 2) {
            len = 3;
            while (dp[k - len * (len - 1) / 2] + len != dp[k]) len++;
        }
        lens.push_back(len);
        k -= len * (len - 1) / 2;
    }
    int at = n - dp[needSum];
    for (int len : lens)
        for (int j = 0; j < len; j++) ans[at++] = r + y * j;
    cout << "YES\n";
    for (int v : ans) cout << v << " ";
    cout << "\n";
}

void solve() {
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    // dp[k]: fewest elements of blocks r, r + y, .., r + (len - 1) * y whose unit sums add up to k.
    vector<int> dp(S + 1, 1000000010);
    dp[0] = 0;
    for (int k = 1; k <= S; k++) {
        for (int len = 2; len * (len - 1) / 2 <= k; len++)
            dp[k] = min(dp[k], dp[k - len * (len - 1) / 2] + len);
        assert(dp[k] <= 2 * k);
    }
    int r = x % y;
    for (long long i = 0; i < n; i++) {
        // Exact in 128 bits: a prefix sum beyond S is skipped, never wrapped around.
        __int128 prefix = (__int128)(i + 1) * x + (__int128)y * i * (i + 1) / 2;
        if (prefix > S) continue;
        long long prefixSum = (long long)prefix;
        long long rem = S - prefixSum - r * (n - i - 1);
        if (rem < 0 || rem % y != 0) continue;
        long long needSum = rem / y;
        assert(needSum <= S);
        if (dp[needSum] < n - i) {
            print_answer(n, x, y, r, i, needSum, dp);
            return;
        }
    }
    cout << "NO\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
