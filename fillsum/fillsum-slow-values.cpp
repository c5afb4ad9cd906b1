#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using namespace std;

#define fi first
#define se second

const int MOD = 1000000007;

int C;

int add(int a, int b) {
    int s = a + b;
    return s > MOD - 1 ? s - MOD : s;
}

int sub(int a, int b) {
    int d = a - b;
    return d < 0 ? d + MOD : d;
}

// Operands are residues, range sizes (at most 2^31 values) or distances (below 2^32), so the product stays
// within 63 bits.
int mul(long long a, long long b) {
    return a * b % MOD;
}

// Number of values of a range; [0, 2^31 - 1] holds 2^31 of them.
long long range_size(const pair<int, int>& r) {
    return max(0LL, (long long)r.se - r.fi + 1);
}

// The values allowed at position i: its own value, or those between its known neighbours.
pair<int, int> count_boundries(const vector<int>& v, int i) {
    int lo = 0, hi = C;
    if (v[i] != -1) lo = hi = v[i];
    if (i > 0 && v[i - 1] != -1) lo = max(lo, v[i - 1]);
    if (i + 1 < (int)v.size() && v[i + 1] != -1) hi = min(hi, v[i + 1]);
    return {lo, hi};
}

// Product of the range sizes of every position but i.
int weight(const vector<int>& a, const vector<int>& b, int i) {
    int n = a.size();
    int w = 1;
    for (int j = 0; j < n; j++) {
        if (j == i) continue;
        w = mul(mul(range_size(count_boundries(a, j)), w), range_size(count_boundries(b, j)));
    }
    return w;
}

// Sums the distances of every pair of values at each position one by one.
int solve_for_fixed_arrays(const vector<int>& a, const vector<int>& b) {
    int n = a.size();
    int answer = 0;
    for (int i = 0; i < n; i++) {
        int w = weight(a, b, i);
        pair<int, int> ra = count_boundries(a, i), rb = count_boundries(b, i);
        // 64-bit counters: a range may end at the largest int.
        for (long long x = ra.fi; x <= ra.se; x++)
            for (long long y = rb.fi; y <= rb.se; y++) answer = add(answer, mul(abs(x - y), w));
    }
    return answer;
}

// Input outside what the program answers: one line on standard error, then exit status 1.
[[noreturn]] void refuse(const string& message) {
    cerr << message << "\n";
    exit(1);
}

// An input that ends early (or holds another token) is refused, so that no q makes the program print
// without end.
void read_query(int number, int& t, int& pos, int& x) {
    if (!(cin >> t >> pos >> x))
        refuse("query " + to_string(number) +
               ": t, pos and x must be 32-bit integers, got end of input or another token");
}

void solve() {
    int n = 0, q = 0;
    cin >> n >> C >> q;
    if (n < 0) refuse("n must be non-negative, got " + to_string(n));
    if (q < 0) refuse("q must be non-negative, got " + to_string(q));
    vector<int> a(n);
    for (int i = 0; i < n; i++) cin >> a[i];
    vector<int> b(n);
    for (int i = 0; i < n; i++) cin >> b[i];
    cout << solve_for_fixed_arrays(a, b) << "\n";
    for (int number = 1; q != 0; number++) {
        q--;
        int t, pos, x;
        read_query(number, t, pos, x);
        // A position outside the arrays changes nothing.
        if (pos >= 1 && pos <= n) {
            if (t == 1) {
                a[pos - 1] = x;
            } else {
                b[pos - 1] = x;
            }
        }
        cout << solve_for_fixed_arrays(a, b) << "\n";
    }
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
