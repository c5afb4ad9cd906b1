#include <cstdint>
#include <iostream>

using namespace std;

// a - b in 32 bits with two's complement wraparound: B = -2147483648 gives B - 1 = 2147483647.
int sub32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

void solve() {
    int a, b, c;
    cin >> a >> b >> c;
    cout << b << "\n";
    cout << sub32(b, 1) << "\n";
}

int main() {
    cin.tie(0);
    cout.tie(0);
    ios::sync_with_stdio(false);
    solve();
    return 0;
}
