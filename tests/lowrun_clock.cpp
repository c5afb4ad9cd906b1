// Preloaded into the time-budgeted lowrun programs by the tests: replaces the process clock with
// scripted readings and counts the reads.
//   LOWRUN_CLOCK      comma-separated tick values, served one per call; the last one repeats
//   LOWRUN_CLOCK_LOG  file that receives the number of calls when the process exits
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

std::vector<clock_t> script;
bool loaded = false;
long calls = 0;

void load() {
    loaded = true;
    const char* text = std::getenv("LOWRUN_CLOCK");
    if (!text) return;
    while (*text) {
        char* end;
        script.push_back(static_cast<clock_t>(std::strtoll(text, &end, 10)));
        if (end == text) break;
        text = *end == ',' ? end + 1 : end;
    }
}

__attribute__((destructor)) void write_log() {
    const char* path = std::getenv("LOWRUN_CLOCK_LOG");
    if (!path) return;
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%ld", calls);
        std::fclose(f);
    }
}

}  // namespace

extern "C" clock_t clock() noexcept {
    if (!loaded) load();
    size_t k = static_cast<size_t>(calls++);
    if (script.empty()) return 0;
    return script[k < script.size() ? k : script.size() - 1];
}
