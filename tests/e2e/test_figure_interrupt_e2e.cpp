// Keys pressed while a figure is computed: Enter stops the computation and
// the figure screen goes on with an unfinished figure that can be saved; Esc
// abandons it and goes straight back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

TEST(ComputationKeys, EnterStopsAndTheUnfinishedFigureCanBeSaved) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run =
        run_tavix(dir, and_leave(mset_defaults() + "<hit:Enter>x<F3>PART<Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1);  // the bell after a computation, stopped or not

    const FigureFile part = read_figure(dir, "PART.BMP");
    ASSERT_TRUE(part.ok);
    EXPECT_EQ(part.header.finished, 0);
    const auto uncomputed = std::count(part.pixels.begin(), part.pixels.end(), 0);
    EXPECT_GT(uncomputed, 0);
    EXPECT_LT(uncomputed, static_cast<long>(part.pixels.size()));
}

TEST(ComputationKeys, EscAbandonsToTheMainMenu) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, mset_defaults() + "<hit:Esc><snap:menu>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 0);  // no timing message, no menu, no bell
    Snapshot menu;
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".BMP");
}

}  // namespace
