/*
 * Reads three integers, then prints b - 1 and a second value chosen by comparing a and b.
 */
#include <iostream>

using namespace std;

void solve() {
    int a, b, c;
    cin >> a >> b >> c;
    cout << b - 1 << "\n";
    // For example, a = 5 and b = 3 prints 3; a = 3 and b = 3 prints 2.
    if (b < a)
        cout << b << "\n";
    else
        cout << b - 1 << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
