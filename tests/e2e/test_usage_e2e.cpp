// "tavix --help" and "tavix --version": answered on standard output with
// status 0, before anything is opened; every other argument keeps its meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_tavix.h"

namespace {

// A window asked for where none can be opened: the program fails with
// status 2 as soon as it touches the display, so a run that ends with 0
// never did.
const std::vector<std::string> no_display{"TAVIX_VIDEO=sdl", "SDL_VIDEODRIVER=no-such-display"};

TEST(Usage, HelpPrintsTheUsageWithoutTouchingTheDisplay) {
    ScratchDir dir;
    const RunResult run = run_tavix(dir, "", {"--help"}, no_display);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {"Usage: tavix\n", "tavix '&NAME.CMD'", "TAVIX_VIDEO", "TAVIX_KEYS",
                             "TAVIX_SNAPSHOT_DIR", "TAVIX_LPT1", "TAVIX_THREADS", "TAVIX.HLP",
                             "TAVIX.DOC", "share/tavix"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    EXPECT_FALSE(dir.exists("bells"));
}

TEST(Usage, VersionPrintsTheVersionWithoutTouchingTheDisplay) {
    ScratchDir dir;
    const RunResult run = run_tavix(dir, "", {"--version"}, no_display);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tavix " TAVIX_PACKAGE_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

// Only the exact words: another first argument is still ignored, so the
// program starts and asks for the display.
TEST(Usage, OtherArgumentsKeepTheirMeaning) {
    for (const char* argument : {"--HELP", "-h", "--version=1", "help"}) {
        ScratchDir dir;
        const RunResult run = run_tavix(dir, "", {argument}, no_display);
        EXPECT_EQ(run.status, 2) << argument;
        EXPECT_EQ(run.out, "") << argument;
    }
    ScratchDir dir;
    const RunResult batch = run_tavix(dir, "", {"&--help"});
    EXPECT_EQ(batch.status, 1);  // a command file named "--help" that is not there
}

}  // namespace
