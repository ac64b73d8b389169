// save_figure: figure files written and read back in every mode, the
// substitute names, the runtime rules, and failures that leave no file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "explore/figure_screen.h"
#include "explore/save.h"
#include "files/figure_fixture.h"
#include "files/in_scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Sorts the names so that two listings of the same directory compare equal whatever order the
// directory iterator gives them in.
std::vector<std::string> names_in(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test runs in a fresh scratch directory, with figure_origin 0 and stored_runtime 0 before
// set_distinct_parameters is called, so every save starts from the same state.
class SaveFigure : public InScratchDir {
protected:
    void SetUp() override {
        InScratchDir::SetUp();
        figure_origin = 0;
        stored_runtime = 0.0;
        set_distinct_parameters();
    }
    // save_figure rewrites the name it is given with the name it used, so the name goes into a
    // writable 24-byte buffer. The results seen here are 1 for the typed name with ".BMP" added, 2
    // for a TMP_n substitute, and -1 when nothing was saved.
    int save(const char* name) {
        std::strcpy(buffer_, name);
        return save_figure(buffer_);
    }
    char buffer_[24] = {};
};

// file_bytes is the exact size of the whole file. For mode 18, 640 x 480 pixels at four bits each
// come to 153600 bytes, which leaves 183 bytes for the header and the block's own bytes. Every
// other size listed is also 183 bytes over its pixel bytes.
struct ModeCase {
    int mode;
    size_t file_bytes;
};

class SaveInEveryMode : public SaveFigure, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SaveInEveryMode, EveryFieldAndEveryPixelComeBack) {
    const int mode = GetParam().mode;
    const std::vector<uint8_t> pixels = paint_pattern(mode);
    default_mode = static_cast<int16_t>(mode);
    set_distinct_parameters();
    const FigureState saved = fig;
    ASSERT_EQ(save("FIG1"), 1);
    EXPECT_STREQ(buffer_, "FIG1.BMP");
    const std::string bytes = slurp_file("FIG1.BMP");
    ASSERT_EQ(bytes.size(), GetParam().file_bytes);

    // Zeroing the figure first means each field compared below must have been read from the file,
    // not left over from before the save.
    std::memset(&fig, 0, sizeof fig);
    FILE* file = std::fopen("FIG1.BMP", "rb");
    ASSERT_EQ(read_figure_header(file), HeaderCheck::ok);
    std::fclose(file);
    EXPECT_TRUE(header_fits_mode(figure_header));
    state_from_header();
    EXPECT_EQ(fig.type, saved.type);
    EXPECT_EQ(fig.mode, mode);
    for (auto field : {&FigureState::x_center, &FigureState::y_center, &FigureState::height,
                       &FigureState::thickness, &FigureState::c_real, &FigureState::c_imag,
                       &FigureState::xmin, &FigureState::xmax, &FigureState::ymin,
                       &FigureState::ymax, &FigureState::dx, &FigureState::dy, &FigureState::runtime})
        EXPECT_EQ(fig.*field, saved.*field);
    for (auto field : {&FigureState::maxiter, &FigureState::maxperiod, &FigureState::minrecur,
                       &FigureState::color, &FigureState::pal, &FigureState::finished,
                       &FigureState::connected, &FigureState::maxx, &FigureState::maxy})
        EXPECT_EQ(fig.*field, saved.*field);
    EXPECT_STREQ(fig.map, saved.map);
    // image_size counts every byte after the header, including the bytes at the start of the image
    // block.
    EXPECT_EQ(fig.image_size, static_cast<int>(bytes.size() - figure_header_bytes));

    // The block is put back on a cleared screen, so matching the painted pattern shows that it
    // holds every pixel.
    set_mode(mode);  // a cleared screen
    const auto* block = reinterpret_cast<const uint8_t*>(bytes.data()) + figure_header_bytes;
    gfx::put_image(0, 0, block, bytes.size() - figure_header_bytes);
    ASSERT_EQ(std::memcmp(gfx::screen.pixels, pixels.data(), pixels.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveInEveryMode,
                         ::testing::Values(ModeCase{18, 153783}, ModeCase{0x101, 307383},
                                           ModeCase{0x102, 240183}, ModeCase{0x103, 480183},
                                           ModeCase{0x104, 393399}, ModeCase{0x105, 786615}),
                         [](const auto& test) { return "mode_" + std::to_string(test.param.mode); });

TEST_F(SaveFigure, SixteenColourRowsAreBitPlanesThreeToZero) {
    set_mode(18);
    gfx::screen.pixels[0] = 9;  // bits 1001: planes 3 and 0
    default_mode = 18;
    ASSERT_EQ(save("PLANES"), 1);
    const std::string bytes = slurp_file("PLANES.BMP");
    // Pixel data starts six bytes into the block. Each plane row of a 640-pixel line is 80 bytes,
    // one bit per pixel, so pixel 0 sets the top bit of a row's first byte.
    const size_t row = figure_header_bytes + 6;
    EXPECT_EQ(static_cast<uint8_t>(bytes[row + 0]), 0x80);    // plane 3
    EXPECT_EQ(static_cast<uint8_t>(bytes[row + 80]), 0x00);   // plane 2
    EXPECT_EQ(static_cast<uint8_t>(bytes[row + 160]), 0x00);  // plane 1
    EXPECT_EQ(static_cast<uint8_t>(bytes[row + 240]), 0x80);  // plane 0
}

// The record's reserved bytes and map (without palette 3) are those of the
// figure file read last; a save writes them as they are.
TEST_F(SaveFigure, ReservedBytesAndAnUnusedMapComeFromTheRecord) {
    set_mode(18);
    default_mode = 18;
    fig.pal = 1;
    std::memcpy(figure_header.map, "READ.PAL\0\0\0\0", 12);
    for (int k = 0; k < 8; ++k) figure_header.reserved1[k] = static_cast<uint8_t>(0xA0 + k);
    for (int k = 0; k < 4; ++k) figure_header.reserved2[k] = static_cast<uint8_t>(0xB0 + k);
    ASSERT_EQ(save("RES"), 1);
    const std::string bytes = slurp_file("RES.BMP");
    EXPECT_EQ(bytes.substr(149, 12), std::string("READ.PAL\0\0\0\0", 12));
    EXPECT_EQ(bytes.substr(161, 8), "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7");
    EXPECT_EQ(bytes.substr(173, 4), "\xB0\xB1\xB2\xB3");
}

// TMP_0 and TMP_1 are taken, so the save falls to TMP_2 and leaves the existing FIG1.BMP as it
// was.
TEST_F(SaveFigure, ATakenNameGoesToTheSmallestFreeTmpName) {
    set_mode(18);
    dir_.write("FIG1.BMP", "keep");
    dir_.write("TMP_0.BMP", "x");
    dir_.write("TMP_1.BMP", "x");
    ASSERT_EQ(save("FIG1"), 2);
    EXPECT_STREQ(buffer_, "TMP_2.BMP");
    EXPECT_EQ(dir_.read("FIG1.BMP"), "keep");
    EXPECT_EQ(dir_.read("TMP_2.BMP").size(), 153783u);

    std::remove("TMP_0.BMP");  // the search starts at 0 every time
    ASSERT_EQ(save("FIG1"), 2);
    EXPECT_STREQ(buffer_, "TMP_0.BMP");
}

// With TMP_0 to TMP_999 all taken there is no name left, and the save must add no file at all.
TEST_F(SaveFigure, NoFreeTmpNameSavesNothing) {
    set_mode(18);
    dir_.write("FIG1.BMP", "keep");
    for (int n = 0; n <= 999; ++n) dir_.write("TMP_" + std::to_string(n) + ".BMP", "x");
    const auto before = names_in(dir_.path());
    EXPECT_EQ(save("FIG1"), -1);
    EXPECT_EQ(names_in(dir_.path()), before);
}

// The first save writes 7.5 and clears both runtimes. Saving "A" again finds A.BMP taken, so the
// save goes to TMP_0.BMP and records 0.
TEST_F(SaveFigure, ASaveRecordsTheRuntimeOnceAndThenZero) {
    set_mode(18);
    default_mode = 18;
    fig.runtime = 7.5;
    stored_runtime = 3.0;  // not added for a new figure
    ASSERT_EQ(save("A"), 1);
    EXPECT_EQ(figure_header.runtime, 7.5);
    EXPECT_EQ(fig.runtime, 0.0);
    EXPECT_EQ(stored_runtime, 0.0);
    ASSERT_EQ(save("A"), 2);
    EXPECT_STREQ(buffer_, "TMP_0.BMP");
    EXPECT_EQ(figure_header.runtime, 0.0);
}

// With figure_origin 1 the header takes the figure's own mode, not default_mode 18, and the
// runtime written is 20 + 100 = 120.
TEST_F(SaveFigure, AContinuedFigureKeepsItsModeAndAddsTheStoredRuntime) {
    set_mode(0x101);
    default_mode = 18;
    fig.mode = 0x101;
    fig.runtime = 20.0;
    stored_runtime = 100.0;
    figure_origin = 1;
    ASSERT_EQ(save("CONT"), 1);
    FILE* file = std::fopen("CONT.BMP", "rb");
    ASSERT_EQ(read_figure_header(file), HeaderCheck::ok);
    std::fclose(file);
    EXPECT_EQ(figure_header.mode, 0x101);
    EXPECT_EQ(figure_header.runtime, 120.0);
    EXPECT_EQ(stored_runtime, 0.0);
    EXPECT_EQ(fig.runtime, 0.0);
}

// A full disk: the file size limit stops the write half-way.
TEST_F(SaveFigure, AWriteThatFailsPartWayIsTroubleAndLeavesNoFile) {
    set_mode(0x105);
    fig.runtime = 5.0;
    // The 100000-byte limit is far below the 786615 bytes that mode 0x105 needs. SIGXFSZ is
    // ignored so that the write returns an error instead of ending the process.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = save("FULL");
    // The old limit and signal handler are put back before any expectation, so later tests write
    // under normal rules.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, -1);
    EXPECT_TRUE(names_in(dir_.path()).empty()) << "no file and no temporary file left";
    EXPECT_EQ(fig.runtime, 5.0) << "nothing saved, so the runtime stays";
}

// The working directory is removed while the process is still in it, so the save cannot create its
// file. The last line moves back into the scratch directory so that teardown can run.
TEST_F(SaveFigure, AVanishedDirectoryIsTrouble) {
    set_mode(18);
    fs::create_directory("gone");
    ASSERT_EQ(chdir("gone"), 0);
    fs::remove(fs::path(dir_.path()) / "gone");
    EXPECT_EQ(save("LOST"), -1);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
}

}  // namespace
