// A batch run as a user starts it from a terminal, a script or a cron job
// without a display: no TAVIX_VIDEO, no DISPLAY, no key script. The window
// system is not touched: nothing on standard error, the window module and
// its library never loaded, and the figure is the one the headless display
// computes. A program whose window module is missing runs as without a
// display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/figure_bytes.h"
#include "support/run_tavix.h"

namespace {

const std::vector<std::string> as_a_user_starts_it{"TAVIX_VIDEO", "TAVIX_KEYS", "TAVIX_SNAPSHOT_DIR",
                                                   "DISPLAY", "WAYLAND_DISPLAY"};

std::vector<std::string> with(std::vector<std::string> env, const std::string& entry) {
    env.push_back(entry);
    return env;
}

TEST(BatchWithoutDisplay, IsQuietLoadsNoWindowLibraryAndComputesTheFigure) {
    ScratchDir dir;
    dir.write("FIG.CMD", "type J\nname FIG\n");
    const RunResult run = run_tavix(dir, "", {"&FIG.CMD"}, as_a_user_starts_it);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(dir.exists("bells"));  // no snapshot directory was asked for

    ScratchDir traced;
    traced.write("FIG.CMD", "type J\nname FIG\n");
    const RunResult loads = run_tavix(traced, "", {"&FIG.CMD"}, with(as_a_user_starts_it, "LD_DEBUG=libs"));
    ASSERT_EQ(loads.status, 0);
    ASSERT_NE(loads.err.find("calling init"), std::string::npos) << "no loader trace";
    EXPECT_EQ(loads.err.find("libSDL2"), std::string::npos);
    EXPECT_EQ(loads.err.find("libtavix_window"), std::string::npos);
    EXPECT_EQ(loads.err.find("libX11"), std::string::npos);

    ScratchDir headless;
    headless.write("FIG.CMD", "type J\nname FIG\n");
    ASSERT_EQ(run_tavix(headless, "", {"&FIG.CMD"}).status, 0);
    const std::string figure = dir.read("FIG.BMP");
    const std::string expected = headless.read("FIG.BMP");
    ASSERT_EQ(figure.size(), expected.size());
    EXPECT_EQ(header_of(figure).finished, 1);
    EXPECT_TRUE(figure.substr(figure_header_bytes) == expected.substr(figure_header_bytes));
}

TEST(WindowModule, MissingRunsAsWithoutADisplay) {
    ScratchDir dir;
    const std::string alone = dir.file("tavix");
    std::filesystem::copy_file(TAVIX_BINARY, alone);
    dir.write("FIG.CMD", "type J\nname FIG\n");
    const RunResult batch = run_tavix(dir, "", {"&FIG.CMD"}, with(as_a_user_starts_it, "DISPLAY=:0"), 120, alone);
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(header_of(dir.read("FIG.BMP")).finished, 1);

    const RunResult window = run_tavix(dir, "7", {}, {"TAVIX_VIDEO=sdl", "DISPLAY=:0"}, 120, alone);
    EXPECT_EQ(window.status, 2);
    EXPECT_NE(window.err.find("TAVIX_VIDEO=sdl, but no window can be opened"), std::string::npos) << window.err;
}

}  // namespace
