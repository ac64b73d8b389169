// The mouse end to end: clicks, pointer movements and the wheel give the
// same screens as the keys they stand for, respect the limits of those
// keys, and do nothing (no bell) where no key is meant, during a
// computation included.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "stored_figure.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The centre of text cell (row, column) on the 640 x 400 text screen.
std::string cell(int row, int column) {
    return std::to_string(column * 8 + 4) + "," + std::to_string(row * 16 + 8);
}
std::string click_cell(int row, int column) { return "<click:" + cell(row, column) + ">"; }

struct Outcome {
    RunResult run;
    std::vector<Snapshot> snapshots;
};

Outcome run_script(const std::string& keys, const std::vector<std::string>& names,
                   const std::function<void(const ScratchDir&)>& prepare) {
    ScratchDir dir;
    write_config(dir);
    if (prepare) prepare(dir);
    Outcome outcome{run_tavix(dir, keys), {}};
    for (const std::string& name : names) {
        Snapshot snapshot;
        EXPECT_TRUE(load_snapshot(dir, name, snapshot)) << name << " of " << keys;
        outcome.snapshots.push_back(snapshot);
    }
    return outcome;
}

enum class Bells { same, ignored };

// Runs both scripts, each in a fresh directory, and expects the same
// snapshots `names` (pixels and text) and the same exit status; the bells
// too, unless the keys ring some that the mouse does not (keys beyond a limit).
void expect_same_screens(const std::string& mouse, const std::string& keys,
                         const std::vector<std::string>& names, Bells bells = Bells::same,
                         const std::function<void(const ScratchDir&)>& prepare = {}) {
    const Outcome by_mouse = run_script(mouse, names, prepare);
    const Outcome by_keys = run_script(keys, names, prepare);
    EXPECT_EQ(by_mouse.run.status, by_keys.run.status) << mouse << "\n" << by_mouse.run.err;
    if (bells == Bells::same) {
        EXPECT_EQ(by_mouse.run.bells, by_keys.run.bells) << mouse;
    }
    for (size_t i = 0; i < names.size() && i < by_mouse.snapshots.size() && i < by_keys.snapshots.size(); ++i) {
        EXPECT_EQ(by_mouse.snapshots[i].lines, by_keys.snapshots[i].lines) << names[i] << " of " << mouse;
        EXPECT_TRUE(by_mouse.snapshots[i].pixels == by_keys.snapshots[i].pixels) << names[i] << " of " << mouse;
    }
}

// ---- Menus on the text screen ----

// Each main-menu line, clicked at its first and its last character, opens
// its entry as its digit does (7 ends the program).
TEST(MouseMenus, ClickingAMainMenuLineOpensItsEntry) {
    const int last_columns[] = {31, 54, 57, 57, 26, 50, 26};  // "(1) View Instructions." ends at 31
    for (int entry = 1; entry <= 7; ++entry) {
        const int row = 4 + 2 * entry;
        const std::string digit(1, static_cast<char>('0' + entry));
        const std::vector<std::string> after = entry == 7 ? std::vector<std::string>{} : std::vector<std::string>{"after"};
        expect_same_screens(click_cell(row, 10) + "<snap:after>", digit + "<snap:after>", after);
        expect_same_screens(click_cell(row, last_columns[entry - 1]) + "<snap:after>", digit + "<snap:after>", after);
    }
}

// Next to a line, on the title, the prompt, the frame, the letterbox and
// beyond, with the other buttons and the wheel: nothing happens, no bell.
TEST(MouseMenus, ClicksElsewhereDoNothing) {
    const std::string elsewhere = click_cell(10, 9) + click_cell(10, 58) + click_cell(9, 20) + click_cell(2, 30) +
                                  click_cell(21, 20) + click_cell(0, 0) + "<click:-5,-7><click:640,200>" +
                                  "<click:99999,-99999><rclick:" + cell(10, 20) + "><mclick:" + cell(10, 20) +
                                  "><move:" + cell(10, 20) + "><wheel:+3><swheel:-2>";
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, "<snap:before>" + elsewhere + "<snap:after>7");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 0);
    Snapshot before, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_EQ(after.lines, before.lines);
}

// Choices sharing a row each answer to their own text: the printer's
// orientation line, after a click on the figure list's only entry.
TEST(MouseMenus, ChoicesOnOneRowAndAFileInTheList) {
    const auto seven_figures = [](const ScratchDir& dir) {
        const std::string bytes = stored_figure::file_bytes(stored_figure::mset_header(), 1);
        for (int i = 0; i < 7; ++i) dir.write("FIG" + std::to_string(i) + ".BMP", bytes);
    };
    // Seven files: two rows a column, the 7th entry at row 2, column 48.
    expect_same_screens("2" + click_cell(2, 50) + "<snap:info><Esc>7", "27<Enter><snap:info><Esc>7", {"info"},
                        Bells::same, seven_figures);
    expect_same_screens("2" + click_cell(3, 17) + "<snap:info><Esc>7", "24<Enter><snap:info><Esc>7", {"info"},
                        Bells::same, seven_figures);
    // Printing: the figure, then the orientation line "(1) Portrait Mode     (2) Landscape Mode"
    // at row 6 from column 14; (2) starts at column 36.
    const std::string to_orientation = "61<Enter>xx";
    expect_same_screens("6" + click_cell(2, 2) + "xx" + click_cell(6, 38) + "<snap:resolution><Esc>7",
                        to_orientation + "2<snap:resolution><Esc>7", {"resolution"}, Bells::same, seven_figures);
    expect_same_screens("61<Enter>xx" + click_cell(6, 33) + click_cell(6, 14) + "<snap:resolution><Esc>7",
                        to_orientation + "1<snap:resolution><Esc>7", {"resolution"}, Bells::same, seven_figures);
}

// The options menu, the video-mode list and its yes/no question; the
// colouring scheme and palette choices of a new figure.
TEST(MouseMenus, OptionsModesSchemesAndPalettes) {
    // "(1) Select Video Mode." at row 5, mode (1) at row 6 from column 18;
    // "... the selected mode? (y||n) >> " at row 21 from column 16: n at 62.
    expect_same_screens("5" + click_cell(5, 12) + "<snap:modes>" + click_cell(6, 20) + "<snap:question>" +
                            click_cell(21, 62) + "<snap:after>7",
                        "51<snap:modes>1<snap:question>n<snap:after>7", {"modes", "question", "after"});
    // Scheme (4) at row 17, palette (2) at row 18, both from column 9.
    const std::string fields = "3" + repeat("<Enter>", 7);
    expect_same_screens(fields + click_cell(17, 20) + "<snap:palettes>" + click_cell(18, 12) + "x<F2><snap:figure>x<F7>7",
                        fields + "4<snap:palettes>2x<F2><snap:figure>x<F7>7", {"palettes", "figure"});
}

// The yes/no question of an unfinished figure: its y and its n press
// themselves; a click anywhere else counts as "any other key".
TEST(MouseMenus, YesNoQuestionAndAnyKeyScreens) {
    const auto unfinished = [](const ScratchDir& dir) {
        FigureHeader header = stored_figure::mset_header();
        header.finished = 0;
        dir.write("HALF.BMP", stored_figure::file_bytes(header, 1, 200));
    };
    // "Would you like to finish it now? (y||n) >> " at row 20 (last row - 4), column 16: y at 50, n at 53.
    expect_same_screens("21<Enter>" + click_cell(20, 50) + "x<F2><snap:after>x<F7><Esc>7",
                        "21<Enter>yx<F2><snap:after>x<F7><Esc>7", {"after"}, Bells::same, unfinished);
    expect_same_screens("21<Enter>" + click_cell(20, 53) + "<snap:after><F7><Esc>7",
                        "21<Enter>n<snap:after><F7><Esc>7", {"after"}, Bells::same, unfinished);
    expect_same_screens("21<Enter>" + click_cell(3, 3) + "<snap:after><F7><Esc>7",
                        "21<Enter>x<snap:after><F7><Esc>7", {"after"}, Bells::same, unfinished);
}

// ---- Over a figure ----

// The menu-box text "Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done"
// in 640 x 480: characters 11 pixels wide, 9 apart, from x = 11, rows 19 to 37.
std::string menu_entry_click(int character) { return "<click:" + std::to_string(11 + character * 9 + 4) + ",28>"; }

TEST(MouseFigure, TheTimingMessageAndTheMenuBoxAnswerToClicks) {
    // A click counts as the key after the timing message; "F4 Zoom" (from
    // character 27) is F4, "F5 Measure" (36) is F5, "F7 Done" (56) is F7.
    const std::string computed = mset_defaults();
    expect_same_screens(computed + "<click:600,400><snap:menu>" + menu_entry_click(28) + "<snap:zoom><Esc>" +
                            menu_entry_click(40) + "<snap:measure><Esc>" + menu_entry_click(60) + "7",
                        computed + "x<snap:menu><F4><snap:zoom><Esc><F5><snap:measure><Esc><F7>7",
                        {"menu", "zoom", "measure"});
    // Between the entries and below the box: nothing, no bell.
    expect_same_screens(computed + "x" + menu_entry_click(25) + "<click:300,100><wheel:-1><snap:menu><F7>7",
                        computed + "x<snap:menu><F7>7", {"menu"});
}

// Box at the start: centre (319, 239), hh 59, hw 78 on 640 x 480; the arrow
// keys keep the centre within x 78..560 and y 59..419.
TEST(MouseFigure, TheZoomBoxFollowsThePointerWithinTheArrowKeysLimits) {
    const std::string zoom = mset_defaults() + "x<F4>";
    expect_same_screens(zoom + "<move:200,150><snap:moved><click:-40,-40><snap:review>",
                        zoom + repeat("<Left>", 119) + repeat("<Up>", 89) + "<snap:moved>" +
                            repeat("<Left>", 122) + repeat("<Up>", 91) + "<Enter><snap:review>",
                        {"moved", "review"});
    expect_same_screens(zoom + "<move:5000,-3><snap:corner><move:639,479><snap:far><click:320,600><snap:review>",
                        zoom + repeat("<Right>", 241) + repeat("<Up>", 180) + "<snap:corner>" + repeat("<Down>", 360) +
                            "<snap:far>" + repeat("<Left>", 240) + "<Enter><snap:review>",
                        {"corner", "far", "review"});
}

// Each notch as PgUp or PgDn (with Shift: 9 or 3), without moving the box;
// a refused notch rings the bell as its key does.
TEST(MouseFigure, TheWheelSizesTheZoomBoxAsThePageKeys) {
    const std::string zoom = mset_defaults() + "x<F4><move:100,100>";
    const std::string keys = mset_defaults() + "x<F4>" + repeat("<Left>", 219) + repeat("<Up>", 139);
    // From hh 47 the 29th PgUp is refused: the left edge reaches pixel 0.
    expect_same_screens(zoom + "<wheel:+3><snap:grown><wheel:-5><snap:shrunk><swheel:+1><swheel:-2><snap:shifted>"
                               "<wheel:+30><click:100,100><snap:review>",
                        keys + repeat("<PgUp>", 3) + "<snap:grown>" + repeat("<PgDn>", 5) + "<snap:shrunk>" +
                            "933<snap:shifted>" + repeat("<PgUp>", 30) + "<Enter><snap:review>",
                        {"grown", "shrunk", "shifted", "review"});
    // A right click cancels as Esc does.
    expect_same_screens(zoom + "<rclick:300,300><snap:after><F7>7", keys + "<Esc><snap:after><F7>7", {"after"});
}

// The cross-hair keeps its centre 21 pixels from every edge.
TEST(MouseFigure, MeasureFollowsThePointerAndClicksAsItsKeys) {
    const std::string measure = mset_defaults() + "x<F5>";
    expect_same_screens(measure + "<move:300,200><snap:moved><move:-8,900><snap:corner><click:619,21><snap:period>x"
                                  "<snap:after><rclick:5,5><snap:left><F7>7",
                        measure + repeat("<Left>", 19) + repeat("<Up>", 39) + "<snap:moved>" + repeat("<Left>", 279) +
                            repeat("<Down>", 259) + "<snap:corner>" + repeat("<Right>", 598) + repeat("<Up>", 438) +
                            "<Enter><snap:period>x<snap:after><Esc><snap:left><F7>7",
                        {"moved", "corner", "period", "after", "left"}, Bells::ignored);
    // A middle click makes the JSet of the pointer's point, as J there does.
    expect_same_screens(measure + "<wheel:+2><mclick:330,230><snap:review>",
                        measure + repeat("<Right>", 11) + repeat("<Up>", 9) + "j<snap:review>", {"review"});
}

// ---- During a computation ----

// Clicks and the wheel while the figure is computed change nothing; Esc
// still abandons it.
TEST(MouseFigure, TheMouseIsIgnoredDuringAComputation) {
    const std::string busy = "<hit:click:" + cell(10, 12) + "><hit:move:5,5><hit:wheel:+4><hit:rclick:1,1>";
    expect_same_screens(mset_defaults() + busy + "x<F2><snap:figure>x<F7>7",
                        mset_defaults() + "x<F2><snap:figure>x<F7>7", {"figure"});
    const Outcome abandoned = run_script(mset_defaults() + busy + "<hit:Esc><snap:menu>7", {"menu"}, {});
    EXPECT_EQ(abandoned.run.status, 0) << abandoned.run.err;
}

// ---- Bad input ----

// The first `kinds` of: movements, wheel turns; middle and right clicks;
// left clicks.
constexpr int moves_and_wheels = 4, and_other_buttons = 6, every_kind = 7;

// Mouse events at random positions, inside the picture and far outside it,
// with wheel turns of any size; `hit` makes them <hit:...>.
std::string mouse_storm(std::mt19937& random, int count, bool hit, int kinds) {
    std::uniform_int_distribution<int> kind(0, kinds - 1), position(-2000, 3000), notches(1, 400);
    std::string storm;
    for (int i = 0; i < count; ++i) {
        const std::string at = std::to_string(position(random)) + "," + std::to_string(position(random));
        const std::string sign = i % 2 ? "+" : "-";
        const std::string events[] = {"move:" + at,          "wheel:" + sign + std::to_string(notches(random)),
                                      "swheel:" + sign + "1", "move:" + at,
                                      "mclick:" + at,        "rclick:" + at,
                                      "click:" + at};
        storm += (hit ? "<hit:" : "<") + events[kind(random)] + ">";
    }
    return storm;
}

// Where no mouse is taken (input fields, the name prompt, a computation)
// a storm changes nothing: the same figure file, the same bells.
TEST(MouseBadInput, StormsWhereNoMouseIsTakenChangeNothing) {
    std::mt19937 random(13);
    std::string stormy = "3";
    for (int i = 0; i < 8; ++i) stormy += mouse_storm(random, 5, false, and_other_buttons) + "<Enter>";
    stormy += "<Enter>" + mouse_storm(random, 40, true, every_kind) + "x<F3>" +
              mouse_storm(random, 5, false, every_kind) + "M<Enter>xx<F7>7";
    const std::string plain = mset_defaults() + "x<F3>M<Enter>xx<F7>7";
    std::string files[2];
    int bells[2] = {};
    for (int i = 0; i < 2; ++i) {
        ScratchDir dir;
        write_config(dir);
        const RunResult run = run_tavix(dir, i == 0 ? stormy : plain);
        ASSERT_EQ(run.status, 0) << run.err;
        files[i] = dir.read("M.BMP");
        bells[i] = run.bells;
    }
    EXPECT_EQ(bells[0], bells[1]);
    // The runtimes in the headers differ: the images must not.
    const size_t image_bytes = 153606;
    ASSERT_GT(files[0].size(), image_bytes);
    EXPECT_EQ(files[0].substr(files[0].size() - image_bytes), files[1].substr(files[1].size() - image_bytes));
}

// Storms over the zoom box and Measure, left by Esc, leave the picture as
// it was, whatever the positions and wheel turns.
TEST(MouseBadInput, StormsOverTheZoomBoxAndMeasureLeaveThePictureWhole) {
    std::mt19937 random(7);
    const std::string shown = mset_defaults() + "x<F2><snap:before>x";
    const std::string keys = shown + "<F4>" + mouse_storm(random, 60, false, moves_and_wheels) + "<Esc><F5>" +
                             mouse_storm(random, 60, false, moves_and_wheels) + "<Esc><F2><snap:after>x<F7>7";
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, keys);
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_TRUE(after.pixels == before.pixels);
}

}  // namespace
