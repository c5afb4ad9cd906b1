/*
 * Runs built executables as child processes for the tests and gathers their output. bin_path picks
 * the executable, spawn starts it with pipes on its three standard streams and the environment
 * from child_environment, and limit_memory caps it. run then polls: it feeds standard input and
 * drains both outputs until they close or the deadline passes, then reaps the child. The remaining
 * helpers build on run: they turn results into gtest expectations or difference reports, using
 * describe, show_input and output_difference for the messages.
 */
#include "runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

// The inherited environment that child_environment copies for the child.
extern char** environ;

std::string bin_path(const std::string& program) {
    // Deliverables live in the bin directory; test-only helper programs beside the test programs.
    std::string path = std::string(PACKAGE_BIN_DIR) + "/" + program;
    // The test-helper path is returned without checking it, so a program found in neither
    // directory fails later, in posix_spawn.
    if (access(path.c_str(), X_OK) == 0) return path;
    return std::string(PACKAGE_TEST_BIN_DIR) + "/" + program;
}

namespace {

void make_pipe(int fds[2]) {
    // Close-on-exec keeps the pipe ends out of the child. Only the ends duplicated onto 0, 1 and 2
    // survive, because dup2 clears the flag. A child still holding in[1] would never see end of
    // input.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + strerror(errno));
}

// The inherited environment with the requested entries in place of those of the same name; under
// AddressSanitizer the memory limit and the leak check join ASAN_OPTIONS.
std::vector<std::string> child_environment(const RunOptions& options) {
    std::vector<std::string> env;
    for (char** e = environ; *e; e++) env.emplace_back(*e);
    auto named = [&env](const std::string& name) {
        return std::find_if(env.begin(), env.end(),
                            [&](const std::string& e) { return e.rfind(name, 0) == 0; });
    };
    for (const auto& entry : options.env) {
        // The name is matched with its '=', so "PATH=" does not replace "PATHX=...".
        auto same = named(entry.substr(0, entry.find('=') + 1));
        // Only the first entry of that name is removed.
        if (same != env.end()) env.erase(same);
        env.push_back(entry);
    }
#ifdef PACKAGE_SANITIZE
    std::string extra;
    if (options.memory_mb > 0) extra += ":max_allocation_size_mb=" + std::to_string(options.memory_mb);
    if (!options.leak_check) extra += ":detect_leaks=0";
    const std::string name = "ASAN_OPTIONS=";
    auto asan = named(name);
    if (extra.empty()) return env;
    if (asan == env.end())
        env.push_back(name + extra.substr(1));
    else
        *asan += asan->size() == name.size() ? extra.substr(1) : extra;
#endif
    return env;
}

// Caps the child's address space. The child is still waiting for its input, so the cap is in place
// before it allocates anything the input asks for.
void limit_memory(pid_t pid, const RunOptions& options) {
#ifndef PACKAGE_SANITIZE
    if (options.memory_mb == 0) return;
    rlimit limit;
    // MiB to bytes: 256 << 20 = 268435456. Setting the hard limit as well keeps the child from
    // raising the soft one.
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.memory_mb) << 20;
    if (prlimit(pid, RLIMIT_AS, &limit, nullptr) != 0)
        throw std::runtime_error(std::string("prlimit: ") + strerror(errno));
#else
    (void)pid, (void)options;
#endif
}

// posix_spawn avoids copying the (sanitizer-sized) address space of the test process.
pid_t spawn(const std::string& path, const RunOptions& options, int in, int out, int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    std::vector<std::string> env = child_environment(options);
    // argv[0] is the full path.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const auto& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // envp points into env's strings, which must stay alive until posix_spawn returns.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + path + ": " + strerror(rc));
    return pid;
}

}  // namespace

RunResult run(const std::string& program, const std::string& input, const RunOptions& options) {
    // A program may exit without reading all of its input; writing on must not kill the test.
    static const bool sigpipe_ignored = signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)sigpipe_ignored;
    const std::string path = bin_path(program);
    int in[2], out[2], err[2];
    make_pipe(in);
    make_pipe(out);
    make_pipe(err);
    pid_t pid = spawn(path, options, in[0], out[1], err[1]);
    limit_memory(pid, options);
    // The parent closes the child's ends so that reads see end of file once the child exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Non-blocking input lets a write larger than the pipe buffer return part way. The loop can
    // then keep draining the child's output instead of both sides waiting on full pipes.
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    RunResult result;
    size_t written = 0;
    // With no input, the child sees end of file at once.
    if (input.empty()) close(in[1]), in[1] = -1;
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    char buf[1 << 16];
    // The loop ends when both output pipes are closed, even if input is left unsent, or on the
    // timeout.
    while (out[0] >= 0 || err[0] >= 0) {
        // poll skips entries with a negative descriptor, so closed streams drop out of the set.
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        // EINTR just goes round again. Any other poll failure ends the loop with the results so
        // far.
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int k = 0; k < 2; k++) {
            int& fd = k == 0 ? out[0] : err[0];
            // POLLHUP and POLLERR are included so the read that reports end of file or an error is
            // made and the descriptor closed.
            if (fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t got = read(fd, buf, sizeof buf);
            if (got > 0) {
                (k == 0 ? result.out : result.err).append(buf, got);
                // The child is killed once. Reading goes on until the pipes close, so result.out
                // may hold more than max_output bytes.
                if (k == 0 && options.max_output > 0 && result.out.size() > options.max_output &&
                    !result.output_cut) {
                    result.output_cut = true;
                    kill(pid, SIGKILL);
                }
            } else if (got == 0 || errno != EINTR) {
                close(fd);
                fd = -1;
            }
        }
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t put = write(in[1], input.data() + written, input.size() - written);
            if (put > 0) written += put;
            // With SIGPIPE ignored, a closed reader gives an error such as EPIPE here. Marking all
            // input as written closes in[1] on the next line.
            if (put < 0 && errno != EAGAIN && errno != EINTR) written = input.size();  // reader is gone
            if (written == input.size()) close(in[1]), in[1] = -1;
        }
    }
    // After a timeout break, descriptors may still be open.
    for (int fd : {in[1], out[0], err[0]})
        if (fd >= 0) close(fd);
    int status = 0;
    // Blocks until the child has ended. After SIGKILL this is prompt.
    waitpid(pid, &status, 0);
    // A killed child leaves exit_code at its default -1.
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

int scaled(int rounds) {
#ifdef PACKAGE_SANITIZE
    // A fifth, at least one: 400 gives 80, and 3 gives 1.
    return rounds / 5 > 0 ? rounds / 5 : 1;
#else
    return rounds;
#endif
}

std::string show_input(const std::string& input) {
    const size_t limit = 2000;
    // Inputs of up to 2000 bytes are shown whole.
    if (input.size() <= limit) return "input:\n" + input;
    return "input (first " + std::to_string(limit) + " of " + std::to_string(input.size()) + " bytes):\n" +
           input.substr(0, limit);
}

std::string describe(const RunResult& r) {
    std::string s = "exit " + std::to_string(r.exit_code);
    if (r.signal) s += ", signal " + std::to_string(r.signal);
    if (r.timed_out) s += ", timed out";
    if (r.output_cut) s += ", output cut after " + std::to_string(r.out.size()) + " bytes";
    // Standard error is cut to its first 4000 bytes.
    if (!r.err.empty()) s += ", stderr:\n" + r.err.substr(0, 4000);
    return s;
}

std::string run_ok(const std::string& program, const std::string& input) {
    RunResult r = run(program, input);
    // EXPECT lets the test go on, and the output is returned even when the run was not clean.
    EXPECT_TRUE(r.clean()) << program << ": " << describe(r) << "\n" << show_input(input);
    return r.out;
}

void check_cases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        RunResult r = run(c.program, c.input);
        EXPECT_EQ(r.out, c.expected) << c.program << " on " << show_input(c.input);
        EXPECT_TRUE(r.clean()) << c.program << ": " << describe(r) << "\n" << show_input(c.input);
    }
}

RunResult run_bounded(const std::string& program, const std::string& input) {
    RunOptions bounded;
    bounded.timeout = std::chrono::seconds(20);
    // 1 << 20 bytes, 1 MiB.
    bounded.max_output = 1 << 20;
    return run(program, input, bounded);
}

void check_refusal(const std::string& program, const std::string& input, const std::string& message,
                   const std::string& out) {
    RunResult r = run_bounded(program, input);
    EXPECT_EQ(r.exit_code, 1) << program << ": " << describe(r) << "\n" << show_input(input);
    EXPECT_EQ(r.err, message + "\n") << program << " on " << show_input(input);
    EXPECT_EQ(r.out, out) << program << " on " << show_input(input);
}

void check_refusals(const std::vector<std::string>& programs, const std::vector<Refusal>& rows) {
    for (const auto& program : programs)
        for (const auto& row : rows) check_refusal(program, row.input, row.message, row.out);
}

std::string output_difference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) at++;
    // Start of the line holding the first differing byte. For "1\n7\n" vs "1\n8\n": at = 2, rfind
    // gives 1, from = 2, so the lines are "7" and "8" and the line number is 2.
    const size_t from = at == 0 ? 0 : a.rfind('\n', at - 1) + 1;  // npos + 1 == 0
    auto line_of = [&](const std::string& s) {
        size_t to = s.find('\n', from);
        return s.substr(from, to == std::string::npos ? std::string::npos : to - from);
    };
    std::string x = line_of(a), y = line_of(b);
    std::string where = "line " + std::to_string(1 + std::count(a.begin(), a.begin() + from, '\n'));
    // Equal lines mean the difference is a line end. For "1\n" vs "1": at = 1, from = 0, both
    // lines read "1".
    return where + ": \"" + x + "\" vs \"" + y + "\"" + (x == y ? " (line ends differ)" : "");
}

std::vector<std::string> with(std::vector<std::string> programs, const std::vector<std::string>& more) {
    programs.insert(programs.end(), more.begin(), more.end());
    return programs;
}

std::string answer_lines(const std::vector<long long>& values) {
    std::string s;
    for (long long v : values) s += std::to_string(v) + "\n";
    return s;
}

std::optional<std::string> first_difference(const std::vector<std::string>& programs,
                                            const std::string& input) {
    std::vector<RunResult> results;
    for (const auto& p : programs) {
        results.push_back(run(p, input));
        // The first unclean program ends the check; later programs are not run.
        if (!results.back().clean())
            return p + " did not finish cleanly: " + describe(results.back()) + "\n" + show_input(input);
    }
    for (size_t i = 1; i < programs.size(); i++) {
        // Each output is compared only with the first program's.
        if (results[0].out == results[i].out) continue;
        return programs[0] + " and " + programs[i] + " differ at output " +
               output_difference(results[0].out, results[i].out) + "\n" + show_input(input);
    }
    return std::nullopt;
}
