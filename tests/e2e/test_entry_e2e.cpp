// Parameter entry end to end: the default figures equal what the batch mode
// computes from the same parameters, the disconnection notice, the field
// editing rules as a user meets them, and the scheme and palette menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

// One figure type: name labels the test, entry_keys takes every default from the main menu, and
// command_file spells out the same parameters for batch mode, saved as BATCH.
struct BatchCase {
    const char* name;
    std::string entry_keys;
    std::string command_file;
};

class DefaultFigure : public ::testing::TestWithParam<BatchCase> {};

// Enter at every prompt, saved as FIG1; the same parameters from a command
// file in batch mode; both pictures are the same, pixel for pixel.
TEST_P(DefaultFigure, EqualsTheBatchModeFigure) {
    const BatchCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    // One more Enter after the defaults, then F3 saves the figure as FIG1.
    const RunResult run = run_tavix(dir, and_leave(c.entry_keys + "<Enter><F3>FIG1<Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1);  // the computation's end

    dir.write("X.CMD", c.command_file);
    // The second run reads X.CMD in batch mode and writes BATCH.BMP; only its status is checked
    // here.
    ASSERT_EQ(run_tavix(dir, "", {"&X.CMD"}).status, 0);

    const FigureFile interactive = read_figure(dir, "FIG1.BMP");
    const FigureFile batch = read_figure(dir, "BATCH.BMP");
    ASSERT_TRUE(interactive.ok);
    ASSERT_TRUE(batch.ok);
    EXPECT_EQ(interactive.width, 640);
    EXPECT_EQ(interactive.header.color, 1);
    EXPECT_EQ(interactive.header.pal, 1);
    // Centres and heights are not compared: the pixels must match exactly, and maxiter is the one
    // header value checked against the batch file.
    EXPECT_EQ(interactive.header.maxiter, batch.header.maxiter);
    EXPECT_EQ(interactive.header.finished, 1);
    EXPECT_TRUE(interactive.pixels == batch.pixels);
}

// The command files must state the entry screen's defaults (MSet x_center -0.75, maxiter 126,
// minrecur 2 as shown in the tests below); any drift between the two makes the pixel comparison
// fail.
INSTANTIATE_TEST_SUITE_P(
    Figures, DefaultFigure,
    ::testing::Values(
        BatchCase{"MSet", mset_defaults(),
                  "type M\nloc -0.75 0 2.75\nthick 0.25\nmaxi 126\nmaxp 10\nminr 2\nname BATCH\nmode 1\n"},
        BatchCase{"JSet", jset_defaults(),
                  "type J\nloc 0 0 3\npoint 0 1\nthick 0.3\nmaxi 50\nminr 1\nname BATCH\nmode 1\n"}),
    [](const ::testing::TestParamInfo<BatchCase>& param_info) { return param_info.param.name; });

struct Line {
    // row and column are where the text starts; colour is the expected colour index of its first
    // non-blank cell.
    int row, column, colour;
    const char* text;
};

// Every line written at (row, column), its first visible character in its
// colour (0 for a blank line). The snapshot's text is UTF-8: the code page
// 437 byte 243 reads as U+2264.
void expect_lines(const Snapshot& snapshot, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        EXPECT_TRUE(shows(snapshot, line.row, line.column, line.text));
        const size_t first = std::string(line.text).find_first_not_of(' ');
        // The colour is checked at the first non-blank character; for an all-blank line, at
        // line.column itself, where 0 is expected.
        const int column = line.column + (first == std::string::npos ? 0 : static_cast<int>(first));
        EXPECT_EQ(snapshot.cell_colour(line.row, column), line.colour) << line.text;
    }
}

TEST(EntryScreens, InstructionsFieldsAndSchemeMenus) {
    const struct {
        const char* name;
        std::string keys;
        // entry is snapshotted right after the menu choice, scheme once the coloring scheme menu
        // is shown.
        std::vector<Line> entry, scheme;
    } cases[] = {
        {"MSet",
         "3<snap:entry>" + repeat("<Enter>", 7) + "<snap:scheme><Esc>7",
         {{2, 34, 12, "MSet Figure"},
          {4, 9, 14, "Enter x_center  [default: -0.75000000] >> "},
          {12, 9, 12, "Instructions:"},
          {12, 23, 14, "Press Enter to accept a default value, or enter your"},
          {13, 9, 14, "your own value. Default values are for the full MSet."},
          {15, 9, 14, "x_center = real part of center of desired figure"},
          {16, 9, 14, "y_center = imaginary part of center of desired figure"},
          {17, 9, 14, "height = height of desired figure ( \u2264 3.0 )"},
          {18, 9, 14, "thickness = thickness of boundary (0.25 or less for details)"},
          {19, 9, 14, "maxiter = maximum number of iterations (110 or more)"},
          {20, 9, 14, "maxperiod = maximum period length checked (10 or more for details)"},
          {21, 9, 14, "minrecur = minimum pixel radius for recursion (1 or more)"},
          {24, 24, 10, " Press Esc to start over again "}},
         {{10, 9, 14, "Enter minrecur  [default: 2] >> "},
          {12, 9, 12, "Select Coloring Scheme:                              "},
          {14, 9, 14, "(1) Solid Complement and Solid Interior"},
          {15, 9, 14, "(2) Distance (disks) Complement and Solid Interior"},
          {16, 9, 7, "(3) Distance (points) Complement and Solid Interior"},
          {17, 9, 7, "(4) Escape Time"},
          {18, 9, 7, "(5) Binary Decomposition"},
          {19, 9, 7, "(6) Solid Complement with Interior by Periods"},
          {20, 9, 0, "                                                                  "},
          {21, 14, 14, "Enter 1 to 6  >>                                               "}}},
        {"JSet",
         "4<snap:entry>" + repeat("<Enter>", 8) + "<snap:scheme><Esc>7",
         {{2, 34, 12, "JSet Figure"},
          {4, 9, 14, "Enter c_real    [default: 0.00000000] >> "},
          {5, 9, 0, "                                                           "},
          {13, 9, 12, "Instructions:"},
          {13, 23, 14, "Press Enter to accept a default value, or enter your"},
          {14, 9, 14, "own value. Default values are for the full JSet, with c = i."},
          {16, 9, 14, "c_real = real part of point   c_imag = imaginary part of point"},
          {17, 9, 14, "x_center = real part of center of desired figure"},
          {18, 9, 14, "y_center = imaginary part of center of desired figure"},
          {19, 9, 14, "height = height of desired figure ( \u2264 3.0 )"},
          {20, 9, 14, "thickness = thickness of boundary (0.3 or less for details)"},
          {21, 9, 14, "maxiter = maximum number of iterations (50 or more)"},
          {22, 9, 14, "minrecur = minimum pixel radius for recursion (1 or more)"},
          {24, 24, 10, " Press Esc to start over again "}},
         {{11, 9, 14, "Enter minrecur  [default: 1] >>              "},
          {13, 9, 12, "Select Coloring Scheme:"},
          {14, 9, 0, "                                                                  "},
          {15, 9, 14, "(1) Solid Complement and Solid Interior"},
          {16, 9, 14, "(2) Distance (disks) Complement and Solid Interior"},
          {19, 9, 7, "(5) Binary Decomposition"},
          {20, 9, 0, "                                                                  "},
          {21, 15, 14, "Enter 1 to 5  >>                                               "}}},
    };
    // SCOPED_TRACE labels every failure with the case name; each case runs in its own directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        write_config(dir);
        ASSERT_EQ(run_tavix(dir, c.keys).status, 0);
        Snapshot entry, scheme;
        ASSERT_TRUE(load_snapshot(dir, "entry", entry));
        ASSERT_TRUE(load_snapshot(dir, "scheme", scheme));
        expect_lines(entry, c.entry);
        expect_lines(scheme, c.scheme);
    }
}

TEST(JSetEntry, DisconnectedJSetIsToldWhileMinrecurIsAsked) {
    ScratchDir dir;
    write_config(dir);
    // JSet with c_real 2 and the rest default; after six more Enters minrecur is being asked when
    // the snapshot is taken.
    const RunResult run = run_tavix(
        dir, "42<Enter>" + repeat("<Enter>", 6) + "<snap:asked><Enter><snap:scheme><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot asked, scheme;
    ASSERT_TRUE(load_snapshot(dir, "asked", asked));
    ASSERT_TRUE(load_snapshot(dir, "scheme", scheme));
    // The notice takes row 13, where the instructions otherwise start, and must be gone from every
    // line once the scheme menu is drawn.
    EXPECT_TRUE(shows(asked, 13, 9, "This JSet Figure is Totally Disconnected"));
    EXPECT_TRUE(shows(asked, 11, 9, "Enter minrecur  [default: 1] >"));
    EXPECT_TRUE(shows(scheme, 13, 9, "Select Coloring Scheme:"));
    for (const std::string& line : scheme.lines)
        EXPECT_EQ(line.find("Disconnected"), std::string::npos) << line;
}

TEST(JSetEntry, ConnectedDefaultShowsNoNotice) {
    ScratchDir dir;
    write_config(dir);
    // With the defaults, seven Enters reach minrecur and row 13 still shows the instructions.
    ASSERT_EQ(run_tavix(dir, "4" + repeat("<Enter>", 7) + "<snap:asked><Esc>7").status, 0);
    Snapshot asked;
    ASSERT_TRUE(load_snapshot(dir, "asked", asked));
    EXPECT_TRUE(shows(asked, 13, 9, "Instructions:"));
}

// x_center: a lone minus gives 0. maxiter: the seventh digit and the minus
// sign ring the bell and are not added; Left gives a bell and one deletion.
// maxperiod: typed, all deleted, Enter stores 0. The others keep their defaults.
TEST(FieldEditing, StoresWhatTheRulesSay) {
    ScratchDir dir;
    write_config(dir);
    // "-" then Enter: x_center 0. Three Enters keep y_center, height, thickness. "1234567-": the 7
    // and the minus ring (two bells), field shows 123456. Left rings and deletes one (12345);
    // three Bksp leave 12. "55" deleted, Enter: maxperiod 0. Then minrecur default, snapshot,
    // Enters through the menus, and F3 saves as F.
    const std::string keys = "3-<Enter><Enter><Enter><Enter>1234567-<snap:full><Left><Bksp><Bksp><Bksp>"
                             "<Enter>55<Bksp><Bksp><Enter><Enter><snap:scheme><Enter><Enter>"
                             "<Enter><F3>F<Enter>xx";
    const RunResult run = run_tavix(dir, and_leave(keys));
    ASSERT_EQ(run.status, 0) << run.err;
    // Three editing bells plus the one at the computation's end.
    EXPECT_EQ(run.bells, 3 + 1);

    Snapshot full, scheme;
    ASSERT_TRUE(load_snapshot(dir, "full", full));
    ASSERT_TRUE(load_snapshot(dir, "scheme", scheme));
    EXPECT_TRUE(shows(full, 8, 9, "Enter maxiter   [default: 126] >> 123456 "));
    // The field still shows the lone minus although the stored value is 0.
    EXPECT_TRUE(shows(scheme, 4, 9, "Enter x_center  [default: -0.75000000] >> -"));
    EXPECT_TRUE(shows(scheme, 10, 9, "Enter minrecur  [default: 2] >> "));

    const FigureFile saved = read_figure(dir, "F.BMP");
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.header.x_center, 0.0);
    EXPECT_EQ(saved.header.y_center, 0.0);
    EXPECT_EQ(saved.header.height, 2.75);
    EXPECT_EQ(saved.header.thickness, 0.25);
    EXPECT_EQ(saved.header.maxiter, 12);
    EXPECT_EQ(saved.header.maxperiod, 0);
    EXPECT_EQ(saved.header.minrecur, 2);
}

// F1..F6 act as digits; a refused choice rings once, at the MSet scheme
// prompt twice; without a palette file 3 is refused; Enter chooses 1.
TEST(SchemeAndPalette, ChoicesAndRefusals) {
    const struct {
        const char* name;
        std::string keys;
        int bells;
        int scheme;
    } cases[] = {
        {"mset_7_then_F2", "3" + repeat("<Enter>", 7) + "7<F2><snap:pal>3<Esc>7", 2 + 1, 2},
        {"mset_F7_then_F6", "3" + repeat("<Enter>", 7) + "<F7><F6><snap:pal><Esc>7", 2, 6},
        {"jset_6_then_Enter", "4" + repeat("<Enter>", 8) + "6<Enter><snap:pal><Esc>7", 1, 1},
        {"jset_F5", "4" + repeat("<Enter>", 8) + "<F5><snap:pal><Esc>7", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        write_config(dir);
        const RunResult run = run_tavix(dir, c.keys);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.bells, c.bells);
        Snapshot pal;
        ASSERT_TRUE(load_snapshot(dir, "pal", pal));
        // The MSet menus start one row above the JSet ones (12 against 13), chosen by the
        // main-menu key at the script's start.
        const int row = c.keys[0] == '3' ? 12 : 13;
        EXPECT_TRUE(shows(pal, row, 9, "Selected Coloring Scheme:"));
        EXPECT_TRUE(shows(pal, row + 1, 12, "(" + std::to_string(c.scheme) + ") "));
        // Without a palette file only two palettes are offered, and the third palette row stays
        // blank.
        EXPECT_TRUE(shows(pal, 21, 14, "Enter 1 to 2  >> "));
        EXPECT_TRUE(shows(pal, 19, 9, std::string(40, ' ')));  // no third palette line
    }
}

TEST(SchemeAndPalette, EnterChoosesTheFirstEverywhere) {
    ScratchDir dir;
    write_config(dir);
    // Enter at every prompt, scheme and palette menus included; the saved header must hold color 1
    // and pal 1.
    const RunResult run = run_tavix(dir, and_leave(mset_defaults() + "<Enter><F3>P<Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    const FigureFile saved = read_figure(dir, "P.BMP");
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.header.color, 1);
    EXPECT_EQ(saved.header.pal, 1);
}

}  // namespace
