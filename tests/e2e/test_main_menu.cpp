// The main menu of the real program: its screen, the keys that leave it,
// the keys that act alike, and the bell for the others.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/run_tavix.h"

namespace {

// The bytes the start-up accepts as a bmpscrn.cfg; run_menu writes them before every run so that
// no test here meets the video-mode selection.
const std::string valid_config = std::string("TAVF\x01\x01") + "0.97";

// A start with a valid bmpscrn.cfg, so the menu comes straight after the title.
RunResult run_menu(ScratchDir& dir, const std::string& keys,
                   const std::vector<std::string>& args = {}) {
    dir.write("bmpscrn.cfg", valid_config);
    return run_tavix(dir, keys, args);
}

// One expected menu line: the text cell of its first character, that cell's colour index, and the
// text.
struct MenuLine {
    int row, column, colour;
    const char* text;
};

TEST(MainMenu, ScreenTextsPositionsAndColours) {
    ScratchDir dir;
    ASSERT_EQ(run_menu(dir, "<snap:menu>7").status, 0);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "menu", snap));
    const MenuLine lines[] = {
        {2, 22, 12, "Brooks-Matelski Process Demonstration"},
        {4, 35, 14, "MAIN MENU"},
        {6, 10, 14, "(1) View Instructions."},
        {8, 10, 14, "(2) View an Existing B-M Process Figure File."},
        {10, 10, 14, "(3) Compute and Plot a New B-M MSet Figure File."},
        {12, 10, 14, "(4) Compute and Plot a New B-M JSet Figure File."},
        {14, 10, 14, "(5) Options MENU."},
        {16, 10, 14, "(6) Print Figure File to H-P LaserJet II."},
        {18, 10, 14, "(7) EXIT Program."},
        {21, 10, 14, "Select Item (Touch a Number Key or F-Key) >>"},
    };
    for (const MenuLine& line : lines) {
        EXPECT_EQ(snap.row_text(line.row, line.column), line.text);
        EXPECT_EQ(snap.cell_colour(line.row, line.column), line.colour) << line.text;
        // The length from column 1 must be the blanks before the text plus the text itself; for
        // "MAIN MENU" at column 35 that is 34 + 9 = 43.
        EXPECT_EQ(snap.row_text(line.row, 1).size(),
                  line.column - 1 + std::string(line.text).size());  // blank before the text
    }
    // The top border spans all 80 cells: the corner, 78 double lines (columns 1 to 78) and the
    // other corner.
    std::string top = "╔";
    for (int column = 1; column < 79; ++column) top += "═";
    EXPECT_EQ(snap.lines[0], top + "╗");
    // Three bytes, because "╚" takes three bytes in UTF-8 and text_at returns the rest of the row
    // from column 0.
    EXPECT_EQ(snap.text_at(24, 0).substr(0, 3), "╚");
    EXPECT_EQ(snap.text_at(24, 79), "╝");
    // The four corners and the middle of each side edge, row 12, all in colour 12.
    for (int row : {0, 12, 24})
        for (int column : {0, 79}) EXPECT_EQ(snap.cell_colour(row, column), 12);
    // Pure menu colours whatever the display had before.
    const std::vector<uint8_t>& rgb = snap.palette_rgb;
    // Fifteen entries of three bytes are needed to reach entry 14.
    ASSERT_GE(rgb.size(), 15u * 3);
    // Offsets 30, 36 and 42 are entries 10, 12 and 14 times 3; 12 is the frame and title colour,
    // 14 the colour of the menu lines.
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 30, rgb.begin() + 33), (std::vector<uint8_t>{0, 255, 0}));
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 36, rgb.begin() + 39), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 42, rgb.begin() + 45), (std::vector<uint8_t>{255, 255, 0}));
}

class ExitKey : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitKey, EndsTheProgramWithStatusZero) {
    ScratchDir dir;
    // The script holds only the key, so status 0 with no output and no bell shows that this key
    // alone ended the program.
    const RunResult run = run_menu(dir, GetParam());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.bells, 0);
}

// Test names may hold only letters and digits, so each key script is reduced to those, giving "7",
// "F7", "Esc" and "A".
INSTANTIATE_TEST_SUITE_P(Keys, ExitKey, ::testing::Values("7", "<F7>", "<Esc>", "A"),
                         [](const auto& entry) {
                             std::string name;  // the key's letters and digits: "<F7>" gives "F7"
                             for (const char* c = entry.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(MainMenu, UndefinedKeysRingTheBellAndRedrawTheMenu) {
    ScratchDir dir;
    // The five keys x, 8, a, Enter and Up each ring once; the snapshot shows the menu drawn again,
    // and 7 then ends the run.
    const RunResult run = run_menu(dir, "x8a<Enter><Up><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 5);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "menu", snap));
    EXPECT_EQ(snap.row_text(4, 35), "MAIN MENU");
    EXPECT_EQ(snap.row_text(21, 10), "Select Item (Touch a Number Key or F-Key) >>");
}

// Keys that share a code do the same thing: the digit, the function key and
// the character whose code is the function key's scan code.
struct KeyTwins {
    const char* name;
    std::vector<std::string> keys;
};

class SameEntry : public ::testing::TestWithParam<KeyTwins> {};

TEST_P(SameEntry, ActsAlike) {
    std::vector<std::string> screens;
    std::vector<int> statuses, bells;
    // Each key runs in a fresh folder, so no file left by one key can change the next.
    for (const std::string& key : GetParam().keys) {
        ScratchDir dir;
        // No key follows the snapshot, so the statuses are compared with the first key's rather
        // than checked for 0.
        const RunResult run = run_menu(dir, key + "<snap:after>");
        Snapshot snap;
        EXPECT_TRUE(load_snapshot(dir, "after", snap)) << key;
        std::string screen;
        for (const std::string& line : snap.lines) screen += line + "\n";
        screens.push_back(screen);
        statuses.push_back(run.status);
        bells.push_back(run.bells);
    }
    for (size_t i = 1; i < screens.size(); ++i) {
        EXPECT_EQ(screens[i], screens[0]) << GetParam().keys[i];
        EXPECT_EQ(statuses[i], statuses[0]) << GetParam().keys[i];
        EXPECT_EQ(bells[i], bells[0]) << GetParam().keys[i];
    }
}

// The third key carries the function key's scan code as a character: F1 is 59, ';'. '<' is written
// "<lt>" because '<' opens a tag in a key script.
INSTANTIATE_TEST_SUITE_P(
    Entries, SameEntry,
    ::testing::Values(KeyTwins{"help", {"1", "<F1>", ";"}}, KeyTwins{"view", {"2", "<F2>", "<lt>"}},
                      KeyTwins{"mset", {"3", "<F3>", "="}}, KeyTwins{"jset", {"4", "<F4>", ">"}},
                      KeyTwins{"options", {"5", "<F5>", "?"}}, KeyTwins{"print", {"6", "<F6>", "@"}}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(MainMenu, FirstArgumentWithoutAmpersandIsIgnored) {
    ScratchDir dir;
    // With "FIG.CMD" first, the "&OTHER.CMD" after it does not start a batch run either, and the
    // menu appears.
    const RunResult run = run_menu(dir, "<snap:menu>7", {"FIG.CMD", "&OTHER.CMD"});
    EXPECT_EQ(run.status, 0);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "menu", snap));
    EXPECT_EQ(snap.row_text(4, 35), "MAIN MENU");
}

TEST(MainMenu, BatchRunThatCannotStartEndsWithStatusOne) {
    for (const char* argument : {"&NOSUCH.CMD", "&"}) {
        ScratchDir dir;
        // No bmpscrn.cfg is written: the run must end before any screen is drawn. A lone "&" names
        // no file and fails like a missing one.
        const RunResult run = run_tavix(dir, "", {argument});
        EXPECT_EQ(run.status, 1) << argument;
        EXPECT_FALSE(dir.exists("final.png")) << argument;  // no screen, no key wait
    }
}

}  // namespace
