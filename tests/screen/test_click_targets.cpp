// Click targets of text-screen choices: each choice's own text, several on
// a row, the y and n of a question, and nothing between or beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/pointer.h"
#include "screen/screen.h"

namespace {

// The keys a left click on cell (row, column) presses.
std::vector<int> click(int row, int column) {
    pointer::Event event;
    event.action = pointer::Action::left;
    event.x = column * 8 + 7;  // the cell's last pixel column
    event.y = row * 16;
    return pointer::keys_pressed_by(event);
}

using Keys = std::vector<int>;

TEST(ChoiceTargets, EachChoiceFromItsParenthesisToTheEndOfItsText) {
    pointer::Scope scope;
    add_choice_targets(6, 14, "(1) Portrait Mode     (2) Landscape Mode");
    add_choice_targets(8, 9, "(2) Distance (disks) Complement and Solid Interior");
    add_choice_targets(13, 36, "(4)  75 dpi");
    EXPECT_EQ(click(6, 13), Keys{});
    EXPECT_EQ(click(6, 14), Keys{'1'});
    EXPECT_EQ(click(6, 30), Keys{'1'});  // the last letter of "Mode"
    EXPECT_EQ(click(6, 31), Keys{});     // the blanks between the choices
    EXPECT_EQ(click(6, 35), Keys{});
    EXPECT_EQ(click(6, 36), Keys{'2'});
    EXPECT_EQ(click(6, 53), Keys{'2'});
    EXPECT_EQ(click(6, 54), Keys{});
    EXPECT_EQ(click(8, 30), Keys{'2'});  // "(disks)" is not a choice of its own
    EXPECT_EQ(click(8, 58), Keys{'2'});
    EXPECT_EQ(click(8, 59), Keys{});
    EXPECT_EQ(click(13, 46), Keys{'4'});
    EXPECT_EQ(click(7, 20), Keys{});     // the row between
}

TEST(ChoiceTargets, TheYAndTheNOfAQuestion) {
    pointer::Scope scope;
    add_choice_targets(21, 16, "Would you like to save the selected mode? (y||n) >> ");
    EXPECT_EQ(click(21, 58), Keys{});  // "("
    EXPECT_EQ(click(21, 59), Keys{'y'});
    EXPECT_EQ(click(21, 60), Keys{});  // "||"
    EXPECT_EQ(click(21, 62), Keys{'n'});
    EXPECT_EQ(click(21, 20), Keys{});
}

TEST(ChoiceTargets, OnlyWhileTheirScopeLasts) {
    {
        pointer::Scope scope;
        add_choice_targets(5, 10, "(1) Select Video Mode.");
        EXPECT_EQ(click(5, 10), Keys{'1'});
    }
    EXPECT_EQ(click(5, 10), Keys{});
    add_choice_targets(5, 10, "(1) Select Video Mode.");  // without a scope: nothing
    EXPECT_EQ(click(5, 10), Keys{});
}

}  // namespace
