/*
 * Reads n and prints n(n + 1)/2 minus h(h + 1)/2, with h = (n + 1)/2, minus (n/2 + 1)/2, every
 * step in wrapping 32-bit arithmetic.
 */
#include <cstdint>
#include <iostream>

using namespace std;

// 32-bit product keeping only the low 32 bits (two's complement wraparound).
int mul32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int add32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int sub32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cout.tie(0);
    int n;
    cin >> n;
    int h = add32(n, 1) / 2;
    int first = mul32(add32(n, 1), n) / 2;
    int second = mul32(h, add32(h, 1)) / 2;
    int third = (n / 2 + 1) / 2;
    // For n = 4: first is 10, second 3, third 1, so 6 is printed.
    int result = sub32(sub32(first, second), third);
    cout << result << "\n";
    return 0;
}
