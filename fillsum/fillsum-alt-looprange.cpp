#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace std;

const int MOD = 1000000007;

int n, C, q;
int inv2, inv6;
int a[300007], b[300007];
int w[300007], s[300007], iw[300007];
int cnt0, prod, sum;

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

// Sum of lo + (lo + 1) + ... + hi for 0 <= lo <= hi < 2^32: the count and lo + hi stay below 2^33, so
// both products fit in 63 bits.
int T(long long lo, long long hi) {
    return (hi - lo + 1) * inv2 % MOD * (lo + hi) % MOD;
}

// Sum of |x - y| over x in [a1, a2], y in [b1, b2]: one step per value of the first range. The value
// and the distances are 64-bit: a range may end at the largest int.
int sumabs(int a1, int a2, int b1, int b2) {
    if (a1 > a2) return 0;
    int total = 0;
    for (long long x = a1; x <= a2; x++) {
        if (b1 <= x) total = add(total, T(max(0LL, x - b2), x - b1));
        if (b2 >= x) total = add(total, T(max(0LL, b1 - x), b2 - x));
    }
    return total;
}

// Two known neighbours, the later one smaller.
bool descent(int later, int earlier) {
    return later != -1 && earlier != -1 && later < earlier;
}

void calc(int i) {
    if (descent(a[i], a[i - 1]) || descent(b[i], b[i - 1]) || descent(a[i + 1], a[i]) ||
        descent(b[i + 1], b[i])) {
        w[i] = 0;
        s[i] = 0;
        return;
    }
    int alo = a[i], ahi = a[i];
    if (a[i] == -1) alo = a[i - 1], ahi = a[i + 1];
    int blo = b[i], bhi = b[i];
    if (b[i] == -1) blo = b[i - 1], bhi = b[i + 1];
    if (ahi < alo || bhi < blo) {
        w[i] = 0;
        s[i] = 0;
        return;
    }
    s[i] = sumabs(alo, ahi, blo, bhi);
    int lenA = md(static_cast<long long>(ahi) - alo + 1), lenB = md(static_cast<long long>(bhi) - blo + 1);
    w[i] = mul(lenB, lenA);
    iw[i] = inv(w[i]);
}

void put_in(int i) {
    if (w[i] == 0) {
        cnt0++;
    } else {
        prod = mul(w[i], prod);
        sum = add(sum, mul(s[i], iw[i]));
    }
}

void take_out(int i) {
    if (w[i] == 0) {
        cnt0--;
    } else {
        prod = mul(prod, iw[i]);
        sum = sub(sum, mul(iw[i], s[i]));
    }
}

int getans() {
    if (cnt0 > 0) return 0;
    return mul(sum, prod);
}

// Input outside what the program answers: one line on standard error, then exit status 1.
[[noreturn]] void refuse(const string& message) {
    cerr << message << "\n";
    exit(1);
}

// An input that ends early (or holds another token) is refused, and so is a position outside the arrays.
void read_query(int number, int& t, int& pos, int& x) {
    if (!(cin >> t >> pos >> x))
        refuse("query " + to_string(number) +
               ": t, pos and x must be 32-bit integers, got end of input or another token");
    if (pos < 1 || pos > n)
        refuse("query " + to_string(number) + ": position must be in 1.." + to_string(n) + ", got " +
               to_string(pos));
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    inv2 = inv(2);
    inv6 = inv(6);
    cin >> n >> C >> q;
    // Entry n + 1 holds the virtual end C.
    if (n < 0 || n > 300005) refuse("n must be in 0..300005, got " + to_string(n));
    b[0] = a[0] = 0;
    b[n + 1] = a[n + 1] = C;
    for (int i = 1; i <= n; i++) cin >> a[i];
    for (int i = 1; i <= n; i++) cin >> b[i];
    prod = 1;
    sum = 0;
    cnt0 = 0;
    for (int i = 1; i <= n; i++) {
        calc(i);
        put_in(i);
    }
    cout << getans() << "\n";
    for (int k = 0; k < q; k++) {
        int t, pos, x;
        read_query(k + 1, t, pos, x);
        int lo = max(1, pos - 1), hi = min(n, pos + 1);
        for (int i = lo; i <= hi; i++) take_out(i);
        if (t == 1)
            a[pos] = x;
        else
            b[pos] = x;
        for (int i = lo; i <= hi; i++) {
            calc(i);
            put_in(i);
        }
        cout << getans() << "\n";
    }
    return 0;
}
