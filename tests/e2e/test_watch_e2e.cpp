// Watching the process in the real program: TAVIX_PACE and the pace keys
// slow the computation down, marks show over the picture in progress, the
// title bar counts, and the figure saved at the end is the one of full
// speed with the timing message as always.
#include <gtest/gtest.h>

#include <algorithm>

#include "explore/short_real.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

constexpr int mark_index = 16;  // beyond the 16 colours of mode 18
constexpr int menu_box_rows_480 = 3 * 19 + 1;

// The figure computed with `env` and `hits` pressed during the computation,
// saved; its timing message checked unless a hit ends the keys (a snapshot
// after a hit is taken within a paced computation).
FigureFile computed_figure(const std::string& defaults, const std::vector<std::string>& env,
                           const std::string& hits = "") {
    ScratchDir dir;
    write_config(dir);
    const std::string keys = and_leave(defaults + hits + "<snap:timing>x<F3>F<Enter>xx");
    const RunResult run = run_tavix(dir, keys, {}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    FigureFile figure = read_figure(dir, "F.BMP");
    EXPECT_TRUE(figure.ok);
    if (!hits.empty()) return figure;
    Snapshot timing;
    EXPECT_TRUE(load_snapshot(dir, "timing", timing));
    const std::string message =
        "Execution time: " + short_real(figure.header.runtime, 6) + " sec.  Press any key to continue";
    EXPECT_EQ(snapshot_rows(timing, menu_box_rows_480), menu_box_rows(message, menu_box_rows_480));
    return figure;
}

TEST(Watching, PacedFiguresAreThoseOfFullSpeed) {
    for (const std::string& defaults : {mset_defaults(), jset_defaults()}) {
        const FigureFile full_speed = computed_figure(defaults, {});
        const FigureFile paced = computed_figure(defaults, {"TAVIX_PACE=400"});
        ASSERT_TRUE(full_speed.ok && paced.ok);
        EXPECT_TRUE(paced.pixels == full_speed.pixels) << defaults;
        EXPECT_EQ(paced.header.finished, 1);
    }
}

TEST(Watching, PaceKeysFromFullSpeedKeepThePicture) {
    const FigureFile full_speed = computed_figure(mset_defaults(), {});
    const FigureFile keyed = computed_figure(mset_defaults(), {}, "<hit:-><hit:-><hit:-><hit:+><hit:x>");
    ASSERT_TRUE(full_speed.ok && keyed.ok);
    EXPECT_TRUE(keyed.pixels == full_speed.pixels);
    EXPECT_EQ(keyed.header.finished, 1);
}

TEST(Watching, MarksAndCountsWhileComputing) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "<hit:-><hit:-><hit:x><snap:mid>x<snap:done>"), {}, {});
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot mid, done;
    ASSERT_TRUE(load_snapshot(dir, "mid", mid));
    ASSERT_TRUE(load_snapshot(dir, "done", done));
    EXPECT_GT(std::count(mid.pixels.begin(), mid.pixels.end(), mark_index), 0);
    EXPECT_GT(std::count(mid.pixels.begin(), mid.pixels.end(), 0), 0);
    EXPECT_EQ(std::count(done.pixels.begin(), done.pixels.end(), mark_index), 0);
    const std::string title = dir.read("mid.title");
    EXPECT_EQ(title.rfind("TAVIX - ", 0), 0u) << title;
    EXPECT_NE(title.find(" evaluations for "), std::string::npos) << title;
    EXPECT_NE(title.find("; pace 25,000 a second"), std::string::npos) << title;
    const std::string final_title = dir.read("done.title");
    EXPECT_NE(final_title.find(" pixels: 1 in "), std::string::npos) << final_title;
    EXPECT_EQ(final_title.find("pace"), std::string::npos) << final_title;
}

TEST(Watching, BadPaceSettingsGoFullSpeed) {
    for (const char* setting : {"0", "-6", "5000000", "slow"}) {
        ScratchDir dir;
        write_config(dir);
        const RunResult run = run_tavix(dir, and_leave(mset_defaults() + "<snap:timing>x"), {},
                                        {std::string("TAVIX_PACE=") + setting});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find("TAVIX_PACE"), std::string::npos) << run.err;
        EXPECT_FALSE(dir.exists("timing.title")) << setting;  // nothing paced, nothing counted
    }
}

}  // namespace
