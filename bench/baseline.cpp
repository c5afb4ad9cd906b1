// The floor for a solution: read every whitespace-separated integer of the test with the same stream
// set-up, and do nothing else. "synced" keeps the C stdio synchronisation and the cin/cout tie.
#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
    bool synced = argc > 1 && std::strcmp(argv[1], "synced") == 0;
    if (!synced) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(0);
    }
    long long x, sum = 0;
    while (std::cin >> x) sum += x;
    std::cout << (sum == 42 ? "" : "0");  // keep the reads observable
    return 0;
}
