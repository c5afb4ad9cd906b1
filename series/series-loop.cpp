#include <cstdint>
#include <iostream>

using namespace std;

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cout.tie(0);
    long long n;
    cin >> n;
    // Kept modulo 2^64 and written as two's complement: the sum leaves the 64-bit range for large n.
    uint64_t sum = 0;
    for (long long j = 1; j <= n; j++) {
        if (j % 2 == 1) {
            // The odd term is taken from the low 32 bits of j, as a signed 32-bit value.
            int s = static_cast<int32_t>(static_cast<uint32_t>(j));
            sum += static_cast<uint64_t>(s >> 1);
        } else {
            sum += j - 1;
            if (j % 4 == 0) sum += 1;
        }
    }
    cout << static_cast<long long>(sum) << "\n";
    return 0;
}
