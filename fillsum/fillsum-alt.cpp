#include <algorithm>
#include <iostream>
#include <vector>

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

int sumpr(int n) {
    if (n <= 0) return 0;
    return mul(mul(n + 1, inv2), n);
}

// Sum of k for l <= k < r.
int sumpr(int l, int r) {
    if (l >= r) return 0;
    return sub(sumpr(r - 1), sumpr(l - 1));
}

int sumsq(int n) {
    if (n <= 0) return 0;
    int u = 2LL * n % MOD + 1;
    if (u == MOD) u = 0;
    u = mul(u, inv6);
    int m = n + 1;
    if (m > MOD - 1) m -= MOD;
    u = mul(u, m);
    return mul(u, n);
}

// Sum of k * k for l <= k < r.
int sumsq(int l, int r) {
    if (l >= r) return 0;
    return sub(sumsq(r - 1), sumsq(l - 1));
}

// Sum of max(0, y - x) over x in [x1, x2], y in [y1, y2]. max(0, y - x) counts the z with x < z <= y,
// so this is the sum over z of (number of x below z) * (number of y from z on); both counts are linear
// in z between consecutive breakpoints, and each gap has a closed form.
int sumt(int x1, int x2, int y1, int y2) {
    int e = x2 + 1, f = y2 + 1;
    int len1 = e - x1, len2 = f - y1;
    vector<int> pts = {x1, e, y1, f};
    sort(pts.begin(), pts.end());
    pts.resize(unique(pts.begin(), pts.end()) - pts.begin());
    int K1 = mul(len1, len2);
    int K2 = mul(f, len1);
    int K3 = x1 + f;
    if (K3 > MOD - 1) K3 -= MOD;
    int total = 0;
    for (size_t k = 0; k + 1 < pts.size(); k++) {
        int o = pts[k], t = pts[k + 1];
        if (o < x1 || o >= f) continue;
        int d = t - o;
        if (e <= o && o < y1) {
            total = add(total, mul(d, K1));
        } else if (o >= e && o >= y1) {
            total = add(total, mul(d, K2));
            total = sub(total, mul(len1, sumpr(o, t)));
        } else if (o < e && o < y1) {
            total = add(total, mul(len2, sumpr(o, t)));
            total = sub(total, mul(mul(d, len2), x1));
        } else {
            // (z - x1)(f - z) = (x1 + f) z - z^2 - x1 f
            total = add(total, mul(K3, sumpr(o, t)));
            total = sub(total, mul(mul(d, f), x1));
            total = sub(total, sumsq(o, t));
        }
    }
    return total;
}

int sumabs(int a1, int a2, int b1, int b2) {
    return add(sumt(b1, b2, a1, a2), sumt(a1, a2, b1, b2));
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
