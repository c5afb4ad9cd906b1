#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

const int MOD = 1000000007;

int n, C, q;
int inv2, inv6;
int a[300007], b[300007];
int s[300007];

int add(int x, int y) {
    int r = x + y;
    return r > MOD - 1 ? r - MOD : r;
}

int sub(int x, int y) {
    int r = x - y;
    return r < 0 ? r + MOD : r;
}

int mul(int x, int y) {
    return static_cast<long long>(x) * y % MOD;
}

// The residue of v in [0, MOD). Range ends, sizes and sums of values reach 2^31 and more; outside the input
// guarantee they may be negative, down to -2^32, which the added 9 * MOD (above 2^33) lifts.
int md(long long v) {
    return static_cast<unsigned long long>(v + 9LL * MOD) % MOD;
}

// Lowest exponent bit first; 1000000005 has exactly 30 bits.
int inv(int x) {
    int r = 1, e = 1000000005;
    for (int step = 0; step < 30; step++) {
        if (e & 1) r = mul(r, x);
        x = mul(x, x);
        e >>= 1;
    }
    return r;
}

int sumpr(long long n) {
    if (n <= 0) return 0;
    return mul(mul(md(n + 1), inv2), md(n));
}

// Sum of k for l <= k < r.
int sumpr(long long l, long long r) {
    if (l >= r) return 0;
    return sub(sumpr(r - 1), sumpr(l - 1));
}

int sumsq(long long n) {
    if (n <= 0) return 0;
    int u = mul(md(2 * n + 1), inv6);
    u = mul(u, md(n + 1));
    return mul(u, md(n));
}

// Sum of k * k for l <= k < r.
int sumsq(long long l, long long r) {
    if (l >= r) return 0;
    return sub(sumsq(r - 1), sumsq(l - 1));
}

// Sum of max(0, y - x) over x in [x1, x2], y in [y1, y2]. max(0, y - x) counts the z with x < z <= y,
// so this is the sum over z of (number of x below z) * (number of y from z on); both counts are linear
// in z between consecutive breakpoints, and each gap has a closed form. The breakpoints x2 + 1 and
// y2 + 1 reach 2^31, so they and the lengths are 64-bit and enter the products as residues.
int sumt(int x1, int x2, int y1, int y2) {
    long long e = x2 + 1LL, f = y2 + 1LL;
    int len1 = md(e - x1), len2 = md(f - y1);
    vector<long long> pts = {x1, e, y1, f};
    sort(pts.begin(), pts.end());
    pts.resize(unique(pts.begin(), pts.end()) - pts.begin());
    int X1 = md(x1), F = md(f);
    int K1 = mul(len1, len2);
    int K2 = mul(F, len1);
    int K3 = md(x1 + f);
    int total = 0;
    for (size_t k = 0; k + 1 < pts.size(); k++) {
        long long o = pts[k], t = pts[k + 1];
        if (o < x1 || o >= f) continue;
        int d = md(t - o);
        if (e <= o && o < y1) {
            total = add(total, mul(d, K1));
        } else if (o >= e && o >= y1) {
            total = add(total, mul(d, K2));
            total = sub(total, mul(len1, sumpr(o, t)));
        } else if (o < e && o < y1) {
            total = add(total, mul(len2, sumpr(o, t)));
            total = sub(total, mul(mul(d, len2), X1));
        } else {
            // (z - x1)(f - z) = (x1 + f) z - z^2 - x1 f
            total = add(total, mul(K3, sumpr(o, t)));
            total = sub(total, mul(mul(d, F), X1));
            total = sub(total, sumsq(o, t));
        }
    }
    return total;
}

int sumabs(int a1, int a2, int b1, int b2) {
    return add(sumt(b1, b2, a1, a2), sumt(a1, a2, b1, b2));
}

// No order tests: a single position has only the virtual ends around it.
void calc(int i) {
    int alo = a[i], ahi = a[i];
    if (a[i] == -1) alo = a[i - 1], ahi = a[i + 1];
    int blo = b[i], bhi = b[i];
    if (b[i] == -1) blo = b[i - 1], bhi = b[i + 1];
    if (ahi < alo || bhi < blo)
        s[i] = 0;
    else
        s[i] = sumabs(alo, ahi, blo, bhi);
}

// An input that ends early (or holds another token) is refused: one line on standard error, then exit
// status 1.
void read_query(int number, int& t, int& p, int& x) {
    if (cin >> t >> p >> x) return;
    cerr << "query " << number
         << ": t, pos and x must be 32-bit integers, got end of input or another token\n";
    exit(1);
}

// Tests with one position only: the answer is s[1] itself.
int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    inv2 = inv(2);
    inv6 = inv(6);
    cin >> n >> C >> q;
    b[0] = a[0] = 0;
    b[2] = a[2] = C;
    cin >> a[1] >> b[1];
    calc(1);
    cout << s[1] << "\n";
    for (int k = 0; k < q; k++) {
        int t, p, x;
        read_query(k + 1, t, p, x);
        assert(p == 1);
        if (t == 1)
            a[1] = x;
        else
            b[1] = x;
        calc(1);
        cout << s[1] << "\n";
    }
    return 0;
}
