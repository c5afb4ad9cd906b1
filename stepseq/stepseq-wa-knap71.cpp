#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

const long long INF = 1000000000;

long long n, x, y, S;

[[noreturn]] void refuse(const char* what, long long got) {
    cerr << what << ", got " << got << "\n";
    exit(1);
}

// Prefix of i + 1 elements, the blocks of unit sum K taken from the flags, then fillers r.
void print_answer(long long i, long long K, long long r, const long long tri[],
                  const vector<vector<long long>>& used) {
    cout << "Yes\n";
    vector<long long> ans((size_t)n + 3);
    ans[0] = x;
    for (long long j = 1; j <= i; j++) ans[j] = j * y + x;
    for (long long j = i + 1; j <= n; j++) ans[j] = r;
    vector<long long> blocks;
    for (int j = 70; K > 0;) {
        if (used[K][j] == 1) {
            blocks.push_back(j);
            K -= tri[j];
        } else {
            j--;
        }
    }
    long long at = i + 1;
    for (long long c : blocks)
        for (long long t = 0; t <= c; t++) ans[at++] = r + t * y;
    for (long long j = 0; j < n; j++) cout << ans[j] << " ";
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    long long tri[71];
    for (int j = 0; j <= 70; j++) tri[j] = j * (j + 1) / 2;
    cin >> n >> x >> y >> S;
    // n <= 0 is answered "No" whatever x and y are.
    if (n > 0 && x < 0) refuse("x must be non-negative", x);
    if (n > 0 && y < 1) refuse("y must be at least 1", y);
    if (S < 0) refuse("S must be non-negative", S);
    // dp[s][j]: fewest elements of blocks of sizes 1 .. j with unit sum s; used[s][j]: size j is in it.
    vector<vector<long long>> dp((size_t)S + 1, vector<long long>(71, INF));
    vector<vector<long long>> used((size_t)S + 1, vector<long long>(71, 0));
    for (int j = 1; j <= 70; j++) dp[0][j] = 0;
    for (long long s = 1; s <= S; s++) {
        for (int j = 1; j <= 70; j++) {
            dp[s][j] = dp[s][j - 1];
            if (tri[j] <= s && dp[s - tri[j]][j] + j + 1 < dp[s][j]) {
                dp[s][j] = dp[s - tri[j]][j] + j + 1;
                used[s][j] = 1;
            }
        }
    }
    if (n <= 0) {
        cout << "No";
        return 0;
    }
    long long r = x % y;
    // x * (i + 1) + r * (n - 1 - i), kept exact in 128 bits: a prefix beyond S never wraps around.
    __int128 base = (__int128)x + (__int128)r * (n - 1);
    for (long long i = 0; i < n; i++, base += x - r) {
        // y >= 1: once i * (i + 1) / 2 exceeds S the remainder is negative, and below that y times it fits.
        __int128 climb = (__int128)i * (i + 1) / 2;
        if (climb > S) continue;
        __int128 rem = (__int128)S - (base + y * climb);
        if (rem < 0 || rem % y != 0) continue;
        long long K = (long long)(rem / y);
        if (dp[K][70] < n - i) {
            print_answer(i, K, r, tri, used);
            return 0;
        }
    }
    cout << "No";
    return 0;
}
