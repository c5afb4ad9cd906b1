#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    cout.tie(0);
    int n = 0;
    cin >> n;
    if (n < 0) {
        cerr << "n must be non-negative, got " << n << "\n";
        exit(1);
    }
    vector<int> a(n);
    for (int i = 0; i < n; i++) cin >> a[i];
    // Indices to the right of i whose values never decrease from top to bottom: after the pops,
    // the top is the first element not smaller than a[i].
    vector<int> st;
    int best = 1;
    for (int i = n - 1; i >= 0; i--) {
        while (!st.empty() && a[st.back()] < a[i]) st.pop_back();
        int next = st.empty() ? n : st.back();
        if (next - i > best) best = next - i;
        st.push_back(i);
    }
    cout << best - 1;
    return 0;
}
