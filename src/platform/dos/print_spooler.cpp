// The system's print spooler: one raw job through `lp`, started without a
// shell, fed from memory on its standard input, its answer bounded in time.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/dos/broken_pipe_held.h"
#include "platform/dos/printer_port.h"
#include "platform/dos/unique_fd.h"

extern char** environ;

namespace printer {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kept_error_bytes = 4096;  // of what lp says on standard error
constexpr timespec exit_poll = {0, 5'000'000};

// lp as a child process and our ends of its standard input and error.
struct Spooler {
    pid_t pid = -1;
    int spawn_error = 0;
    UniqueFd input;
    UniqueFd errors;
};

// Starts `lp -o raw -t TITLE` found on PATH; its standard output (the
// request id) goes to /dev/null.
void start_lp(const std::string& title, Spooler& lp) {
    int in[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        lp.spawn_error = errno;
        return;
    }
    const UniqueFd child_input(in[0]);
    lp.input.reset(in[1]);
    if (pipe2(err, O_CLOEXEC) != 0) {
        lp.spawn_error = errno;
        return;
    }
    const UniqueFd child_errors(err[1]);
    lp.errors.reset(err[0]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child_input.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child_errors.get(), STDERR_FILENO);
    // lp starts with no signal blocked and SIGPIPE at its default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, pipe_signal;
    sigemptyset(&none);
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string arguments[] = {"lp", "-o", "raw", "-t", title};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), arguments[4].data(), nullptr};
    lp.spawn_error = posix_spawnp(&lp.pid, "lp", &actions, &attributes, argv, environ);
    if (lp.spawn_error != 0) lp.pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Feeds the job to lp and keeps what it says, until lp has the whole job and
// has closed its standard error, or refuses to read, or the deadline passes.
// False on the deadline; `took_all` tells whether every byte went in.
bool feed(Spooler& lp, const std::string& job, Clock::time_point deadline, bool& took_all,
          std::string& said) {
    const BrokenPipeHeld held;
    size_t sent = 0;
    took_all = job.empty();
    if (took_all) lp.input.reset();
    else fcntl(lp.input.get(), F_SETFL, O_NONBLOCK);
    while (lp.input.is_open() || lp.errors.is_open()) {
        pollfd ends[2] = {{lp.input.get(), POLLOUT, 0}, {lp.errors.get(), POLLIN, 0}};
        const int ready = poll(ends, 2, ms_left(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        if (ends[0].revents != 0) {
            const ssize_t written = write(lp.input.get(), job.data() + sent, job.size() - sent);
            if (written > 0) sent += static_cast<size_t>(written);
            if (sent == job.size()) took_all = true;
            if (took_all || (written < 0 && errno != EAGAIN && errno != EINTR)) lp.input.reset();
        }
        if (ends[1].revents != 0) {
            char buffer[512];
            const ssize_t got = read(lp.errors.get(), buffer, sizeof buffer);
            if (got > 0 && said.size() < kept_error_bytes) said.append(buffer, static_cast<size_t>(got));
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) lp.errors.reset();
        }
    }
    return true;
}

// Waits for lp to end until the deadline; false when it is still running.
bool wait_for_exit(pid_t pid, Clock::time_point deadline, int& status) {
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) return true;
        if (Clock::now() >= deadline) return false;
        nanosleep(&exit_poll, nullptr);
    }
}

// The first line lp wrote that is not blank, without its outer blanks.
std::string first_line(const std::string& text) {
    static const char blanks[] = " \t\r";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const size_t first = line.find_first_not_of(blanks);
        if (first != std::string::npos) return line.substr(first, line.find_last_not_of(blanks) + 1 - first);
        start = end + 1;
    }
    return {};
}

}  // namespace

Delivery submit_to_spooler(const std::string& job, const std::string& title, int timeout_ms) {
    Spooler lp;
    start_lp(title, lp);
    if (lp.spawn_error == ENOENT) return {false, "No parallel printer and no print spooler (lp) found"};
    if (lp.spawn_error != 0) return {false, std::string("lp: ") + std::strerror(lp.spawn_error)};

    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    bool took_all = false;
    std::string said;
    int status = 0;
    if (!feed(lp, job, deadline, took_all, said) || !wait_for_exit(lp.pid, deadline, status)) {
        kill(lp.pid, SIGKILL);
        waitpid(lp.pid, &status, 0);
        return {false, "The print spooler gave no answer within " + std::to_string(timeout_ms / 1000) + " s"};
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && took_all) return {true, {}};
    const std::string reason = first_line(said);
    if (!reason.empty()) return {false, reason};
    if (!WIFEXITED(status)) return {false, "The print spooler ended abnormally"};
    if (WEXITSTATUS(status) != 0)
        return {false, "The print spooler refused the page (status " + std::to_string(WEXITSTATUS(status)) + ")"};
    return {false, "The print spooler did not take the whole page"};
}

}  // namespace printer
