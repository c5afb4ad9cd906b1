/*
 * Prints 0 and a newline without reading any input.
 */
#include <iostream>

using namespace std;

void solve() {
    cout << 0 << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
