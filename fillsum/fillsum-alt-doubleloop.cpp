/*
 * Answers, modulo MOD, the sum of |a_i - b_i| over the completions of the -1 entries that keep
 * both arrays non-decreasing within [0, C], first and after each assignment. calc scores each
 * position alone: w counts its value pairs and s sums their distances. The answer is the product
 * of all w times the sum of s / w. put_in and take_out keep prod, sum and cnt0 in step, so a query
 * only rescores the three positions around the change.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>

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

// Two known neighbours, the later one smaller.
bool descent(int later, int earlier) {
    return later != -1 && earlier != -1 && later < earlier;
}

// An unknown entry ranges between its two neighbours, which must be known. For example, a = 2, -1,
// 4 with b[i] = 3 gives the pairs (2,3), (3,3) and (4,3), so w = 3 and s = 2.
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
    int total = 0;
    for (int x = alo; x <= ahi; x++)
        for (int y = blo; y <= bhi; y++) {
            total += abs(x - y);
            if (total > MOD - 1) total -= MOD;
        }
    s[i] = total;
    int lenA = ahi - alo + 1, lenB = bhi - blo + 1;
    if (lenA > MOD - 1) lenA -= MOD;
    if (lenB > MOD - 1) lenB -= MOD;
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

// Any position with w zero leaves no completion.
int getans() {
    if (cnt0 > 0) return 0;
    return mul(sum, prod);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    inv2 = inv(2);
    inv6 = inv(6);
    cin >> n >> C >> q;
    // Sentinels at 0 and n + 1 give the end positions the bounds 0 and C.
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
        cin >> t >> pos >> x;
        int lo = max(1, pos - 1), hi = min(n, pos + 1);
        // Removal comes before the write, so take_out undoes exactly what put_in added for each
        // position.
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
