#include <iostream>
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

int main() {
    int n, x;
    cin >> n >> x;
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
