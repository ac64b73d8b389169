// F6 in the figure menu of the real program: the ray screen, then rays in
// colour 2 over the default MSet, the rest of the picture as it was.
#include <gtest/gtest.h>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

TEST(RaysE2e, DefaultRaysOverTheDefaultMset) {
    ScratchDir dir;
    write_config(dir);
    const std::string keys = mset_defaults() + "<Enter><F2><snap:before>x<F6><snap:form>" +
                             repeat("<Enter>", 6) + "<snap:menu><F2><snap:after>x";
    const RunResult run = run_tavix(dir, and_leave(keys));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 2);  // the computation's and the one after the rays: no solve failed

    Snapshot form, before, after, menu;
    ASSERT_TRUE(load_snapshot(dir, "form", form));
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_TRUE(shows(form, 3, 22, "Trace External Rays over MSet Figure"));
    EXPECT_TRUE(shows(form, 10, 9, "Enter Gmin  [default: 0.00010000] >>"));

    ASSERT_EQ(after.width, 640);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    long drawn = 0;
    for (size_t i = 0; i < after.pixels.size(); ++i) {
        if (after.pixels[i] == before.pixels[i]) continue;
        ASSERT_EQ(after.pixels[i], 2) << "pixel " << i;
        ++drawn;
    }
    EXPECT_GT(drawn, 10000);  // 100 rays across the exterior
    // The ray of angle 0 runs along the real axis (row 239 once the window is
    // shifted onto it) from the right edge towards the cusp 0.25 (column 494).
    for (int column = 510; column < 640; column += 11) EXPECT_EQ(after.pixel(column, 239), 2) << column;
    // The menu comes back over the figure with the rays.
    EXPECT_TRUE(same_rows(menu, after, 5 * 19 + 6, 480));
    EXPECT_TRUE(snapshot_rows(menu, 3 * 19 + 1) ==
                menu_box_rows("Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done", 3 * 19 + 1));
}

}  // namespace
