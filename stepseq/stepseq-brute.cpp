/*
 * Searches by brute force for a sequence of n elements that starts at x and sums to S, where each
 * later element is either the previous one plus y or the previous one modulo y. After each length,
 * it keeps one sequence per pair of sum and last element, and drops any state whose sum passes S.
 * It prints Yes with that sequence, or No.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

[[noreturn]] void refuse(const char* what, long long got) {
    cerr << what << ", got " << got << "\n";
    exit(1);
}

int main() {
    ios::sync_with_stdio(false);
    cin.tie(0);
    int n, x, y, S;
    cin >> n >> x >> y >> S;
    if (x < 0) refuse("x must be non-negative", x);
    if (y < 1) refuse("y must be at least 1", y);
    // cur[j][k]: one sequence with sum j and last element k (empty when none is known).
    vector<vector<vector<int>>> cur((size_t)S + 1, vector<vector<int>>((size_t)S + 1));
    // Length 1 holds only the start x, and only when x alone does not pass S.
    if (x <= S) cur[x][x] = {x};
    for (int pass = 1; pass < n; pass++) {
        vector<vector<vector<int>>> nxt((size_t)S + 1, vector<vector<int>>((size_t)S + 1));
        for (int j = 0; j <= S; j++) {
            // Elements are never negative (x >= 0, y >= 1), so the last element is at most the sum
            // and k stops at j.
            for (int k = 0; k <= j; k++) {
                const vector<int>& s = cur[j][k];
                if (s.empty()) continue;
                // Compared in 64 bits: k + y may not fit an int when y is large.
                if ((long long)j + k + y <= S) {
                    int v = k + y;
                    // The first sequence to reach a state keeps it: j and k rise, and the step up
                    // is tried before the modulo.
                    if (nxt[j + v][v].empty()) {
                        nxt[j + v][v] = s;
                        nxt[j + v][v].push_back(v);
                    }
                }
                // m is always below y; for example, k = 7 and y = 3 give m = 1.
                int m = k % y;
                if (j + m <= S && nxt[j + m][m].empty()) {
                    nxt[j + m][m] = s;
                    nxt[j + m][m].push_back(m);
                }
            }
        }
        cur = nxt;
    }
    // The sequence with sum S and the smallest last element is the one printed.
    for (int k = 0; k <= S; k++) {
        if (cur[S][k].empty()) continue;
        cout << "Yes"
             << "\n";
        for (int e : cur[S][k]) cout << e << " ";
        cout << "\n";
        return 0;
    }
    cout << "No"
         << "\n";
    return 0;
}
