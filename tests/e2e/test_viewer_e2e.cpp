// Viewing figure files end to end: the file list, the number prompt, the
// information screen, refused files, the palette question, and stored
// figures shown or finished on the figure screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

#include "stored_figure.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// bmpscrn.cfg naming 0x101: the default mode differs from the stored figures' 18.
void write_config_0x101(const ScratchDir& dir) {
    dir.write("bmpscrn.cfg", std::string("TAVF\x01\x01" "0.97", 10));
}

void write_figure(const ScratchDir& dir, const std::string& name, const FigureHeader& header,
                  int colour = 1, int first_zero_row = stored_figure::height_px) {
    dir.write(name, stored_figure::file_bytes(header, colour, first_zero_row));
}

Snapshot snapshot_of(const ScratchDir& dir, const std::string& name) {
    Snapshot snap;
    EXPECT_TRUE(load_snapshot(dir, name, snap)) << name;
    return snap;
}

// ---- The file list ----

struct ListCase {
    const char* name;
    int files, rows, shown;  // files in the directory, rows per column, count on the title line
};

class FileList : public ::testing::TestWithParam<ListCase> {};

TEST_P(FileList, ColumnsTitleAndPrompt) {
    const ListCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    for (int i = 0; i < c.files; ++i) dir.write("F" + std::to_string(i) + ".BMP", "x");
    const RunResult run = run_tavix(dir, "2<snap:list><Esc><snap:menu>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 0);
    const Snapshot list = snapshot_of(dir, "list");
    const std::string count = std::to_string(c.shown);
    EXPECT_EQ(list.row_text(0, 0), "The following " + count + std::string(3 - count.size(), ' ') +
                                       ".BMP files are available for viewing:");
    EXPECT_EQ(list.cell_colour(0, 0), 14);
    EXPECT_EQ(list.cell_colour(0, 14), 7);
    EXPECT_EQ(list.cell_colour(0, 17), 14);
    std::set<std::string> names;
    for (int i = 0; i < c.shown; ++i) {
        const int row = 2 + i % c.rows, column = 16 * (i / c.rows);
        char number[16];
        std::snprintf(number, sizeof number, "(%2d)", i + 1);
        const std::string entry = list.text_at(row, column).substr(0, 16);
        const size_t close = entry.find(')') + 1;
        EXPECT_EQ(entry.substr(0, close), number) << row << "," << column;
        names.insert(entry.substr(close, entry.find(' ', close) - close));
        EXPECT_EQ(list.cell_colour(row, column), 7);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(c.shown));
    EXPECT_EQ(list.row_text(c.rows + 2, 0), "");
    EXPECT_EQ(list.row_text(c.rows + 3, 0),
              "Enter .BMP file number to display (or ESC to Return to MENU) >>");
    EXPECT_EQ(list.cell_colour(c.rows + 3, 0), 14);
    EXPECT_EQ(snapshot_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileList,
                         ::testing::Values(ListCase{"one", 1, 1, 1}, ListCase{"six", 6, 2, 6},
                                           ListCase{"seven", 7, 2, 7},
                                           ListCase{"over_a_hundred", 103, 20, 100}),
                         [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace

namespace {

// ---- The number prompt ----

// Keys typed at the prompt of a one-file list, and where they lead.
struct PromptCase {
    const char* name;
    const char* keys;
    int bells;
    bool back_at_menu;  // else the file was taken (and refused: it is no figure)
};

class NumberPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(NumberPrompt, EscZeroAndTooLargeNumbers) {
    ScratchDir dir;
    write_config(dir);
    dir.write("JUNK.BMP", "not a figure");
    const RunResult run = run_tavix(dir, std::string("2") + GetParam().keys + "<snap:after><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, GetParam().bells);
    const Snapshot after = snapshot_of(dir, "after");
    if (GetParam().back_at_menu)
        EXPECT_EQ(after.row_text(4, 35), "MAIN MENU");
    else
        EXPECT_EQ(after.row_text(10, 14), "Cannot Display This File (Not a TAVIX figure file)");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberPrompt,
    ::testing::Values(PromptCase{"esc", "<Esc>", 0, true}, PromptCase{"zero", "0<Enter>", 0, true},
                      PromptCase{"empty", "<Enter>", 0, true},
                      PromptCase{"too_large_then_esc", "2<Enter><Esc>", 1, true},
                      PromptCase{"leading_zeros", "001<Enter>", 0, false},
                      PromptCase{"too_large_then_one", "9<Enter>1<Enter>", 1, false}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(NumberPrompt, TooLargeKeepsTheDigitsUntilTheNextKey) {
    ScratchDir dir;
    write_config(dir);
    dir.write("JUNK.BMP", "x");
    ASSERT_EQ(run_tavix(dir, "25<Enter><snap:refused><Esc>7").status, 0);
    const Snapshot refused = snapshot_of(dir, "refused");
    EXPECT_EQ(refused.row_text(4, 0),
              "Enter .BMP file number to display (or ESC to Return to MENU) >> 5");
    EXPECT_EQ(refused.cell_colour(4, 64), 14);
}

// Entry 7 of seven figure files is picked by 007: its name is on the
// information screen.
TEST(NumberPrompt, LeadingZerosPickTheEntry) {
    ScratchDir dir;
    write_config(dir);
    const FigureHeader header = stored_figure::mset_header();
    for (int i = 0; i < 7; ++i) write_figure(dir, "FIG" + std::to_string(i) + ".BMP", header);
    ASSERT_EQ(run_tavix(dir, "2<snap:list>007<Enter><snap:info><Esc>7").status, 0);
    const std::string seventh = snapshot_of(dir, "list").text_at(2, 48).substr(4, 8);
    EXPECT_EQ(snapshot_of(dir, "info").row_text(2, 8).substr(0, 14), "File: " + seventh);
}

}  // namespace

namespace {

// ---- The information screen ----

// A line as the text screen shows it from column 0: tabs to the next
// multiple of 8.
std::string screen_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string screen_line(const char* format, ...) {
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line;
    for (const char* c = text; *c; ++c)
        if (*c == '\t')
            line.append(8 - line.size() % 8, ' ');
        else
            line += *c;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Rows from `first` on, from column 1 (column 0 holds the frame).
void expect_rows(const Snapshot& snap, int first, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(snap.row_text(first + static_cast<int>(i), 1), lines[i].empty() ? "" : lines[i].substr(1))
            << "row " << first + i;
}

TEST(InformationScreen, UnfinishedMSetFigure) {
    ScratchDir dir;
    write_config(dir);
    FigureHeader h = stored_figure::mset_header();
    h.finished = 0, h.runtime = 59.9, h.pal = 3, h.color = 4;
    std::memcpy(h.map, "MY.PAL", 6);
    write_figure(dir, "FIG.BMP", h);
    ASSERT_EQ(run_tavix(dir, "21<Enter><snap:info><Esc>7").status, 0);
    const Snapshot info = snapshot_of(dir, "info");
    EXPECT_EQ(info.text_at(2, 8).substr(0, 13), "File: FIG.BMP");
    EXPECT_EQ(info.cell_colour(2, 8), 14);
    EXPECT_EQ(info.cell_colour(2, 14), 7);
    EXPECT_EQ(info.row_text(2, 44), "Type: MSet Figure");
    EXPECT_EQ(info.row_text(3, 1), "");
    expect_rows(info, 4,
                {screen_line("\tx_center  = %-18.10g      y_center = %-12.10g", h.x_center, h.y_center),
                 screen_line("\theight    = %-18.10g      width    = %-12.10g", h.height, h.xmax - h.xmin),
                 screen_line("\tthickness = %-18.10g      maxiter  = %-d", h.thickness, h.maxiter),
                 screen_line("\tmaxperiod = %-18d      minrecur = %-d", h.maxperiod, h.minrecur),
                 screen_line("\tWindow: xmin = %-18.10g   xmax = %-12.10g", h.xmin, h.xmax),
                 screen_line("\t\tymin = %-18.10g   ymax = %-12.10g", h.ymin, h.ymax),
                 "        Graphics Mode: (1) VGA     VRES    16 color 640 x 480",
                 "        Color Scheme:", "           (4) Escape Time",
                 "        Palette: (3) User-Defined Palette File:  MY.PAL",
                 "        Runtime: 59.900 seconds", "", "", "",
                 "                This file is an unfinished figure.", "",
                 "                Would you like to finish it now? (y||n) >>", "",
                 "                  Press any other key to just view the figure"});
    EXPECT_EQ(info.cell_colour(4, 8), 7);
    EXPECT_EQ(info.cell_colour(18, 16), 12);
    EXPECT_EQ(info.cell_colour(20, 16), 14);
    EXPECT_EQ(info.cell_colour(22, 18), 14);
    EXPECT_EQ(info.text_at(24, 25).substr(0, 29), " Press ESC to Return to MENU ");
    EXPECT_EQ(info.cell_colour(24, 26), 10);
}

// A type byte that is neither 'M' nor 'J': no type, no centre lines and no
// connectivity line; the height line follows the name on its own row, tabbed
// on from the name, and wraps. Colour and palette numbers outside their
// tables show no text. Esc leaves for the main menu.
TEST(InformationScreen, FigureOfNoKnownType) {
    ScratchDir dir;
    write_config(dir);
    FigureHeader h = stored_figure::mset_header();
    h.type = 'X', h.connected = 0, h.color = 7, h.pal = 0;
    write_figure(dir, "ODD.BMP", h);
    ASSERT_EQ(run_tavix(dir, "21<Enter><snap:info><Esc><snap:menu>7").status, 0);
    const Snapshot info = snapshot_of(dir, "info");
    // "File: ODD.BMP" ends in column 20; the tab goes on to column 24.
    const std::string height_line =
        screen_line("height    = %-18.10g      width    = %-12.10g", h.height, h.xmax - h.xmin);
    EXPECT_EQ(info.text_at(2, 8).substr(0, 71), "File: ODD.BMP   " + height_line.substr(0, 55));
    EXPECT_EQ(info.row_text(2, 0).find("Type:"), std::string::npos);
    expect_rows(info, 4,
                {screen_line("\tthickness = %-18.10g      maxiter  = %-d", h.thickness, h.maxiter),
                 screen_line("\tmaxperiod = %-18d      minrecur = %-d", h.maxperiod, h.minrecur),
                 screen_line("\tWindow: xmin = %-18.10g   xmax = %-12.10g", h.xmin, h.xmax),
                 screen_line("\t\tymin = %-18.10g   ymax = %-12.10g", h.ymin, h.ymax),
                 "        Graphics Mode: (1) VGA     VRES    16 color 640 x 480",
                 "        Color Scheme:", "", "        Palette:",
                 "        Runtime: 12.500 seconds", ""});
    EXPECT_EQ(info.row_text(22, 24), "Press any key to view the figure");
    EXPECT_EQ(snapshot_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

// JSet figures: c above the centre, the connectivity line, and the runtime
// in seconds below a minute and in minutes from one on.
struct JSetCase {
    const char* name;
    int connected;
    double runtime;
    const char* connectivity, *runtime_line;
};

class JSetInformation : public ::testing::TestWithParam<JSetCase> {};

TEST_P(JSetInformation, Lines) {
    const JSetCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    FigureHeader h = stored_figure::mset_header();
    h.type = 'J', h.c_real = -0.7454, h.c_imag = 0.1130002, h.x_center = 0.0;
    h.connected = c.connected, h.runtime = c.runtime, h.pal = 2, h.color = 6;
    std::memcpy(h.map, "NOT.PAL", 7);  // no palette file: not shown
    write_figure(dir, "J.BMP", h);
    ASSERT_EQ(run_tavix(dir, "21<Enter><snap:info><Esc>7").status, 0);
    const Snapshot info = snapshot_of(dir, "info");
    EXPECT_EQ(info.row_text(2, 44), "Type: JSet Figure");
    expect_rows(info, 4,
                {screen_line("\tc_real    = %-18.10g      c_imag   = %-12.10g", h.c_real, h.c_imag),
                 screen_line("\tx_center  = %-18.10g      y_center = %-12.10g", h.x_center, h.y_center)});
    expect_rows(info, 11,
                {std::string("        ") + c.connectivity,
                 "        Graphics Mode: (1) VGA     VRES    16 color 640 x 480",
                 "        Color Scheme:", "           (6) Solid Complement with Interior by Periods",
                 "        Palette: (2) VGA/SVGA Default Palette",
                 std::string("        Runtime: ") + c.runtime_line, "", "", "", "", "",
                 std::string(24, ' ') + "Press any key to view the figure"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JSetInformation,
    ::testing::Values(JSetCase{"connected", 3, 3600.0, "Connected JSet Figure (3)", "60.000 minutes"},
                      JSetCase{"zero", 0, 59.9, "Totally disconnected JSet Figure", "59.900 seconds"},
                      JSetCase{"negative", -1, 60.0, "Totally disconnected JSet Figure", " 1.000 minutes"}),
    [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace

namespace {

// ---- Stored figures on the figure screen ----

constexpr int menu_rows = 3 * 19 + 1;  // the menu box's band at 640 x 480
const char* const menu_without_save = "Menu:  F2 Display  F4 Zoom  F5 Measure  F6 Ray  F7 Done";
const char* const menu_with_save = "Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done";

// Whether every pixel of rows [first, last) has `colour`.
bool rows_of_colour(const Snapshot& snap, int first, int last, int colour) {
    for (int y = first; y < last; ++y)
        for (int x = 0; x < snap.width; ++x)
            if (snap.pixel(x, y) != colour) return false;
    return true;
}

// A finished figure is only shown, whatever the answer: no computation, no
// Save in the menu, F3 refused; F7 brings the list back.
TEST(StoredFigure, FinishedFigureIsShownAsStored) {
    ScratchDir dir;
    write_config_0x101(dir);
    write_figure(dir, "DONE.BMP", stored_figure::mset_header(), 5);
    const RunResult run =
        run_tavix(dir, "21<Enter>y<snap:shown><F3>3<snap:refused><F7><snap:list><Esc><snap:menu>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 2);  // F3 and 3
    const Snapshot shown = snapshot_of(dir, "shown");
    ASSERT_EQ(shown.width, 640);  // the figure's mode, not the default 0x101
    EXPECT_EQ(snapshot_rows(shown, menu_rows), menu_box_rows(menu_without_save, menu_rows));
    EXPECT_TRUE(rows_of_colour(shown, menu_rows, 480, 5));
    EXPECT_TRUE(same_pixels(shown, snapshot_of(dir, "refused")));
    EXPECT_EQ(snapshot_of(dir, "list").row_text(2, 0), "( 1)DONE.BMP");
    EXPECT_EQ(snapshot_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

// 'y' finishes an unfinished figure in its own mode: only the rows left at
// 0 are computed, and the save records the stored runtime plus the new one
// and the stored mode, not the default mode.
TEST(StoredFigure, YesFinishesTheFigureAndTheSaveAddsTheStoredRuntime) {
    ScratchDir dir;
    write_config_0x101(dir);
    FigureHeader h = stored_figure::mset_header();
    h.finished = 0, h.runtime = 100.0;
    h.color = 5;  // binary decomposition: no mirror images, every open pixel is scanned
    write_figure(dir, "HALF.BMP", h, 7, 400);
    const RunResult run = run_tavix(dir, "21<Enter>Y<snap:timed>x<F3>FIN<Enter>xx<F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1);  // the computation's end
    const FigureFile fin = read_figure(dir, "FIN.BMP");
    ASSERT_TRUE(fin.ok);
    EXPECT_EQ(fin.header.mode, 18);
    EXPECT_EQ(fin.header.finished, 1);
    EXPECT_GE(fin.header.runtime, 100.0);
    EXPECT_LT(fin.header.runtime, 160.0);
    int zero = 0, kept = 0;
    for (size_t i = 0; i < fin.pixels.size(); ++i) {
        zero += fin.pixels[i] == 0;
        kept += i < 300u * 640 && fin.pixels[i] == 7;
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(kept, 300 * 640);  // far from the open rows nothing was computed again
}

// 'c' writes a command file and shows the unfinished figure as it is.
TEST(StoredFigure, CWritesACommandFileAndOnlyShows) {
    ScratchDir dir;
    write_config(dir);
    FigureHeader h = stored_figure::mset_header();
    h.finished = 0;
    write_figure(dir, "HALF.BMP", h, 7, 400);
    dir.write("CMD_0.CMD", "taken");
    const RunResult run = run_tavix(dir, "21<Enter>c<snap:shown><F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 0);
    const Snapshot shown = snapshot_of(dir, "shown");
    EXPECT_EQ(snapshot_rows(shown, menu_rows), menu_box_rows(menu_without_save, menu_rows));
    EXPECT_TRUE(rows_of_colour(shown, 400, 480, 0));
    const std::string command = dir.read("CMD_1.CMD");
    EXPECT_EQ(command.substr(0, 22), "File: HALF.BMP\n\ntype M");
}

// ---- The figure's palette file ----

struct PaletteCase {
    const char* name;
    const char* key;  // at the palette screen
    bool shown;
};

class MissingPalette : public ::testing::TestWithParam<PaletteCase> {};

// Answered with 'y': after Enter the answer key is Enter, so the unfinished
// figure is only shown, with the display's palette.
TEST_P(MissingPalette, EnterShowsWithDisplayPaletteOtherKeysLeave) {
    ScratchDir dir;
    write_config(dir);
    FigureHeader h = stored_figure::mset_header();
    h.finished = 0, h.pal = 3;
    std::memcpy(h.map, "GONE.PAL", 8);
    write_figure(dir, "P.BMP", h, 2, 400);
    const RunResult run =
        run_tavix(dir, std::string("21<Enter>y<snap:question>") + GetParam().key + "<snap:after><F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 0);
    const Snapshot question = snapshot_of(dir, "question");
    EXPECT_EQ(question.row_text(10, 19), "Unable to read palette file: GONE.PAL");
    EXPECT_EQ(question.cell_colour(10, 19), 12);
    EXPECT_EQ(question.cell_colour(10, 48), 14);
    EXPECT_EQ(question.row_text(13, 18), "Press Enter to use Default VGA/SVGA Palette");
    EXPECT_EQ(question.row_text(16, 21), "Or Press Any Key to Return to the MENU");
    const Snapshot after = snapshot_of(dir, "after");
    if (!GetParam().shown) {
        EXPECT_EQ(after.row_text(4, 35), "MAIN MENU");
        return;
    }
    EXPECT_EQ(snapshot_rows(after, menu_rows), menu_box_rows(menu_without_save, menu_rows));
    EXPECT_TRUE(rows_of_colour(after, 400, 480, 0));
    // Palette 2: the display's colours with colour 2 yellow.
    EXPECT_EQ(std::vector<uint8_t>(after.palette_rgb.begin() + 6, after.palette_rgb.begin() + 9),
              (std::vector<uint8_t>{255, 255, 0}));
}

INSTANTIATE_TEST_SUITE_P(Keys, MissingPalette,
                         ::testing::Values(PaletteCase{"enter", "<Enter>", true},
                                           PaletteCase{"other", "y", false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

// ---- Refused files ----

struct RefusedCase {
    const char* name;
    int column;
    const char* message;
};

FigureHeader header_with_mode(int16_t mode) {
    FigureHeader h = stored_figure::mset_header();
    h.mode = mode;
    return h;
}

const char* const not_a_figure = "Cannot Display This File (Not a TAVIX figure file)";

// Writes the refused file named in the case into the directory.
void write_refused(const ScratchDir& dir, const std::string& which) {
    const std::string good = stored_figure::file_bytes(stored_figure::mset_header(), 1);
    if (which == "signature") dir.write("BAD.BMP", "TAVF0.98" + good.substr(8));
    if (which == "unknown_mode") write_figure(dir, "BAD.BMP", header_with_mode(0x13));
    if (which == "short_header") dir.write("BAD.BMP", good.substr(0, 176));
    if (which == "cut_short") dir.write("BAD.BMP", good.substr(0, good.size() - 1));
    if (which == "size_of_another_mode") write_figure(dir, "BAD.BMP", header_with_mode(0x101));
    if (which == "directory") {
        ASSERT_EQ(mkdir(dir.file("BAD.BMP").c_str(), 0755), 0);
    }
}

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, MessageThenListOrMenu) {
    for (const char* key : {"x", "<Esc>"}) {
        ScratchDir dir;
        write_config(dir);
        write_refused(dir, GetParam().name);
        const RunResult run =
            run_tavix(dir, std::string("21<Enter><snap:refused>") + key + "<snap:after><Esc>7");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.bells, 0);
        const Snapshot refused = snapshot_of(dir, "refused");
        EXPECT_EQ(refused.row_text(10, GetParam().column), GetParam().message);
        EXPECT_EQ(refused.cell_colour(10, GetParam().column), 12);
        EXPECT_EQ(refused.row_text(13, 13), "Press Any Key to Continue or Esc to Return to the MENU");
        EXPECT_EQ(refused.cell_colour(13, 13), 10);
        const Snapshot after = snapshot_of(dir, "after");
        if (std::string(key) == "x")
            EXPECT_EQ(after.row_text(2, 0), "( 1)BAD.BMP");
        else
            EXPECT_EQ(after.row_text(4, 35), "MAIN MENU");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedCase{"signature", 14, not_a_figure},
        RefusedCase{"unknown_mode", 6, "Cannot Display This Figure File (requires unavailable graphics mode)"},
        RefusedCase{"short_header", 14, not_a_figure}, RefusedCase{"cut_short", 14, not_a_figure},
        RefusedCase{"size_of_another_mode", 14, not_a_figure},
        RefusedCase{"directory", 14, not_a_figure}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(NoFigureFiles, MessageAndBackToTheMenu) {
    ScratchDir dir;
    write_config(dir);
    dir.write("NOTES.TXT", "x");
    ASSERT_EQ(run_tavix(dir, "2<snap:none>x<snap:menu>7").status, 0);
    const Snapshot none = snapshot_of(dir, "none");
    EXPECT_EQ(none.row_text(10, 15), "There are no .BMP files in your current directory.");
    EXPECT_EQ(none.cell_colour(10, 15), 14);
    EXPECT_EQ(none.row_text(13, 22), "Press Any Key to Return to the MENU");
    EXPECT_EQ(none.cell_colour(13, 22), 10);
    EXPECT_EQ(none.cell_colour(0, 0), 12);
    EXPECT_EQ(snapshot_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

}  // namespace
