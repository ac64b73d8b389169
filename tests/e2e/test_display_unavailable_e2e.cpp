// A display that is named but does not answer: the program says which
// display it could not open and why, after trying it for about a second,
// and then goes on as without a display: TAVIX_VIDEO=sdl ends with status
// 2, a batch run computes its figure without a window, the interactive
// program shows its no-display message on the terminal. It never runs on in
// an off-screen window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/figure_bytes.h"
#include "support/run_tavix.h"

namespace {

// No X server listens on this display (its socket would be
// /tmp/.X11-unix/X64999).
const std::string unanswered_display = "DISPLAY=:64999";
const std::string reason = "tavix: cannot open a window on display :64999: x11 not available\n";
// With a display named, SDL looks for the session's message bus through it,
// and libdbus keeps what it read until the end: no leak of ours, so leaks are
// not looked for in sanitizer builds (as in the window tests).
const std::vector<std::string> as_a_user_starts_it{
    "TAVIX_VIDEO",     "TAVIX_KEYS",         "TAVIX_SNAPSHOT_DIR",         "WAYLAND_DISPLAY",
    "SDL_VIDEODRIVER", unanswered_display, "ASAN_OPTIONS=detect_leaks=0"};

std::vector<std::string> with(std::vector<std::string> env, const std::string& entry) {
    env.push_back(entry);
    return env;
}

TEST(DisplayUnavailable, IsReportedAndTheProgramGoesOnAsWithoutADisplay) {
    ScratchDir dir;
    const RunResult window = run_tavix(dir, "", {}, with(as_a_user_starts_it, "TAVIX_VIDEO=sdl"), 20);
    EXPECT_EQ(window.status, 2);
    EXPECT_EQ(window.err, reason + "tavix: TAVIX_VIDEO=sdl, but no window can be opened\n");

    dir.write("FIG.CMD", "type J\nname FIG\n");
    const RunResult batch = run_tavix(dir, "", {"&FIG.CMD"}, as_a_user_starts_it, 60);
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, reason);
    EXPECT_EQ(header_of(dir.read("FIG.BMP")).finished, 1);

    // Standard input is at its end: the key that leaves is read at once.
    const RunResult interactive = run_tavix(dir, "", {}, as_a_user_starts_it, 20);
    const RunResult without_display = run_tavix(dir, "", {}, {"TAVIX_VIDEO=none", "TAVIX_KEYS", "TAVIX_SNAPSHOT_DIR"}, 20);
    EXPECT_EQ(interactive.status, without_display.status);
    EXPECT_EQ(interactive.out, without_display.out);
    EXPECT_EQ(interactive.err, reason + without_display.err);
}

}  // namespace
