#include <algorithm>
#include <cassert>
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

// Operands are residues or range sizes (at most 2^31 values), so the product stays within 63 bits.
int mul(long long a, long long b) {
    return a * b % MOD;
}

int Pow(int a, int b) {
    if (b == 0) return 1;
    int r = Pow(a, b / 2);
    r = (long long)r * r % MOD;
    if (b % 2 == 1) r = (long long)r * a % MOD;
    return r;
}

int inv(int a) {
    return Pow(a, MOD - 2);
}

// The product of the non-zero factors held, and how many zero factors are held besides.
struct ProductWithZeroes {
    int zeroes = 0;
    int product = 1;

    void insert(int g) {
        if (g != 0) {
            product = mul(g, product);
        } else {
            zeroes++;
        }
    }

    void erase(int g) {
        if (g != 0) {
            product = mul(inv(g), product);
        } else {
            assert(zeroes > 0);
            zeroes--;
        }
    }
};

ProductWithZeroes SET;
// Sum over all positions of the term times the non-zero factors of the other positions.
int TOTAL_SUM = 0;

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

// Sum of |x - y| over all ordered pairs of k + 1 consecutive values, as (n * n - 1) * (n / 3).
int count_formula(long long k) {
    long long n = k + 1;
    assert(n >= 1);
    return mul(sub(mul(n, n), 1), n / 3);
}

// Sum of the integers a .. b, as a residue also for negative values.
int count_formula2(int a, int b) {
    int s = ((long long)a + b) * ((long long)b - a + 1) / 2 % MOD;
    return s < 0 ? s + MOD : s;
}

// Sum of |u - w| over u in x, w in y, for two ranges that are equal or disjoint.
int count_sum_abs_segments_pair(const pair<int, int>& x, const pair<int, int>& y) {
    if (x.fi == y.fi && x.se == y.se) return count_formula((long long)y.se - x.fi);
    long long size_x = (long long)x.se - x.fi + 1, size_y = (long long)y.se - y.fi + 1;
    int sum_x = count_formula2(x.fi, x.se), sum_y = count_formula2(y.fi, y.se);
    if (x.se < y.fi) return sub(mul(size_x, sum_y), mul(size_y, sum_x));
    if (x.fi > y.se) return sub(mul(size_y, sum_x), mul(size_x, sum_y));
    assert((x.fi == y.fi && x.se == y.se) || (x.se < y.fi) || (x.fi > y.se));
    return 0;
}

// Splits both ranges at their intersection so that every pair of segments is equal or disjoint.
int count_sum_abs(const pair<int, int>& A, const pair<int, int>& B) {
    if (A.fi > A.se || B.fi > B.se) return 0;
    pair<int, int> I = {max(A.fi, B.fi), min(A.se, B.se)};
    vector<pair<int, int>> segments_a, segments_b;
    if (I.fi > I.se) {
        segments_a.push_back(A);
        segments_b.push_back(B);
    } else {
        segments_a.push_back(I);
        segments_b.push_back(I);
        if (A.fi < I.fi) segments_a.push_back({A.fi, I.fi - 1});
        if (B.fi < I.fi) segments_b.push_back({B.fi, I.fi - 1});
        if (A.se > I.se) segments_a.push_back({I.se + 1, A.se});
        if (B.se > I.se) segments_b.push_back({I.se + 1, B.se});
    }
    int sum = 0;
    for (const auto& x : segments_a)
        for (const auto& y : segments_b) sum = add(sum, count_sum_abs_segments_pair(x, y));
    return sum;
}

int calc_g(const vector<int>& a, const vector<int>& b, int i) {
    return mul(range_size(count_boundries(b, i)), range_size(count_boundries(a, i)));
}

int calc_f(const vector<int>& a, const vector<int>& b, int i) {
    return count_sum_abs(count_boundries(a, i), count_boundries(b, i));
}

void print_answer() {
    int answer = SET.zeroes != 0 || SET.product == 0 ? 0 : TOTAL_SUM;
    cout << answer << "\n";
}

void solve_for_fixed_arrays(const vector<int>& a, const vector<int>& b) {
    int n = a.size();
    for (int i = 0; i < n; i++) SET.insert(calc_g(a, b, i));
    for (int i = 0; i < n; i++) {
        int g = calc_g(a, b, i);
        SET.erase(g);
        TOTAL_SUM = add(TOTAL_SUM, mul(calc_f(a, b, i), SET.product));
        SET.insert(g);
    }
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
    solve_for_fixed_arrays(a, b);
    for (int number = 1;; number++) {
        print_answer();
        if (q == 0) break;
        q--;
        int t, pos, x;
        read_query(number, t, pos, x);
        if (pos < 1 || pos > n) continue;  // a position outside the arrays changes nothing
        int k = pos - 1;
        int ka = a[k], kb = b[k];
        // Positions k - 1, k and k + 1 read entry k; each is switched from the old arrays to the new ones.
        for (int i = max(k - 1, 0); i <= min(k + 1, n - 1); i++) {
            int f = calc_f(a, b, i), g = calc_g(a, b, i);
            SET.erase(g);
            int h = g > 0 ? g : 1;
            TOTAL_SUM = mul(sub(TOTAL_SUM, mul(f, SET.product)), inv(h));

            if (t == 1) {
                a[k] = x;
            } else {
                b[k] = x;
            }

            int f2 = calc_f(a, b, i), g2 = calc_g(a, b, i);
            int h2 = g2 > 0 ? g2 : 1;
            TOTAL_SUM = add(mul(f2, SET.product), mul(h2, TOTAL_SUM));
            SET.insert(g2);

            a[k] = ka;
            b[k] = kb;
        }
        if (t == 1) {
            a[k] = x;
        } else {
            b[k] = x;
        }
    }
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
