#include <climits>
#include <cstdlib>
#include <iostream>

using namespace std;

[[noreturn]] void refuse(const char* what, const char* bound, long long value) {
    cerr << what << " must be " << bound << ", got " << value << "\n";
    exit(1);
}

int main() {
    int a, b, c;
    cin >> a >> b >> c;
    // The differences in 64 bits; a test whose answer does not fit in 32 bits is refused.
    long long t = static_cast<long long>(b) - c;
    long long u = static_cast<long long>(a) - c;
    if (t > INT_MAX) refuse("B - C", "at most 2147483647", t);
    if (u < INT_MIN) refuse("A - C", "at least -2147483648", u);
    if (t < 0) t = 0;
    cout << t << endl;
    if (u > b) u = b;
    cout << u << endl;
    return 0;
}
