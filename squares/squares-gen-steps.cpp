// Random test of problem 1 in which each array keeps between cnt_min and cnt_max equal neighbour
// pairs, initially and after every query. Each array is modelled by its neighbour differences; a
// query is a random move of one model, written as the range addition that performs it.
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "testlib.h"

using namespace std;

class Array {
   public:
    Array(int n, int cnt_min, int cnt_max) : cnt_min(cnt_min), cnt_max(cnt_max), n(n), diff(n - 1) {
        for (int j = 0; j < n - 1; j++) diff[j] = rnd.next(0, 1) == 1 ? 1 : -1;
        int half = (static_cast<long long>(cnt_min) + cnt_max) / 2;  // the sum may not fit an int
        while (unsigned(zeros.size()) < unsigned(half)) {
            int u = rnd.next(0, n - 2);
            if (diff[u] != 0) diff[u] = 0, zeros.push_back(u);
        }
    }

    vector<int> GenerateArray() const {
        int s = 0, low = 0;
        for (int d : diff) s += d, low = min(low, s);
        vector<int> values{1 - low};
        for (int d : diff) values.push_back(values.back() + d);
        return values;
    }

    // One move: 0 turns two non-zero differences up and down by one, 1 moves a zero elsewhere,
    // 2 turns two zeros into +1 and -1. Returns the range addition (L, R, x) that performs it.
    tuple<int, int, int> GenerateAction() {
        // Compared as unsigned numbers.
        int Z = zeros.size();
        unsigned z = Z;
        bool allowed[3] = {z + 2 <= unsigned(cnt_max), z >= 1 && z <= unsigned(n) - 2,
                           z >= unsigned(cnt_min) + 2};
        ensuref(allowed[0] || allowed[1] || allowed[2], "fuck you");
        int v;
        do v = rnd.next(0, 2);
        while (!allowed[v]);
        int P, M, m;
        if (v == 0) {
            int h, u;
            do h = rnd.next(0, n - 2);
            while (diff[h] == 0);
            do u = rnd.next(0, n - 2);
            while (diff[u] == 0 || u == h);
            diff[h] += 1;
            diff[u] -= 1;
            if (diff[h] == 0) zeros.push_back(h);
            if (diff[u] == 0) zeros.push_back(u);
            P = h, M = u, m = 1;
        } else if (v == 1) {
            int i = rnd.next(0, Z - 1);
            swap(zeros[i], zeros.back());
            P = zeros.back();
            int l;
            do l = rnd.next(0, n - 2);
            while (diff[l] == 0);
            zeros.back() = l;
            m = diff[l];
            diff[P] += m;
            diff[l] = 0;
            M = l;
        } else {
            int i = rnd.next(0, Z - 1);
            swap(zeros[i], zeros[Z - 1]);
            int j = rnd.next(0, Z - 2);
            swap(zeros[j], zeros[Z - 2]);
            P = zeros[Z - 2], M = zeros[Z - 1];
            diff[P] += 1;
            diff[M] -= 1;
            zeros.resize(Z - 2);
            m = 1;
        }
        return {min(P, M) + 2, max(P, M) + 1, P < M ? m : -m};
    }

   private:
    int cnt_min;
    int cnt_max;
    int n;
    vector<int> zeros;
    vector<int> diff;
};

int main(int argc, char* argv[]) {
    ios::sync_with_stdio(false);
    cin.tie(0);
    registerGen(argc, argv, 1);
    map<string, int> args;
    args["t"] = 2;
    for (int i = 1; i < argc; i++) {
        string s = argv[i];
        size_t pos = s.find('=');
        if (pos == string::npos) continue;
        int value = stoi(s.substr(pos + 1));
        args[s.substr(0, pos)] = value;
    }
    int n = args["n"];
    int q = args["q"];
    int cnt_min = args["cnt_min"];
    int cnt_max = args["cnt_max"];
    int t = args["t"];
    ensuref(cnt_min >= 0 && n > cnt_max, "[cnt_min, cnt_max] incorrect");
    ensuref(n > 2, "n must be greater than 2");
    // Without this the models cannot be built or kept within the bounds, and the walk never ends.
    ensuref(cnt_min <= cnt_max, "cnt_min (%d) must not exceed cnt_max (%d)", cnt_min, cnt_max);

    Array a(n, cnt_min, cnt_max);
    Array b(n, cnt_min, cnt_max);
    println(n, n, q);
    println(a.GenerateArray());
    println(b.GenerateArray());
    for (int i = 0; i < q; i++) {
        int k = rnd.next(1, t);
        auto [L, R, x] = k == 1 ? a.GenerateAction() : b.GenerateAction();
        println(k, L, R, x);
    }
    return 0;
}
