// Printing a stored figure with the real program: the bytes of PCL and HP
// files and of LPT1, the questions and their keys, and the failure messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/test_figure_support.h"
#include "files/figure_file.h"
#include "platform/dos/printer_port.h"
#include "support/run_tavix.h"

namespace {

const std::string esc = "\x1B";

struct Dot {
    int x, y, colour;
};

// A finished 256-colour figure of colour 1 with the given dots: mode 0x101
// (640 x 480) or 0x105 (1024 x 768).
std::string figure_file(int mode, const std::vector<Dot>& dots, const char* map = nullptr) {
    const int width = mode == 0x105 ? 1024 : 640, height = mode == 0x105 ? 768 : 480;
    FigureHeader header{};
    std::memcpy(header.signature, figure_signature, sizeof header.signature);
    header.type = 'M';
    header.mode = static_cast<int16_t>(mode);
    header.finished = 1;
    header.maxx = width - 1, header.maxy = height - 1;
    header.color = 1, header.pal = 1, header.maxiter = 100;
    header.image_size = 6 + width * height;
    if (map) header.pal = 3, std::memcpy(header.map, map, std::strlen(map));
    uint8_t bytes[figure_header_bytes];
    header_to_bytes(header, bytes);
    std::string file(reinterpret_cast<const char*>(bytes), sizeof bytes);
    const char block_head[] = {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8),
                               static_cast<char>(height & 0xFF), static_cast<char>(height >> 8), 8, 0};
    file.append(block_head, 6);
    std::string pixels(static_cast<size_t>(width) * height, '\x01');
    for (const Dot& dot : dots) pixels[static_cast<size_t>(dot.y) * width + dot.x] = static_cast<char>(dot.colour);
    return file + pixels;
}

// Entry 6, the first file, past the information screen and the box over
// the figure.
const std::string to_orientation = "61<Enter> ";
const std::string to_menu_questions = to_orientation + " ";

RunResult print_run(const ScratchDir& dir, const std::string& keys,
                    const std::vector<std::string>& env = {}) {
    figure_test::write_config(dir);
    return run_tavix(dir, keys, {}, env);
}

// The raster rows of a stream that starts after `head`: each must have its
// row header; returns the rows' bytes.
std::vector<std::string> raster_rows(const std::string& stream, size_t head, int rows, int row_bytes) {
    std::vector<std::string> out;
    const std::string row_head = esc + "*b" + std::to_string(row_bytes) + "W";
    size_t at = head;
    for (int k = 0; k < rows; ++k) {
        if (stream.compare(at, row_head.size(), row_head) != 0) return out;
        out.push_back(stream.substr(at + row_head.size(), static_cast<size_t>(row_bytes)));
        at += row_head.size() + static_cast<size_t>(row_bytes);
    }
    return out;
}

const std::vector<Dot> dots = {{8, 1, 2}, {9, 1, 3}, {639, 9, 2}, {100, 100, 1}};

// A folder `bin` in `dir` with an executable `lp` of the given shell
// commands; returns the PATH entry that finds it before any other.
std::string stand_in_lp(const ScratchDir& dir, const std::string& commands) {
    mkdir(dir.file("bin").c_str(), 0755);
    dir.write("bin/lp", "#!/bin/sh\n" + commands + "\n");
    chmod(dir.file("bin/lp").c_str(), 0755);
    return "PATH=" + dir.file("bin") + ":/usr/bin:/bin";
}

TEST(PrintE2E, PclFileIsAFullJobWithFrameAndFooter) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    dir.write("FIG1.PCL", "an older print");
    const RunResult run = print_run(dir, to_menu_questions + "112<snap:ready> <snap:list><Esc>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    const std::string pcl = dir.read("FIG1.PCL");
    const std::string head = esc + "E" + esc + "*p880x400Y" + esc + "*t300R" + esc + "*r1A";
    const std::string tail = esc + "*rB" + esc + "&a0C" + esc + "&a0R" + esc + "(s16.66H" +
                             "TAVIX ver. 0.97    File:  FIG1.BMP" + esc + "&l1T" + esc + "E";
    ASSERT_EQ(pcl.size(), head.size() + 480 * (6 + 80) + tail.size());
    EXPECT_EQ(pcl.substr(0, head.size()), head);
    EXPECT_EQ(pcl.substr(pcl.size() - tail.size()), tail);
    const std::vector<std::string> rows = raster_rows(pcl, head.size(), 480, 80);
    ASSERT_EQ(rows.size(), 480u);
    EXPECT_EQ(rows[0], std::string(80, '\xFF'));  // the frame
    EXPECT_EQ(rows[479], std::string(80, '\xFF'));
    std::string second(80, '\0');
    second[0] = '\x80', second[1] = '\x80', second[79] = '\x01';  // frame, the dot at column 8, frame
    EXPECT_EQ(rows[1], second);
    Snapshot ready, list;  // after the print the list comes back
    ASSERT_TRUE(load_snapshot(dir, "ready", ready));
    EXPECT_EQ(ready.row_text(18, 9), "Ready to print to PCL File:  FIG1.PCL");
    EXPECT_EQ(ready.cell_colour(18, 38), 14);
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)FIG1.BMP"));
}

TEST(PrintE2E, HpFileLandscapeIsRasterOnlyWithoutFrame) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    // F2 for landscape, 4 for 75 dpi, F3 for the HP file.
    const RunResult run = print_run(dir, to_menu_questions + "<F2>4<snap:output><F3><snap:ready> <Esc>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    EXPECT_FALSE(dir.exists("FIG1.PCL"));
    Snapshot output, ready;
    ASSERT_TRUE(load_snapshot(dir, "output", output));
    EXPECT_TRUE(figure_test::shows(output, 4, 9, "Select Print Orientation:"));
    EXPECT_TRUE(figure_test::shows(output, 8, 14, "Enter 1 or 2  >> "));
    EXPECT_TRUE(figure_test::shows(output, 17, 9, "Select Output:"));
    EXPECT_TRUE(figure_test::shows(output, 19, 14, "(1) LPT1:      (2) PCL File     (3) HP File "));
    EXPECT_TRUE(figure_test::shows(output, 21, 14, "Enter 1, 2, or 3  >> "));
    EXPECT_EQ(output.cell_colour(17, 9), 12);
    EXPECT_EQ(output.cell_colour(19, 14), 14);
    ASSERT_TRUE(load_snapshot(dir, "ready", ready));
    EXPECT_EQ(ready.row_text(18, 9), "Ready to print to HP File:  FIG1.HP");
    const std::string hp = dir.read("FIG1.HP");
    const std::string head = esc + "*t75R" + esc + "*r1A";
    ASSERT_EQ(hp.size(), head.size() + 640 * (6 + 60) + 4);
    EXPECT_EQ(hp.substr(0, head.size()), head);
    EXPECT_EQ(hp.substr(hp.size() - 4), esc + "*rB");
    const std::vector<std::string> rows = raster_rows(hp, head.size(), 640, 60);
    ASSERT_EQ(rows.size(), 640u);
    std::string first(60, '\0');  // screen column 639: the dot at row 9
    first[1] = '\x40';
    EXPECT_EQ(rows[0], first);
    std::string column_8(60, '\0');  // the dot at row 1; colour 3 beside it prints white
    column_8[0] = '\x40';
    EXPECT_EQ(rows[639 - 8], column_8);
    EXPECT_EQ(rows[639 - 9], std::string(60, '\0'));
}

// TAVIX_LPT1 wins over the spooler: the stand-in lp is never run.
TEST(PrintE2E, Lpt1GetsTheFullJobAndTheMenuShowsTheChoices) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    const std::string path = stand_in_lp(dir, "touch '" + dir.file("lp-ran") + "'");
    const RunResult run = print_run(dir, to_menu_questions + "231<snap:ready> <Esc>7",
                                    {"TAVIX_LPT1=" + dir.file("lpt1.out"), path});
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(dir.exists("lp-ran"));
    const std::string lpt = dir.read("lpt1.out");
    const std::string head = esc + "E" + esc + "*p481x631Y" + esc + "*t100R" + esc + "*r1A";
    EXPECT_EQ(lpt.substr(0, head.size()), head);
    EXPECT_EQ(lpt.size(), head.size() + 640 * (6 + 60) + 4 + 45 + 8 + 7);
    EXPECT_FALSE(dir.exists("FIG1.PCL"));
    Snapshot ready;
    ASSERT_TRUE(load_snapshot(dir, "ready", ready));
    EXPECT_TRUE(figure_test::shows(ready, 2, 29, "Printer Selection Menu"));
    EXPECT_TRUE(figure_test::shows(ready, 6, 14, "(1) Portrait Mode     (2) Landscape Mode"));
    EXPECT_TRUE(figure_test::shows(ready, 13, 14, "(3) 100 dpi           (4)  75 dpi"));
    EXPECT_TRUE(figure_test::shows(ready, 15, 14, "Enter 1 to 4  >>"));
    EXPECT_TRUE(figure_test::shows(ready, 18, 9, "Ready to print to LPT1:"));
    EXPECT_EQ(ready.row_text(17, 1), "");  // the output question is blanked
    EXPECT_EQ(ready.row_text(19, 1), "");
    EXPECT_TRUE(figure_test::shows(ready, 21, 20, "Press any key to print or Esc to cancel"));
    EXPECT_EQ(ready.cell_colour(21, 20), 10);
    EXPECT_EQ(ready.cell_colour(18, 9), 12);
}

TEST(PrintE2E, LargestScreenOffersTwoResolutionsAndRefusesThree) {
    ScratchDir dir;
    dir.write("BIG.BMP", figure_file(0x105, {}));
    const RunResult run = print_run(dir, to_menu_questions + "1<snap:resolution>3<F3><snap:still><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 2);  // 3, and F3 counting as 3
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "resolution", snap));
    EXPECT_TRUE(figure_test::shows(snap, 10, 9, "Select Print Resolution (dots per inch):"));
    EXPECT_EQ(snap.row_text(12, 14), "(1) 300 dpi           (2) 150 dpi");
    EXPECT_EQ(snap.row_text(13, 1), "");
    EXPECT_EQ(snap.row_text(15, 14), "Enter 1 to 2  >>");
    Snapshot still, menu;  // F3 is no resolution here either: the question waits on
    ASSERT_TRUE(load_snapshot(dir, "still", still));
    EXPECT_EQ(still.row_text(15, 14), "Enter 1 to 2  >>");
    EXPECT_EQ(still.row_text(17, 1), "");
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
    EXPECT_FALSE(dir.exists("BIG.PCL"));
}

// The box over the figure: vector text of 4/5 the character height (t = 15,
// w = 9 on 640 x 480), a rectangle of 52 w by t + 8 above the bottom edge in
// colour 0 with a colour-10 border, the text centred on its bottom line.
// An extended key at the information screen is one key: the box still waits.
TEST(PrintE2E, BoxOverTheFigureAsksToGoOn) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    const RunResult run = print_run(dir, "61<Enter><snap:info><F1><snap:box><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    Snapshot info, box, menu;
    ASSERT_TRUE(load_snapshot(dir, "info", info));
    EXPECT_TRUE(figure_test::shows(info, 22, 22, " Press any key to continue to print"));
    ASSERT_TRUE(load_snapshot(dir, "box", box));
    ASSERT_EQ(box.width, 640);
    const int x1 = 320 - 26 * 9, x2 = 320 + 26 * 9, y1 = 480 - 2 * 15 - 4, y2 = 480 - 15 + 4;
    EXPECT_EQ(box.pixel(x1, y1), 10);
    EXPECT_EQ(box.pixel(x2, y2), 10);
    EXPECT_EQ(box.pixel(x1 - 1, y1), 1);
    EXPECT_EQ(box.pixel(x2 + 1, y2), 1);
    EXPECT_EQ(box.pixel(x1, y1 - 1), 1);
    EXPECT_EQ(box.pixel(x2, y2 + 1), 1);
    int left = 640, right = -1, lowest = -1;
    for (int y = y1 + 1; y < y2; ++y)
        for (int x = x1 + 1; x < x2; ++x) {
            const int colour = box.pixel(x, y);
            ASSERT_TRUE(colour == 0 || colour == 10) << x << "," << y;
            if (colour == 10) left = std::min(left, x), right = std::max(right, x), lowest = y;
        }
    EXPECT_LE(std::abs(left + right - 640), 4);  // centred on W/2
    EXPECT_LE(lowest, 480 - 15);                 // standing on H - t
    EXPECT_GE(lowest, 480 - 15 - 2);
    EXPECT_LT(right - left, x2 - x1);
    const std::vector<uint8_t> black = {0, 0, 0}, green = {0, 255, 0};
    EXPECT_EQ(std::vector<uint8_t>(box.palette_rgb.begin(), box.palette_rgb.begin() + 3), black);
    EXPECT_EQ(std::vector<uint8_t>(box.palette_rgb.begin() + 30, box.palette_rgb.begin() + 33), green);
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
}

// Esc at any question ends at the main menu with nothing printed.
class EscAtQuestion : public ::testing::TestWithParam<const char*> {};

TEST_P(EscAtQuestion, ReturnsToTheMainMenuWithoutOutput) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    const RunResult run = print_run(dir, std::string("61<Enter>") + GetParam() + "<Esc><snap:menu>7",
                                    {"TAVIX_LPT1=" + dir.file("lpt1.out")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    Snapshot menu;
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
    EXPECT_FALSE(dir.exists("FIG1.PCL"));
    EXPECT_FALSE(dir.exists("FIG1.HP"));
    EXPECT_FALSE(dir.exists("lpt1.out"));
}

std::string question_name(const ::testing::TestParamInfo<const char*>& info) {
    static const char* const questions[] = {"Information", "FigureBox", "Orientation",
                                            "Resolution",  "Output",    "Confirmation"};
    return questions[info.index];
}

INSTANTIATE_TEST_SUITE_P(Questions, EscAtQuestion,
                         ::testing::Values("", " ", "  ", "  1", "  11", "  112"), question_name);

TEST(PrintE2E, OutputThatCannotBeWrittenIsReported) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots));
    ASSERT_EQ(mkdir(dir.file("FIG1.PCL").c_str(), 0755), 0);  // the name is taken by a directory
    const RunResult run = print_run(dir, to_menu_questions + "112 <snap:failed> <snap:menu>7");
    EXPECT_EQ(run.status, 0);
    Snapshot failed, menu;
    ASSERT_TRUE(load_snapshot(dir, "failed", failed));
    EXPECT_TRUE(figure_test::shows(failed, 10, 25, "Can't Open Output File: FIG1.PCL"));
    EXPECT_TRUE(figure_test::shows(failed, 24, 20, "  Press Any Key to Return to the MENU  "));
    EXPECT_EQ(failed.cell_colour(24, 22), 10);
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
    EXPECT_FALSE(dir.exists("FIG1.PCL.~0"));  // no half-written file is left behind
}

struct RefusedFile {
    const char* name;
    std::string bytes;
    int row, column;
    const char* message;
};

class RefusedFigure : public ::testing::TestWithParam<RefusedFile> {};

// Any key shows the list again; Esc then leaves for the main menu.
TEST_P(RefusedFigure, MessageThenTheListAgain) {
    ScratchDir dir;
    dir.write("FIG1.BMP", GetParam().bytes);
    const RunResult run = print_run(dir, "61<Enter><snap:refused> <snap:list>1<Enter><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    Snapshot refused, list, menu;
    ASSERT_TRUE(load_snapshot(dir, "refused", refused));
    EXPECT_TRUE(figure_test::shows(refused, GetParam().row, GetParam().column, GetParam().message));
    EXPECT_EQ(refused.cell_colour(GetParam().row, GetParam().column), 12);
    EXPECT_TRUE(figure_test::shows(refused, 13, 13, "Press Any Key to Continue or Esc to Return to the MENU"));
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)FIG1.BMP"));
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.row_text(4, 35), "MAIN MENU");
}

std::string with_mode(std::string file, int mode) {
    file[9] = static_cast<char>(mode & 0xFF), file[10] = static_cast<char>(mode >> 8);
    return file;
}

const std::string not_a_figure = "Cannot Print This File (Not a TAVIX figure file)";
const std::string unavailable = "Cannot Print This Figure File (requires unavailable graphics mode)";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFigure,
    ::testing::Values(
        RefusedFile{"Text", std::string(400, 'x'), 10, 16, not_a_figure.c_str()},
        RefusedFile{"ShortHeader", figure_file(0x101, {}).substr(0, 176), 10, 16, not_a_figure.c_str()},
        RefusedFile{"ShortImage", figure_file(0x101, {}).substr(0, 100000), 10, 16, not_a_figure.c_str()},
        RefusedFile{"BlockOfAnotherMode", with_mode(figure_file(0x101, {}), 0x103), 10, 16,
                    not_a_figure.c_str()},
        RefusedFile{"ModeNotInTable", with_mode(figure_file(0x101, {}), 0x13), 10, 7, unavailable.c_str()}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(PrintE2E, MissingPaletteFileEnterPrintsWithTheDisplayPalette) {
    ScratchDir dir;
    dir.write("FIG1.BMP", figure_file(0x101, dots, "NONE.PAL"));
    const RunResult run = print_run(dir, "61<Enter> <snap:palette><Enter> 112 <Esc>7");
    EXPECT_EQ(run.status, 0);
    Snapshot palette;
    ASSERT_TRUE(load_snapshot(dir, "palette", palette));
    EXPECT_TRUE(figure_test::shows(palette, 10, 19, "Unable to read palette file: NONE.PAL"));
    EXPECT_TRUE(figure_test::shows(palette, 13, 18, "Press Enter to use Default VGA/SVGA Palette"));
    EXPECT_TRUE(figure_test::shows(palette, 16, 21, "Or Press Any Key to Return to the MENU"));
    EXPECT_EQ(dir.read("FIG1.PCL").size(), 25u + 480 * (6 + 80) + 64);
}

// Without TAVIX_LPT1 the job goes to a parallel printer device, else to the
// spooler: these runs are skipped on a machine that has a parallel printer,
// which would print them.
bool has_parallel_printer() {
    for (const std::string& device : printer::parallel_devices)
        if (access(device.c_str(), F_OK) == 0) return true;
    return false;
}

// The spooler gets the bytes of the PCL file of the same choices, as one raw
// job titled with the figure file's name, which no shell reads.
TEST(PrintE2E, Lpt1WithoutAPrinterDeviceGoesToTheSpooler) {
    if (has_parallel_printer()) GTEST_SKIP() << "a parallel printer is attached";
    ScratchDir dir;
    const std::string name = "'$\"' ;>Q.BMP";
    dir.write(name, figure_file(0x101, dots));
    const std::string path = stand_in_lp(dir, "printf '%s\\n' \"$@\" > '" + dir.file("args") + "'; cat > '" +
                                                  dir.file("job") + "'");
    const std::string print_again = "1<Enter>  ";
    const RunResult run = print_run(dir, to_menu_questions + "212 " + print_again + "211 <snap:list><Esc>7",
                                    {path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    const std::string pcl = dir.read("'$\"' ;>Q.PCL");
    EXPECT_EQ(pcl.size(), 26u + 640 * (6 + 60) + 68);
    EXPECT_EQ(dir.read("job"), pcl);
    EXPECT_EQ(dir.read("args"), "-o\nraw\n-t\n" + name + "\n");
    EXPECT_FALSE(dir.exists("Q.BMP"));
    Snapshot list;
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)" + name));
}

enum class Lpt1Named { nothing, folder, early_closing_fifo };

struct NotPrinted {
    const char* name;
    const char* lp_commands;  // nullptr: no lp anywhere on PATH
    Lpt1Named named;          // what TAVIX_LPT1 names
    const char* reason;       // after "<TAVIX_LPT1>: " when it names something
};

// A printer on a FIFO that reads 16 KB of the job and then goes: it is
// there before the program opens the FIFO, and gone at once after.
class EarlyClosingFifo {
public:
    explicit EarlyClosingFifo(const std::string& path) : path_(path) {
        mkfifo(path.c_str(), 0600);
        const int waiting = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        reader_ = std::thread([path, waiting] {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // returns once the program opens it
            close(waiting);
            std::vector<char> buffer(16384);
            for (size_t got = 0; got < buffer.size();) {
                const ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            close(fd);
        });
    }
    // A reader still waiting (the program never opened the FIFO) is let go.
    ~EarlyClosingFifo() {
        const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        reader_.join();
    }
    EarlyClosingFifo(const EarlyClosingFifo&) = delete;
    EarlyClosingFifo& operator=(const EarlyClosingFifo&) = delete;

private:
    std::string path_;
    std::thread reader_;
};

class Lpt1NotPrinted : public ::testing::TestWithParam<NotPrinted> {};

// The page did not leave: a message screen in the printer screens' colours,
// no bell, then the list as after a print. The page is a 1024 x 768 one,
// larger than a pipe holds, so a spooler that refuses at once cannot end the
// program with a broken pipe.
TEST_P(Lpt1NotPrinted, SaysWhyThenShowsTheList) {
    if (has_parallel_printer()) GTEST_SKIP() << "a parallel printer is attached";
    const NotPrinted& c = GetParam();
    ScratchDir dir;
    dir.write("BIG.BMP", figure_file(0x105, {}));
    std::vector<std::string> env = {c.lp_commands ? stand_in_lp(dir, c.lp_commands) : "PATH=" + dir.path()};
    const std::string named = dir.file("named");
    if (c.named == Lpt1Named::folder) mkdir(named.c_str(), 0755);
    std::unique_ptr<EarlyClosingFifo> printer;
    if (c.named == Lpt1Named::early_closing_fifo) printer = std::make_unique<EarlyClosingFifo>(named);
    if (c.named != Lpt1Named::nothing) env.push_back("TAVIX_LPT1=" + named);
    const RunResult run = print_run(dir, to_menu_questions + "111 <snap:failed> <snap:list><Esc>7", env);
    printer.reset();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    const std::string reason = c.named == Lpt1Named::nothing ? c.reason : named + ": " + c.reason;
    Snapshot failed, list;
    ASSERT_TRUE(load_snapshot(dir, "failed", failed));
    EXPECT_TRUE(figure_test::shows(failed, 10, 23, "The page was not printed on LPT1:"));
    EXPECT_EQ(failed.cell_colour(10, 23), 12);
    const int column = static_cast<int>(80 - reason.size()) / 2;
    EXPECT_TRUE(figure_test::shows(failed, 12, column, reason));
    EXPECT_EQ(failed.row_text(12, 1).size(), static_cast<size_t>(column - 1) + reason.size());
    EXPECT_EQ(failed.cell_colour(12, column), 14);
    EXPECT_TRUE(figure_test::shows(failed, 24, 25, "  Press Any Key to Continue  "));
    EXPECT_EQ(failed.cell_colour(24, 27), 10);
    EXPECT_EQ(failed.text_at(0, 0).substr(0, 6), "╔═");  // the frame
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)BIG.BMP"));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, Lpt1NotPrinted,
    ::testing::Values(
        NotPrinted{"NoDeviceNoSpooler", nullptr, Lpt1Named::nothing,
                   "No parallel printer and no print spooler (lp) found"},
        NotPrinted{"SpoolerRefusesAtOnce", "echo 'lp: Error - out of paper' >&2; exit 1", Lpt1Named::nothing,
                   "lp: Error - out of paper"},
        NotPrinted{"NamedFolder", "exit 0", Lpt1Named::folder, "Is a directory"},
        NotPrinted{"FifoClosedEarly", "exit 0", Lpt1Named::early_closing_fifo, "Broken pipe"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(PrintE2E, NoFigureFiles) {
    ScratchDir dir;
    const RunResult run = print_run(dir, "6<snap:none> <snap:menu>7");
    EXPECT_EQ(run.status, 0);
    Snapshot none;
    ASSERT_TRUE(load_snapshot(dir, "none", none));
    EXPECT_TRUE(figure_test::shows(none, 10, 15, "There are no .BMP files in your current directory."));
    EXPECT_TRUE(figure_test::shows(none, 13, 22, "Press Any Key to Return to the MENU"));
}

}  // namespace
