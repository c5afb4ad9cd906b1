#include <iostream>

using namespace std;

int main() {
    int a, b, c;
    cin >> a >> b >> c;
    int t = b - c;
    if (t < 0) t = 0;
    cout << t << endl;
    int u = a - c;
    if (u > b) u = b;
    cout << u << endl;
    return 0;
}
