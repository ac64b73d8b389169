// The mode selection screen as the options menu shows it: the current mode,
// its own Esc text, and no probe.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/bios.h"
#include "platform/host/host.h"
#include "screen/screen.h"
#include "shell/display_check.h"

namespace {

// Reads `count` characters from the BIOS text cells of `row`, starting at `column`.
std::string cells(int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(bios::cell_character(row, column + i));
    return text;
}

// Modes 1 to 5 usable, mode 6 not; the default mode is 0x103.
class OptionsForm : public ::testing::Test {
protected:
    void run(const char* keys) {
        // Entries 0 to 4 are usable and the rest unavailable. The statuses and the default are set
        // before check_display, so the form sees them.
        for (int i = 0; i < mode_count; ++i) mode_status[i] = i < 5 ? mode_usable : mode_unavailable;
        default_mode = 0x103;
        host::start_headless(keys);
        result_ = check_display(1);
    }
    // Holds check_display's return value: 0 once a mode is taken, -1 after Esc, as the tests below
    // expect.
    int result_ = 0;
};

TEST_F(OptionsForm, ShowsTheCurrentModeAndTakesANewOne) {
    // Key 2 picks a mode and "n" declines saving; row 17 still names mode_names[3].
    run("2n");
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(default_mode, 0x101);
    EXPECT_EQ(cells(2, 27, 25), "Select Default Video Mode");
    EXPECT_EQ(cells(15, 16, 45), "The currently selected default video mode is:");
    EXPECT_EQ(cells(17, 19, 38), mode_names[3]);
    EXPECT_EQ(bios::cell_attribute(17, 19), 14);
    EXPECT_EQ(cells(14, 16, 10), std::string(10, ' '));  // no start-up warning
    EXPECT_EQ(bios::cell_attribute(6, 18), 12);
    EXPECT_EQ(bios::cell_attribute(11, 18), 7);
}

TEST_F(OptionsForm, EscKeepsTheModeAndGivesUp) {
    run("<Esc>");
    EXPECT_EQ(result_, -1);
    EXPECT_EQ(default_mode, 0x103);
}

TEST_F(OptionsForm, UnsupportedModeOffersReturnToTheMenu) {
    // Key 6 picks the unavailable mode, and Esc at its message gives up with the default
    // unchanged.
    run("6<Esc>");
    EXPECT_EQ(result_, -1);
    EXPECT_EQ(default_mode, 0x103);
    EXPECT_EQ(cells(21, 21, 38), "You have selected an unsupported mode.");
    EXPECT_EQ(cells(22, 14, 25), "Press any key to continue");
    EXPECT_EQ(cells(22, 40, 28), "or Esc to Return to the Menu");
    EXPECT_EQ(bios::cell_attribute(21, 21), 12);
    EXPECT_EQ(bios::cell_attribute(22, 40), 10);
}

TEST_F(OptionsForm, MessageIsErasedBeforeTheNextTry) {
    // The x after the message leads to another try, and "<F1>" then picks a mode. The blank row 22
    // shows that the old message was erased before the save prompt appeared.
    run("6x<F1>n");
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(default_mode, 18);
    EXPECT_EQ(cells(22, 14, 55), std::string(55, ' '));
    EXPECT_EQ(cells(21, 16, 52), "Would you like to save the selected mode? (y||n) >> ");
}

}  // namespace
