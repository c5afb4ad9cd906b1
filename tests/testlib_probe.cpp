// Test helper: drives the testlib header the generators are built with. Arguments go to registerGen
// unchanged. Standard input: the random generator version, then commands, one per line:
//   next FROM TO COUNT   COUNT draws of rnd.next(FROM, TO), on one line
//   opt KEY              opt<int>(KEY) on one line
//   ensure COND WORD     ensuref(COND != 0, "%s failed (%d)", WORD, COND)
//   line K V1 .. VK      println of the K values (1 <= K <= 7)
//   vec K V1 .. VK       println of a vector of the K values
//   abort                std::abort(): only what was flushed reaches standard output
//   header               "package" when built with the package's own header, "other" with another testlib
#include <cstdlib>
#include <string>
#include <vector>

#include "testlib.h"

int main(int argc, char* argv[]) {
    // Reading a command must not flush standard output: only println's own flush may.
    std::cin.tie(nullptr);
    int version;
    std::cin >> version;
    registerGen(argc, argv, version);
    std::string command;
    while (std::cin >> command) {
        if (command == "next") {
            int from, to, count;
            std::cin >> from >> to >> count;
            std::vector<int> values;
            for (int i = 0; i < count; i++) values.push_back(rnd.next(from, to));
            println(values);
        } else if (command == "opt") {
            std::string key;
            std::cin >> key;
            println(opt<int>(key));
        } else if (command == "ensure") {
            int cond;
            std::string word;
            std::cin >> cond >> word;
            ensuref(cond != 0, "%s failed (%d)", word.c_str(), cond);
        } else if (command == "header") {
#ifdef PACKAGE_TESTLIB_H
            println("package");
#else
            println("other");
#endif
        } else if (command == "abort") {
            std::abort();
        } else if (command == "line" || command == "vec") {
            int k;
            std::cin >> k;
            std::vector<long long> v(k);
            for (auto& x : v) std::cin >> x;
            if (command == "vec")
                println(v);
            else if (k == 1)
                println(v[0]);
            else if (k == 2)
                println(v[0], v[1]);
            else if (k == 3)
                println(v[0], v[1], v[2]);
            else if (k == 4)
                println(v[0], v[1], v[2], v[3]);
            else if (k == 5)
                println(v[0], v[1], v[2], v[3], v[4]);
            else if (k == 6)
                println(v[0], v[1], v[2], v[3], v[4], v[5]);
            else if (k == 7)
                println(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        }
    }
    return 0;
}
