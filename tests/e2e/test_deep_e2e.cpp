// A deep figure end to end: computed in batch mode from a command file
// whose centre doubles cannot hold, saved with its exact window, finished
// after a stop in the viewer, turned into a command file with 'c' and run
// again: every time the same picture. A reader that stops after the image
// block sees it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "e2e/figure_bytes.h"
#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/numbers/big_real.h"
#include "files/figure_extension.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// A deep figure of a table.
struct DeepCase {
    const char* name;
    std::string lines;  // type, c, maxiter, colouring scheme
    std::string loc;    // the loc line
};

// Next to the Misiurewicz point i; the centre lies some 22 pixels from its
// nearest doubles (1.23e-32, 1.0).
const std::string deep_loc =
    "loc 0.0000000000000000000000000000000123 1.0000000000000000000000000000000456 1e-30\n";
// The JSet of -100, a dust on the real axis, next to its repelling fixed
// point (1 + sqrt(401)) / 2 (to 420 digits) at 1e-400, beyond the double
// range; the centre lies 0.123 heights above the axis. Its orbits grow by
// some 20 a step, so the figure is quick.
const std::string jset_loc = "loc "
    "10.51249219725039286384860607416130271074322565645796864054445556380995699623708845226"
    "57436571532621384454158033848156940670686908677289742391515521928823725242459816129812"
    "12381407172517218686399389382840792497621559107417703256886576030503267740482742012913"
    "81076994436964322813105264568143598929456510600604253482688015420934568004494938841577"
    "3585842672583935199433363965972713693372765084585223568308783747092199998277976"
    " 1.23e-401 1e-400\n";

// Colouring scheme 3 paints pixel by pixel (no interior here), so a figure
// finished after a stop is the same.
const DeepCase deep_cases[] = {
    {"MSet_1e30", "type M\nmaxi 300\ncolor 3\n", deep_loc},
    {"JSet_1e400", "type J\npoint -100 0\nmaxi 500\ncolor 3\n", jset_loc},
};

void PrintTo(const DeepCase& c, std::ostream* os) { *os << c.name; }

const size_t runtime_offset = 85, runtime_bytes = 8;
const size_t block_bytes = 6 + 480 * 4 * 80;  // mode 18

// Word `index` of a line, 0 its keyword.
std::string word_of(const std::string& line, int index) {
    std::istringstream words(line);
    std::string word;
    for (int i = 0; i <= index; ++i) words >> word;
    return word;
}

// The double a header keeps for a decimal.
double nearest_double(const std::string& text) {
    BigReal value(exact_window_bits);
    value.set(text);
    return nearest_field_double(value);
}

std::string without_runtime(std::string bytes) {
    if (bytes.size() >= runtime_offset + runtime_bytes)
        bytes.replace(runtime_offset, runtime_bytes, runtime_bytes, '\0');
    return bytes;
}

std::string batch_figure(const ScratchDir& dir, const std::string& name,
                         const DeepCase& c = deep_cases[0],
                         const std::vector<std::string>& env = {}) {
    dir.write(name + ".CMD", c.lines + c.loc + "mode 1\nname " + name + "\n");
    const RunResult run = run_tavix(dir, "", {"&" + name + ".CMD"}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    return dir.read(name + ".BMP");
}

// The figure with rows 400 on cleared and marked unfinished.
std::string stopped_copy(const std::string& bytes) {
    FigureHeader h = header_of(bytes);
    h.finished = 0;
    uint8_t header[figure_header_bytes];
    header_to_bytes(h, header);
    std::string copy = bytes;
    copy.replace(0, figure_header_bytes, reinterpret_cast<const char*>(header), figure_header_bytes);
    const size_t first = figure_header_bytes + 6 + 400 * 4 * 80;
    copy.replace(first, 80 * 4 * 80, 80 * 4 * 80, '\0');
    return copy;
}

class DeepFigure : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepFigure, KeepsItsExactWindowThroughFilesViewerAndCommandFiles) {
    const DeepCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    const std::string first = batch_figure(dir, "D", c);
    ASSERT_EQ(first.size() > figure_header_bytes + block_bytes, true);
    const std::string extension = first.substr(figure_header_bytes + block_bytes);
    EXPECT_EQ(extension.rfind(figure_extension_signature, 0), 0u) << extension;
    const std::string y_text = word_of(c.loc, 2);
    EXPECT_NE(extension.find("y_center " + y_text + "\n"), std::string::npos) << extension;
    EXPECT_EQ(header_of(first).y_center, nearest_double(y_text));
    const FigureFile picture = read_figure(dir, "D.BMP");  // follows the layout, skips the rest
    ASSERT_TRUE(picture.ok);
    int colours_seen = 0;  // colours of more than 1000 pixels: bands, boundary
    for (int colour = 0; colour < 16; ++colour)
        colours_seen += std::count(picture.pixels.begin(), picture.pixels.end(), colour) > 1000;
    EXPECT_GE(colours_seen, 4);

    // Stopped half-way, finished in the viewer and saved: the same figure;
    // without its extension the header's doubles give another one.
    for (const bool with_extension : {true, false}) {
        ScratchDir viewing;
        write_config(viewing);
        const std::string stopped = stopped_copy(first);
        viewing.write("HALF.BMP", with_extension ? stopped : stopped.substr(0, figure_header_bytes + block_bytes));
        const RunResult run = run_tavix(viewing, "21<Enter>Y<snap:timed>x<F3>FIN<Enter>xx<F7><Esc>7");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string finished = viewing.read("FIN.BMP");
        const std::string expected = without_runtime(first).substr(0, finished.size());
        EXPECT_EQ(without_runtime(finished) == expected, with_extension);
    }

    // 'c' over the stored figure, then that command file in batch mode.
    ScratchDir again;
    write_config(again);
    again.write("D.BMP", first);
    RunResult run = run_tavix(again, "21<Enter>c<F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string command = again.read("CMD_0.CMD");
    ASSERT_NE(command.find("File: D.BMP\n"), std::string::npos) << command;
    EXPECT_NE(command.find(c.loc), std::string::npos) << command;
    command.replace(command.find("name \n"), 6, "name B\n");
    again.write("CMD_0.CMD", command);
    run = run_tavix(again, "", {"&CMD_0.CMD"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(without_runtime(again.read("B.BMP")) == without_runtime(first)) << "rerun differs";
}

// Runs of steps skipped (the default) give the file of every step taken
// (TAVIX_APPROX=0), byte for byte but the run time.
TEST_P(DeepFigure, SameFileWithEveryStepTaken) {
    const DeepCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    const std::string skipped = batch_figure(dir, "S", c);
    const std::string every_step = batch_figure(dir, "E", c, {"TAVIX_APPROX=0"});
    EXPECT_TRUE(without_runtime(skipped) == without_runtime(every_step));
}

INSTANTIATE_TEST_SUITE_P(Figures, DeepFigure, ::testing::ValuesIn(deep_cases),
                         [](const ::testing::TestParamInfo<DeepCase>& info_) {
                             return std::string(info_.param.name);
                         });

// The value of `name` in a figure file's extension, empty without one.
std::string extension_value(const std::string& bytes, const std::string& name) {
    const size_t at = bytes.find("\n" + name + " ", figure_header_bytes + block_bytes);
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 2;
    return bytes.substr(start, bytes.find('\n', start) - start);
}

// |text - (base + pixels * spacing)| in units of the spacing.
double pixels_off(const std::string& text, const char* base, double pixels, const char* spacing) {
    BigReal got(400), expected(400), step(400);
    if (!got.set(text)) return 1e300;
    expected.set(std::string(base));
    step.set(std::string(spacing));
    BigReal offset = step;
    mpfr_mul_d(offset.get(), step.get(), pixels, MPFR_RNDN);
    mpfr_add(expected.get(), expected.get(), offset.get(), MPFR_RNDN);
    mpfr_sub(got.get(), got.get(), expected.get(), MPFR_RNDN);
    mpfr_div(got.get(), got.get(), step.get(), MPFR_RNDN);
    return std::fabs(got.to_double());
}

// The zoom box accepted at once over the stored deep figure: the new
// figure's centre is the exact point of the box's centre pixel (319, 239),
// half a pixel left of and above the old centre, and its height 119 rows.
TEST(DeepZoom, TheZoomBoxKeepsEveryDigit) {
    ScratchDir dir;
    write_config(dir);
    dir.write("D.BMP", batch_figure(dir, "D"));
    const RunResult run = run_tavix(dir, "21<Enter>x<F4><Enter><Enter>x<F3>Z<Enter>xx<F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string zoomed = dir.read("Z.BMP");
    const char* dx = "2.0865936358372456964006259780907668231611893583724569640062597809e-33";
    const char* dy = "2.0876826722338204592901878914405010438413361169102296450939457202e-33";
    EXPECT_LT(pixels_off(extension_value(zoomed, "x_center"), "1.23e-32", -0.5, dx), 1e-9);
    EXPECT_LT(pixels_off(extension_value(zoomed, "y_center"), "1.0000000000000000000000000000000456", 0.5, dy), 1e-9);
    EXPECT_LT(pixels_off(extension_value(zoomed, "height"), "0", 119, dy), 1e-9);
}

// A loc value of any length keeps every digit in the figure file; a loc
// line too long to be read whole is refused with a word on standard error.
TEST(DeepFigureLoc, KeepsAValueOfAnyLength) {
    ScratchDir dir;
    write_config(dir);
    const std::string long_y = "1." + std::string(1300, '0') + "1";
    const DeepCase long_value{"long", "type M\nmaxi 100\ncolor 3\n", "loc 0 " + long_y + " 1e-30\n"};
    EXPECT_EQ(extension_value(batch_figure(dir, "L", long_value), "y_center"), long_y);

    const DeepCase too_long{"too_long", "type M\nmaxi 100\n", "loc 0 1." + std::string(70000, '0') + "1 1e-30\n"};
    dir.write("T.CMD", too_long.lines + too_long.loc + "mode 1\nname T\n");
    const RunResult run = run_tavix(dir, "", {"&T.CMD"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "loc refused, a line longer than 65536 characters\n");
    EXPECT_EQ(header_of(dir.read("T.BMP")).height, 2.75);  // the default window
}

// The information screen of a deep figure, finished and unfinished: every
// row inside the frame, height and width in exponent form, the window's
// edges told apart where their digits fit, and the closing lines below
// the last value.
struct InfoCase {
    const char* name;
    std::string lines;  // type, c, loc
    const char* height;
    const char* width;
    bool edges_fit;  // the digits that tell ymin from ymax fit on their rows
};

const InfoCase info_cases[] = {
    {"MSet_6e21", "type M\nloc -0.75 0.1 6.6e-21\n", "6.6e-21", "8.8e-21", true},
    {"MSet_1e1000", "type M\nloc 0 1 1e-1000\n", "1e-1000", "1.333333333e-1000", false},
    {"JSet_1e20", "type J\npoint 0 1\nloc 0.25 1 1e-20\n", "1e-20", "1.333333333e-20", true},
    {"JSet_1e1000", "type J\npoint 0 1\nloc 0 1 1e-1000\n", "1e-1000", "1.333333333e-1000", false},
};

void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

// The first row that shows `text`; -1 when none.
int row_showing(const Snapshot& screen, const std::string& text) {
    for (int row = 1; row < 24; ++row)
        if (screen.row_text(row, 1).find(text) != std::string::npos) return row;
    return -1;
}

// The text after `label` on the row that starts with it at column 8.
std::string value_after(const Snapshot& screen, const std::string& label) {
    for (int row = 1; row < 24; ++row)
        if (screen.row_text(row, 8).rfind(label, 0) == 0) return screen.row_text(row, 8).substr(label.size());
    return "";
}

class DeepInformation : public ::testing::TestWithParam<InfoCase> {};

TEST_P(DeepInformation, EveryValueInsideTheFrameNothingOverwritten) {
    const InfoCase& c = GetParam();
    ScratchDir dir;
    const std::string figure = batch_figure(dir, "D", {c.name, c.lines + "maxi 50\n", ""});
    for (const bool finished : {true, false}) {
        ScratchDir viewing;
        write_config(viewing);
        viewing.write("D.BMP", finished ? figure : stopped_copy(figure));
        ASSERT_EQ(run_tavix(viewing, "21<Enter><snap:info><Esc>7").status, 0);
        Snapshot info;
        ASSERT_TRUE(load_snapshot(viewing, "info", info));
        for (int row = 1; row < 24; ++row) EXPECT_EQ(info.text_at(row, 79).substr(0, 3), "\u2551") << row;
        EXPECT_EQ(value_after(info, "height    = ").substr(0, std::strlen(c.height) + 1), std::string(c.height) + " ");
        EXPECT_EQ(value_after(info, "height    = ").substr(24), std::string("width    = ") + c.width);
        EXPECT_FALSE(value_after(info, "Window: xmin = ").empty());
        const std::string ymin = value_after(info, "        ymin = "), ymax = value_after(info, "        ymax = ");
        EXPECT_EQ(ymin != ymax, c.edges_fit) << ymin;
        const int runtime = row_showing(info, "Runtime:");
        EXPECT_GT(runtime, 0);
        const int closing = row_showing(info, finished ? "Press any key to view the figure" : "This file is an unfinished");
        EXPECT_GT(closing, runtime);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, DeepInformation, ::testing::ValuesIn(info_cases),
                         [](const ::testing::TestParamInfo<InfoCase>& info_) {
                             return std::string(info_.param.name);
                         });

// Measure over a deep figure shows the point on two lines; the period, on
// one, blanks the second line with the first.
TEST(DeepMeasure, ThePeriodLeavesNoPointLineBehind) {
    ScratchDir dir;
    write_config(dir);
    dir.write("D.BMP", batch_figure(dir, "D"));
    ASSERT_EQ(run_tavix(dir, "21<Enter>x<F5><Left><snap:point><Enter><snap:period>x<Esc><F7><Esc>7").status, 0);
    Snapshot point, period;
    ASSERT_TRUE(load_snapshot(dir, "point", point));
    ASSERT_TRUE(load_snapshot(dir, "period", period));
    const int char_height = 19, second_line = 2 * char_height + 4;  // below the first line's descenders
    const auto lit_in_second_line = [&](const Snapshot& screen) {
        int lit = 0;
        for (int y = second_line; y < 3 * char_height; ++y)
            for (int x = 0; x < 320; ++x) lit += screen.pixel(x, y) != 0;
        return lit;
    };
    EXPECT_GT(lit_in_second_line(point), 0);  // " y = ..."
    EXPECT_EQ(lit_in_second_line(period), 0);
}

}  // namespace
