// Runs a command and writes "<peak resident KiB> <exit status>" to REPORT. A small launcher keeps the
// peak of the measured program from being inflated by the memory of whoever started it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPORT COMMAND [ARG...]\n", argv[0]);
        return 2;
    }
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (FILE* report = std::fopen(argv[1], "w")) {
        std::fprintf(report, "%ld %d\n", usage.ru_maxrss,
                     WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        std::fclose(report);
    }
    return 0;
}
