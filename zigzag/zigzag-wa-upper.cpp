#include <cstdlib>
#include <iostream>
#include <string>
#include <unordered_set>

using namespace std;

// The parameters k = d / 2 + 1 whose period 2k - 2 = d divides a.
unordered_set<int> solve(int a) {
    if (a <= 0) return {};
    unordered_set<int> D;
    for (int i = 1; i * i <= a; i++) {
        if (a % i == 0) {
            if (i % 2 == 0) D.insert(i);
            if (a / i % 2 == 0) D.insert(a / i);
        }
    }
    unordered_set<int> R;
    for (int d : D) R.insert(d / 2 + 1);
    return R;
}

[[noreturn]] void refuse(const string& message) {
    cerr << message << "\n";
    exit(1);
}

// Valid tests keep every argument of solve below 46340^2, so i * i in its loop stays within 32 bits.
void check_test(int n, int x) {
    long long sum = static_cast<long long>(n) + x;
    if (x < 1) refuse("x must be at least 1, got " + to_string(x));
    if (x >= n) refuse("x must be less than n = " + to_string(n) + ", got " + to_string(x));
    if (sum > 2147395600) refuse("n + x must be at most 2147395600, got " + to_string(sum));
}

int main() {
    int n, x;
    cin >> n >> x;
    check_test(n, x);
    // n is an ascending position of x when the period divides n - x, a descending one when it
    // divides n + x - 2.
    unordered_set<int> S = solve(n - x);
    unordered_set<int> T = solve(n + x - 1);
    for (int e : T) S.insert(e);
    int count = 0;
    for (int e : S)
        if (x <= e) count++;
    cout << count << endl;
    return 0;
}
