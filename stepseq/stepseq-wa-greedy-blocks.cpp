#include <cassert>
#include <iostream>
#include <vector>

using namespace std;

// Prefix x, x + y, .., x + i * y, then the blocks of unit sum needSum at the end.
void print_answer(int n, int x, int y, int r, int i, int needSum, const vector<int>& dp) {
    vector<int> ans(n);
    ans[0] = x;
    for (int j = 1; j <= i; j++) ans[j] = ans[j - 1] + y;
    for (int j = i + 1; j <= n - 1 - dp[needSum]; j++) ans[j] = r;
    vector<int> lens;
    int k = needSum;
    while (k > 0) {
        int len = 2;
        if (k > 2) {
            len = 3;
            while ((len + 1) * len / 2 <= k) len++;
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
    // dp[k]: elements used when blocks of len elements are taken largest first until k is spent.
    vector<int> dp(S + 1, 0);
    for (int k = 1; k <= S; k++) {
        int rest = k, total = 0;
        do {
            int len = 2;
            while ((len + 1) * len / 2 <= rest) len++;
            total += len;
            rest -= len * (len - 1) / 2;
        } while (rest != 0);
        dp[k] = total;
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
