// Viewing figure files end to end: the file list, the number prompt, the
// information screen, refused files, the palette question, and stored
// figures shown or finished on the figure screen.
#include <gtest/gtest.h>

#include <sys/stat.h>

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
