// The review of a derived figure end to end: the edit screen's current-value
// hints, Esc in the third field keeping the first two new values, and the
// JSet edit screen's connectivity notice.
#include <gtest/gtest.h>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

const std::string saved_mset = mset_defaults() + "<Enter><F3>M<Enter>xx";
const std::string zoomed_review = saved_mset + "<F4><Enter>";

TEST(Review, EscInTheThirdFieldKeepsTheFirstTwoNewValues) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(zoomed_review + "e1<Enter>0.5<Enter><snap:edit><Esc><Enter><F3>E<Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 2);  // two computations

    Snapshot edit;
    ASSERT_TRUE(load_snapshot(dir, "edit", edit));
    EXPECT_TRUE(shows(edit, 4, 9, "Enter NEW x_center  [current value: -0.75286907] >> 1 "));
    EXPECT_TRUE(shows(edit, 6, 9, "Enter NEW height    [current value: 0.68319415] >> "));
    EXPECT_TRUE(shows(edit, 20, 20, "Press Enter to Accept the Current Value"));

    const FigureFile old_figure = read_figure(dir, "M.BMP");
    const FigureFile edited = read_figure(dir, "E.BMP");
    ASSERT_TRUE(old_figure.ok);
    ASSERT_TRUE(edited.ok);
    EXPECT_EQ(edited.header.x_center, 1.0);
    EXPECT_EQ(edited.header.y_center, 0.5);
    EXPECT_EQ(edited.header.height, 119 * old_figure.header.dy);
    EXPECT_EQ(edited.header.maxiter, 126);
}

// The JSet of a point far left of the MSet is totally disconnected: the edit
// screen says so while minrecur is asked; the list shows no minrecur.
TEST(Review, JSetEditScreenTellsDisconnection) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, saved_mset + "<F5>" + repeat("4", 29) +
                 "J<snap:review><F1>" + repeat("<Enter>", 7) + "<snap:minrecur>");
    ASSERT_EQ(run.status, 3) << run.err;  // the script ends at the minrecur field
    Snapshot review, minrecur;
    ASSERT_TRUE(load_snapshot(dir, "review", review));
    ASSERT_TRUE(load_snapshot(dir, "minrecur", minrecur));
    EXPECT_TRUE(shows(review, 13, 14, std::string(40, ' ')));
    EXPECT_TRUE(shows(minrecur, 10, 9, "Enter NEW maxiter   [current value: 500] >> "));
    EXPECT_TRUE(shows(minrecur, 11, 9, "Enter NEW minrecur  [current value: 1] >> "));
    EXPECT_TRUE(shows(minrecur, 13, 14, "This JSet Figure is Totally Disconnected"));
}

}  // namespace
