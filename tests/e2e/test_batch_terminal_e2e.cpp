// A batch run as a user in a terminal starts it: standard error on a
// pseudo-terminal shows one progress line, cleared at the end; Ctrl+C
// (SIGINT) ends the run at once with status 130 and leaves no figure file.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/run_tavix.h"

namespace {

// A figure that takes seconds, and one that takes a moment but more than
// the progress line's first redraw.
const std::string deep_figure = "maxi 2000000\nmaxp 1\nmode 6\nname DEEP\n";
const std::string short_figure = "maxi 20000\nmaxp 1\nname SHORT\n";

// tavix '&B.CMD' in `dir`, headless, standard output to /dev/null and
// standard error on a pseudo-terminal (`terminal`) or to /dev/null.
class BatchRun {
public:
    BatchRun(const ScratchDir& dir, bool terminal) {
        const std::string program = TAVIX_BINARY;
        const auto child = [&] {
            if (chdir(dir.path().c_str()) != 0) _exit(126);
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "r", stdin)) _exit(126);
            if (!terminal && !freopen("/dev/null", "w", stderr)) _exit(126);
            setenv("TAVIX_VIDEO", "headless", 1);
            unsetenv("TAVIX_KEYS");
            unsetenv("TAVIX_SNAPSHOT_DIR");
            execl(program.c_str(), program.c_str(), "&B.CMD", static_cast<char*>(nullptr));
            _exit(127);
        };
        pid_ = terminal ? forkpty(&master_, nullptr, nullptr, nullptr) : fork();
        if (pid_ == 0) child();
    }
    ~BatchRun() {
        if (master_ >= 0) close(master_);
        if (pid_ > 0 && status_ == unfinished) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Reads the terminal until `text` appears or the run ends.
    bool wait_for(const std::string& text, int timeout_s = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
        while (shown_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            read_some();
        return shown_.find(text) != std::string::npos;
    }

    // Waits for the end; the exit status, 128 + the signal that ended it,
    // or -1 after `timeout_s`.
    int finish(int timeout_s = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
        int wait_status = 0;
        while (waitpid(pid_, &wait_status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            if (master_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            read_some();
        }
        while (read_some()) {
        }
        status_ = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
        return status_;
    }

    void interrupt() const { kill(pid_, SIGINT); }
    const std::string& shown() const { return shown_; }

private:
    static constexpr int unfinished = -2;

    // What the terminal has within 100 ms; false when nothing came.
    bool read_some() {
        if (master_ < 0) return false;
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) return false;
        char bytes[512];
        const ssize_t got = read(master_, bytes, sizeof bytes);
        if (got <= 0) return false;
        shown_.append(bytes, static_cast<size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int status_ = unfinished;
    std::string shown_;
};

// The last thing on the terminal, after the progress line, returns to the
// start of the line and erases it.
::testing::AssertionResult ends_with_a_cleared_line(const std::string& shown) {
    const size_t text = shown.rfind("tavix: ");
    if (text == std::string::npos) return ::testing::AssertionFailure() << "no progress line";
    const std::string clear = "\r\033[K";
    const size_t end = shown.find('\r', text);  // after the line and its own erase
    if (end != std::string::npos && shown.compare(end, std::string::npos, clear) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ends with: " << shown.substr(text);
}

bool no_figure_files(const ScratchDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".BMP") != std::string::npos) return false;
    return true;
}

TEST(BatchTerminal, AProgressLineIsShownAndClearedAtTheEnd) {
    ScratchDir dir;
    dir.write("B.CMD", short_figure);
    BatchRun run(dir, true);
    EXPECT_EQ(run.finish(), 0);
    EXPECT_NE(run.shown().find("% of rows done, 0:0"), std::string::npos) << run.shown();
    EXPECT_TRUE(ends_with_a_cleared_line(run.shown()));
    EXPECT_TRUE(dir.exists("SHORT.BMP"));
}

TEST(BatchTerminal, CtrlCEndsTheRunWith130AndLeavesNoFigureFile) {
    ScratchDir dir;
    dir.write("B.CMD", deep_figure);
    BatchRun run(dir, true);
    ASSERT_TRUE(run.wait_for("% of rows done")) << run.shown();
    run.interrupt();
    EXPECT_EQ(run.finish(10), 130);
    EXPECT_TRUE(ends_with_a_cleared_line(run.shown()));
    EXPECT_TRUE(no_figure_files(dir));
}

// Standard error not a terminal: no progress line, and Ctrl+C still ends
// the run with 130.
TEST(BatchTerminal, WithoutATerminalCtrlCStillEndsTheRun) {
    ScratchDir dir;
    dir.write("B.CMD", deep_figure);
    BatchRun run(dir, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    run.interrupt();
    EXPECT_EQ(run.finish(10), 130);
    EXPECT_TRUE(no_figure_files(dir));
}

}  // namespace
