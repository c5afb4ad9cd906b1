// Random test of problem 2 with n = 1: each entry is -1 with probability 1/fa (first array) or 1/fb
// (second array), never when that option is 0, and otherwise uniform in [0, c]; q assignments to
// position 1 of a random array, drawn the same way.
#include <climits>
#include <iostream>

#include "testlib.h"

using namespace std;

int genx(int c, int f) {
    int x = rnd.next(0, c);
    if (f == 0) return x;
    int y = rnd.next(0, f - 1);
    return y == 0 ? -1 : x;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    int q = opt<int>("q");
    int c = opt<int>("c");
    int fa = opt<int>("fa");
    int fb = opt<int>("fb");
    // f - 1 must stay an int.
    ensuref(fa != INT_MIN, "fa must be greater than -2147483648");
    ensuref(fb != INT_MIN, "fb must be greater than -2147483648");
    println(1, c, q);
    cout << genx(c, fa) << endl;
    cout << genx(c, fb) << endl;
    for (int i = 0; i < q; i++) {
        int t = rnd.next(1, 2);
        int v = t == 1 ? genx(c, fa) : genx(c, fb);
        println(t, 1, v);
    }
    return 0;
}
