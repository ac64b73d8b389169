// The figure screen end to end: the timing message after a computation, the
// menu line, refused keys, and the plain characters that share the function
// keys' codes.
#include <gtest/gtest.h>

#include "explore/short_real.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

constexpr int menu_box_rows_480 = 3 * 19 + 1;

// The timing message carries the runtime in 6 significant digits (read back
// from the file saved afterwards); one key brings the menu. '1' is refused
// with the bell; '<' (60, like F2) shows the whole figure; 'A' (65, like F7)
// leaves.
TEST(FigureScreen, TimingMessageMenuAndSharedCodes) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, mset_defaults() + "<snap:timing>x<snap:menu>1<F3>T<Enter>xx<lt><snap:whole>xA7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1 + 1);

    const FigureFile saved = read_figure(dir, "T.BMP");
    ASSERT_TRUE(saved.ok);
    Snapshot timing, menu, whole;
    ASSERT_TRUE(load_snapshot(dir, "timing", timing));
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    ASSERT_TRUE(load_snapshot(dir, "whole", whole));
    const std::string message =
        "Execution time: " + short_real(saved.header.runtime, 6) + " sec.  Press any key to continue";
    EXPECT_EQ(snapshot_rows(timing, menu_box_rows_480), menu_box_rows(message, menu_box_rows_480));
    EXPECT_EQ(snapshot_rows(menu, menu_box_rows_480),
              menu_box_rows("Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done",
                            menu_box_rows_480));
    EXPECT_TRUE(same_pixels(whole, saved));
}

}  // namespace
