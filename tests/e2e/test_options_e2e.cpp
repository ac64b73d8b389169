// The options menu (main-menu entry 5) in the real program: where each entry
// leads, the aspect pictures, the palette view and loading, the version screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "support/run_tavix.h"

namespace {

// Default mode 0x101 (640 x 480, 256 colours) or 18 (640 x 480, 16 colours).
const std::string config_0x101 = std::string("TAVF\x01\x01", 6) + "0.97";
// The length 6 is passed because this literal holds a zero byte; built from the literal alone, the
// string would stop at that byte and lose the rest of the header.
const std::string config_18 = std::string("TAVF\x12\x00", 6) + "0.97";

// Every run first writes bmpscrn.cfg, so the program starts in the mode that config names; tests
// that pass nothing get the 256-colour mode.
RunResult run_menu(ScratchDir& dir, const std::string& keys, const std::string& config = config_0x101) {
    dir.write("bmpscrn.cfg", config);
    return run_tavix(dir, keys);
}

// EXPECT rather than ASSERT: a missing snapshot is recorded as a failure under its name, and a
// default Snapshot comes back so the test goes on.
Snapshot snap_of(const ScratchDir& dir, const std::string& name) {
    Snapshot snap;
    EXPECT_TRUE(load_snapshot(dir, name, snap)) << name;
    return snap;
}

TEST(OptionsMenu, ScreenTexts) {
    ScratchDir dir;
    // 5 opens the options menu, the snapshot is taken there, and Esc leaves for the main menu
    // before 7.
    ASSERT_EQ(run_menu(dir, "5<snap:options><Esc>7").status, 0);
    const Snapshot snap = snap_of(dir, "options");
    EXPECT_EQ(snap.row_text(2, 35), "OPTIONS MENU");
    EXPECT_EQ(snap.cell_colour(2, 35), 12);
    EXPECT_EQ(snap.row_text(5, 10), "(1) Select Video Mode.");
    EXPECT_EQ(snap.row_text(15, 10), "(6) Display Version and Author Information.");
    EXPECT_EQ(snap.row_text(17, 10), "(7) Return to MAIN MENU.");
    EXPECT_EQ(snap.row_text(20, 10), "Select Item (Touch a Number Key or F-Key) >>");
    EXPECT_EQ(snap.cell_colour(20, 10), 14);
}

// One route out of an options-menu entry: the keys that take it, where it should land and how many
// beeps the whole run should give.
struct Route {
    const char* name;
    const char* keys;  // after "5" at the main menu
    bool to_options;   // else back to the main menu
    // Beeps counted over the whole run, not only over this route's keys.
    int bells;
};

class OptionsRoute : public ::testing::TestWithParam<Route> {};

TEST_P(OptionsRoute, LeadsBackToTheRightMenu) {
    ScratchDir dir;
    dir.write("TAVIX.DOC", "  a document of one page\n");  // one key leaves it
    // The snapshot follows the route's keys directly, so it shows the screen the route lands on.
    const RunResult run = run_menu(dir, std::string("5") + GetParam().keys + "<snap:after>");
    const Snapshot after = snap_of(dir, "after");
    if (GetParam().to_options)
        EXPECT_EQ(after.row_text(2, 35), "OPTIONS MENU");
    else
        EXPECT_EQ(after.row_text(4, 35), "MAIN MENU");
    // Only the undefined route expects beeps: one each for x and 8, while the options menu stays
    // up.
    EXPECT_EQ(run.bells, GetParam().bells);
}

// Each entry digit has a twin ten code points above it: '<' for 2, '=' for 3, '>' for 4, '?' for
// 5, '@' for 6 and 'A' for 7. "<lt>" stands for '<' because '<' opens a tag in the key script. The
// lambda names each case after Route::name.
INSTANTIATE_TEST_SUITE_P(
    Entries, OptionsRoute,
    ::testing::Values(Route{"mode_esc", "1<Esc>", false, 0}, Route{"mode_kept", "<F1>1n", false, 0},
                      Route{"aspect_back", "23", true, 0}, Route{"aspect_esc", "<F2><Esc>", false, 0},
                      Route{"aspect_twin", "<lt>3", true, 0},
                      Route{"load_none_key", "3x", true, 0}, Route{"load_none_esc", "=<Esc>", false, 0},
                      Route{"view_scheme_esc", "4<Esc>", true, 0},
                      Route{"view_palette_esc", ">1<Esc>", true, 0},
                      Route{"view_swatch_key", "412x", true, 0},
                      Route{"view_swatch_esc", "412<Esc>", false, 0},
                      Route{"doc", "5x", false, 0}, Route{"doc_twin", "?x", false, 0},
                      Route{"version_key", "6x", true, 0}, Route{"version_esc", "@<Esc>", false, 0},
                      Route{"leave_7", "7", false, 0}, Route{"leave_f7", "<F7>", false, 0},
                      Route{"leave_a", "A", false, 0}, Route{"leave_esc", "<Esc>", false, 0},
                      Route{"undefined", "x8", true, 2}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(AspectCheck, ComputedSquareAndRawPixelSquare) {
    ScratchDir dir;
    // 52 opens the aspect check. 1 and 2 draw the two pictures, each left with x. 3 goes back to
    // options, and Esc goes on to the main menu.
    ASSERT_EQ(run_menu(dir, "52<snap:menu>1<snap:computed>x2<snap:raw>x3<Esc>7").status, 0);
    const Snapshot menu = snap_of(dir, "menu");
    EXPECT_EQ(menu.row_text(3, 31), "Check Aspect-Ratio");
    EXPECT_EQ(menu.row_text(11, 14), "Circle in square maxypixels by maxypixels.");
    EXPECT_EQ(menu.row_text(17, 10), "Select Item (Touch a Number Key or F-Key) >>");

    const Snapshot computed = snap_of(dir, "computed");
    ASSERT_EQ(computed.width, 640);
    // A square on all 480 rows leaves (640 - 480) / 2 = 80 columns on each side, so the box spans
    // columns 80 to 559.
    EXPECT_EQ(computed.pixel(80, 100), 14);   // the box (80, 0)-(559, 479)
    EXPECT_EQ(computed.pixel(559, 100), 14);
    EXPECT_EQ(computed.pixel(200, 0), 14);
    EXPECT_EQ(computed.pixel(200, 479), 14);
    EXPECT_EQ(computed.pixel(79, 100), 0);
    EXPECT_EQ(computed.pixel(560, 100), 0);
    // The centre is (639 / 2, 479 / 2) = (319, 239) with integer halves.
    EXPECT_EQ(computed.pixel(319, 100), 7);   // the axes through (319, 239)
    EXPECT_EQ(computed.pixel(20, 239), 7);
    // The marks on the left and right edges only cover rows 159 to 318, so row 100 at column 0
    // stays black.
    EXPECT_EQ(computed.pixel(0, 200), 14);    // the edge marks, rows 159 to 318
    EXPECT_EQ(computed.pixel(639, 300), 14);
    EXPECT_EQ(computed.pixel(0, 100), 0);

    const Snapshot raw = snap_of(dir, "raw");
    // With r = 237 round (319, 239), the box runs from 319 - 237 = 82 to 319 + 237 = 556 across,
    // and from 239 - 237 = 2 to 239 + 237 = 476 down.
    EXPECT_EQ(raw.pixel(82, 100), 14);        // r = 237: the box (82, 2)-(556, 476)
    EXPECT_EQ(raw.pixel(556, 100), 14);
    EXPECT_EQ(raw.pixel(200, 2), 14);
    EXPECT_EQ(raw.pixel(200, 476), 14);
    EXPECT_EQ(raw.pixel(81, 100), 0);
    EXPECT_EQ(raw.pixel(200, 1), 0);
    // The circle's top point, at row 2, lies on the box's top edge.
    EXPECT_EQ(raw.pixel(319, 239 - 237), 14);  // the circle touches the box
}

TEST(AspectCheck, UndefinedKeyBeepsAndShowsTheMenuAgain) {
    ScratchDir dir;
    // x is no entry of the aspect menu: one beep and the menu is drawn again, then 3 returns to
    // options.
    const RunResult run = run_menu(dir, "52x<snap:again>3<Esc>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 1);
    EXPECT_EQ(snap_of(dir, "again").row_text(3, 31), "Check Aspect-Ratio");
}

TEST(ViewPalettes, PromptsAndTheSwatchesOfA256ColourMode) {
    ScratchDir dir;
    // At the view screen, 2 picks the scheme. 3 is then refused as a palette because no file is
    // loaded, and Enter takes palette 1.
    const RunResult run = run_menu(dir, "54<snap:scheme>2<snap:palette>3<Enter><snap:swatches><Esc>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 1);  // no palette file: 3 is refused
    const Snapshot scheme = snap_of(dir, "scheme");
    EXPECT_EQ(scheme.row_text(2, 29), "View Current Palettes");
    EXPECT_EQ(scheme.row_text(5, 27), "No palette file is loaded");
    EXPECT_EQ(scheme.row_text(9, 19), "(2) SVGA    VRES   256 color 640 x 480");
    EXPECT_EQ(scheme.row_text(12, 9), "Select Coloring Scheme:");
    EXPECT_EQ(scheme.row_text(19, 9), "(6) Solid Complement with Interior by Periods");
    EXPECT_EQ(scheme.cell_colour(15, 9), 14);
    EXPECT_EQ(scheme.cell_colour(16, 9), 7);
    EXPECT_EQ(scheme.row_text(21, 14), "Enter 1 to 6  >>");

    const Snapshot palette = snap_of(dir, "palette");
    EXPECT_EQ(palette.row_text(12, 9), "Selected Coloring Scheme:");
    EXPECT_EQ(palette.row_text(13, 12), "(2) Distance (disks) Complement and Solid Interior");
    // Once a scheme is chosen, the rows below its name are cleared before the palette question.
    EXPECT_EQ(palette.row_text(14, 9), "");
    EXPECT_EQ(palette.row_text(15, 9), "Select Palette:");
    EXPECT_EQ(palette.row_text(18, 9), "(2) VGA/SVGA Default Palette");
    EXPECT_EQ(palette.row_text(19, 9), "");
    EXPECT_EQ(palette.row_text(21, 14), "Enter 1 to 2  >>");

    // Enter chose palette 1; 16 x 16 cells of 40 x 30 pixels, colours 0 to 255.
    const Snapshot swatches = snap_of(dir, "swatches");
    ASSERT_EQ(swatches.width, 640);
    for (int j : {0, 1, 7, 15})
        for (int k : {0, 3, 15}) EXPECT_EQ(swatches.pixel(40 * k + 5, 30 * j + 5), 16 * j + k) << j << k;
}

TEST(ViewPalettes, SixteenColoursInTheMiddle) {
    ScratchDir dir;
    // The keys are scheme 1 and palette 1 in the 16-colour mode from config_18.
    ASSERT_EQ(run_menu(dir, "5411<snap:swatches><Esc>7", config_18).status, 0);
    const Snapshot swatches = snap_of(dir, "swatches");
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(swatches.pixel(160 + 80 * k + 5, 120 + 60 * j + 5), 4 * j + k) << j << k;
    // Points outside that centred block stay colour 0.
    EXPECT_EQ(swatches.pixel(100, 100), 0);
    EXPECT_EQ(swatches.pixel(600, 400), 0);
}

TEST(LoadPalette, NoPaletteFiles) {
    ScratchDir dir;
    // After the message, x returns to options, and the two 7s leave options and then the main
    // menu.
    ASSERT_EQ(run_menu(dir, "53<snap:none>x77").status, 0);
    const Snapshot none = snap_of(dir, "none");
    EXPECT_EQ(none.row_text(10, 11), "There are no .PAL palette files in your current directory.");
    EXPECT_EQ(none.row_text(13, 22), "Press Any Key to Return to the MENU");
    EXPECT_EQ(none.cell_colour(13, 22), 10);
}

TEST(LoadPalette, ChosenFileBecomesPaletteChoiceThree) {
    ScratchDir dir;
    dir.write("BLUE.PAL", "255,0,0\n");
    const RunResult run =
        run_menu(dir, "53<snap:list>1<Enter><snap:options>4<snap:view>13<snap:swatches>x77");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(snap_of(dir, "list").row_text(0, 17), ".PAL palette files are available for loading:");
    EXPECT_EQ(snap_of(dir, "options").row_text(2, 35), "OPTIONS MENU");
    const Snapshot view = snap_of(dir, "view");
    EXPECT_EQ(view.row_text(5, 16), "The currently loaded palette file is: BLUE.PAL");
    const Snapshot swatches = snap_of(dir, "swatches");
    // Six bytes hold the RGB of colours 0 and 1, the only two checked.
    ASSERT_GE(swatches.palette_rgb.size(), 6u);
    EXPECT_EQ(swatches.palette_rgb[0], 0);   // colour 0 blue, from the file
    EXPECT_EQ(swatches.palette_rgb[1], 0);
    EXPECT_GT(swatches.palette_rgb[2], 250);
    // Colour 1 is only checked for equal red and blue and a non-zero red.
    EXPECT_EQ(swatches.palette_rgb[3], swatches.palette_rgb[5]);  // the rest grey
    EXPECT_GT(swatches.palette_rgb[3], 0);
}

// A directory named like a palette file is listed but cannot be read: the
// failure message, then any key shows the options menu again and Esc leads
// to the main menu.
TEST(LoadPalette, UnreadablePaletteFile) {
    ScratchDir dir;
    // ASSERT, because without the directory the listed-but-unreadable case does not exist.
    ASSERT_EQ(::mkdir(dir.file("X.PAL").c_str(), 0755), 0);
    const RunResult run =
        run_menu(dir, "531<Enter><snap:failed>x<snap:options>31<Enter><Esc><snap:main>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot failed = snap_of(dir, "failed");
    EXPECT_EQ(failed.row_text(10, 15), "Unable to read and process palette file.");
    EXPECT_EQ(failed.cell_colour(10, 15), 14);
    EXPECT_EQ(failed.row_text(13, 22), "Press Any Key to Return to the MENU");
    EXPECT_EQ(failed.cell_colour(13, 22), 10);
    EXPECT_EQ(snap_of(dir, "options").row_text(2, 35), "OPTIONS MENU");
    EXPECT_EQ(snap_of(dir, "main").row_text(4, 35), "MAIN MENU");
}

// Esc at the file list skips the options menu and lands on the main menu.
TEST(LoadPalette, EscAtTheListGoesToTheMainMenu) {
    ScratchDir dir;
    dir.write("A.PAL", "1,2,3\n");
    ASSERT_EQ(run_menu(dir, "53<Esc><snap:after>7").status, 0);
    EXPECT_EQ(snap_of(dir, "after").row_text(4, 35), "MAIN MENU");
}

TEST(VersionScreen, TextsAndPrompt) {
    ScratchDir dir;
    // 56 opens the version screen, x returns to options, and Esc leaves for the main menu.
    ASSERT_EQ(run_menu(dir, "56<snap:version>x<Esc>7").status, 0);
    const Snapshot version = snap_of(dir, "version");
    EXPECT_EQ(version.row_text(4, 15), "Version:");
    EXPECT_EQ(version.row_text(6, 15), "TAVIX ver. 0.97 (for i486 or i386/387)");
    EXPECT_EQ(version.row_text(10, 15), "Author:");
    // The author rows are only required to be non-empty and in colour 14; their wording is not
    // pinned.
    for (int row = 12; row <= 16; ++row) {
        EXPECT_NE(version.row_text(row, 15), "") << row;
        EXPECT_EQ(version.cell_colour(row, 15), 14) << row;
    }
    // text_at keeps the padding spaces, so the 29 characters compared include the blanks round the
    // prompt.
    EXPECT_EQ(version.text_at(24, 25).substr(0, 29), "  Press Any Key to Continue  ");
}

}  // namespace
