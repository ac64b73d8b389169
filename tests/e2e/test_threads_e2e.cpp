// Computing on several threads changes how fast a figure is made, never
// what: the figure file of every kind of figure is byte for byte the one a
// single thread makes (apart from the runtime), also when the computation
// was stopped and finished later. Bad TAVIX_THREADS values are reported and
// replaced by the default.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/figure_bytes.h"
#include "support/run_tavix.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The figure file a batch run of `command_file` leaves with `threads`
// (empty: the default, with helpers that join after a few milliseconds).
std::string figure_with_threads(const std::string& command_file, const std::string& threads) {
    ScratchDir dir;
    dir.write("FIG.CMD", command_file + "name FIG\n");
    std::vector<std::string> env;
    if (!threads.empty()) env.push_back("TAVIX_THREADS=" + threads);
    const RunResult run = run_tavix(dir, "", {"&FIG.CMD"}, env);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return dir.read("FIG.BMP");
}

// The file with its runtime field set to 0.
std::string without_runtime(const std::string& file_bytes) {
    if (file_bytes.size() < figure_header_bytes) return file_bytes;
    FigureHeader header = header_of(file_bytes);
    header.runtime = 0.0;
    uint8_t bytes[figure_header_bytes];
    header_to_bytes(header, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), figure_header_bytes) +
           file_bytes.substr(figure_header_bytes);
}

struct FigureCase {
    const char* what;
    const char* command_file;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.what; }

class SamePicture : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SamePicture, WhateverTheNumberOfThreads) {
    const std::string alone = figure_with_threads(GetParam().command_file, "1");
    const FigureHeader header = header_of(alone);
    ASSERT_EQ(header.finished, 1);
    ASSERT_EQ(header.maxx, 639);
    ASSERT_TRUE(every_pixel_painted(alone, header.maxx + 1, header.maxy + 1));
    for (const char* threads : {"2", "7"})
        EXPECT_TRUE(without_runtime(figure_with_threads(GetParam().command_file, threads)) ==
                    without_runtime(alone))
            << threads << " threads";
}

// All in 640 x 480: mode 1 has 16 colours, mode 2 has 256.
INSTANTIATE_TEST_SUITE_P(
    Figures, SamePicture,
    ::testing::Values(
        FigureCase{"default MSet", "type M\nthick 0.25\nmaxi 126\nminr 2\ncol 2\nmode 1\n"},
        FigureCase{"default JSet", "type J\nmode 1\n"},
        FigureCase{"deep MSet", "type M\nloc -0.743643887 0.131825904 0.0001\nmaxi 1000\nmode 2\n"},
        FigureCase{"disconnected JSet", "type J\npoint -0.8 0.2\nmaxi 200\ncol 2\nmode 2\n"},
        FigureCase{"MSet scheme 1", "type M\nmaxi 60\ncol 1\nmode 1\n"},
        FigureCase{"MSet scheme 2, 256 colours", "type M\nmaxi 60\ncol 2\nmode 2\n"},
        FigureCase{"MSet scheme 3", "type M\nmaxi 60\ncol 3\nmode 2\n"},
        FigureCase{"MSet scheme 4", "type M\nmaxi 60\ncol 4\nmode 1\n"},
        FigureCase{"MSet scheme 5 (no mirror)", "type M\nmaxi 60\ncol 5\nmode 1\n"},
        FigureCase{"MSet scheme 6", "type M\nmaxi 60\nmaxp 20\ncol 6\nmode 2\n"},
        FigureCase{"JSet scheme 1", "type J\npoint -0.12 0.75\nmaxi 80\ncol 1\nmode 1\n"},
        FigureCase{"JSet scheme 3", "type J\npoint -0.12 0.75\nmaxi 80\ncol 3\nmode 2\n"},
        FigureCase{"JSet scheme 4", "type J\npoint -0.12 0.75\nmaxi 80\ncol 4\nmode 2\n"},
        FigureCase{"JSet scheme 5", "type J\npoint -0.12 0.75\nmaxi 80\ncol 5\nmode 1\n"},
        FigureCase{"MSet axis in the lower half", "type M\nloc -0.75 0.5 2.75\nmaxi 60\ncol 2\nmode 1\n"},
        FigureCase{"MSet touching the axis only", "type M\nloc -0.75 0.6875 1.375\nmaxi 60\ncol 2\nmode 1\n"},
        FigureCase{"JSet centre right and below", "type J\nloc -0.5 0.4 3\ncol 2\nmode 1\n"},
        FigureCase{"JSet centre left and below", "type J\nloc 0.5 0.4 3\ncol 2\nmode 1\n"},
        FigureCase{"JSet centre right and above", "type J\nloc -0.5 -0.4 3\ncol 2\nmode 1\n"},
        FigureCase{"MSet perturbed at 1e-20", "type M\nloc 0 1 1e-20\nmaxi 1000\ncol 2\nmode 1\n"},
        FigureCase{"JSet perturbed at 1e-18", "type J\npoint 0 1\nloc 0 0 1e-18\nmaxi 500\ncol 2\nmode 1\n"}));

// At 1024 x 768 in 256 colours: the deep figure, whose first fill holds the
// scan in the top rows while it runs over much of the screen and the helpers
// run far ahead of the scan, and the default MSet with its large disks.
class SamePictureAt1024x768 : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SamePictureAt1024x768, WhateverTheNumberOfThreads) {
    const std::string alone = figure_with_threads(GetParam().command_file, "1");
    ASSERT_EQ(header_of(alone).maxx, 1023);
    ASSERT_EQ(header_of(alone).finished, 1);
    for (const char* threads : {"2", "7", ""})
        EXPECT_TRUE(without_runtime(figure_with_threads(GetParam().command_file, threads)) ==
                    without_runtime(alone))
            << "TAVIX_THREADS=" << threads;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SamePictureAt1024x768,
    ::testing::Values(
        FigureCase{"deep MSet", "type M\nloc -0.743643887 0.131825904 0.0001\nmaxi 1000\ncol 2\nmode 6\n"},
        FigureCase{"default MSet", "type M\nthick 0.25\nmaxi 126\nminr 2\ncol 2\nmode 6\n"}));

// Stopped with Enter after a few rows on two threads, saved, and finished
// from the viewer on seven: the figure a single thread computes at once.
TEST(SamePictureStoppedAndFinished, EqualsTheUninterruptedSingleThreadedOne) {
    ScratchDir whole_dir;
    write_config(whole_dir);
    const RunResult whole = run_tavix(whole_dir, and_leave(mset_defaults() + "x<F3>WHOLE<Enter>xx"), {},
                                      {"TAVIX_THREADS=1"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    const FigureFile expected = read_figure(whole_dir, "WHOLE.BMP");
    ASSERT_TRUE(expected.ok);

    for (int rows_before_stop : {1, 40, 200}) {  // of the 241 rows the scan goes through
        SCOPED_TRACE(rows_before_stop);
        ScratchDir dir;
        write_config(dir);
        const std::string stop = repeat("<hit:a>", rows_before_stop - 1) + "<hit:Enter>";
        const RunResult part = run_tavix(dir, and_leave(mset_defaults() + stop + "x<F3>PART<Enter>xx"), {},
                                         {"TAVIX_THREADS=2"});
        ASSERT_EQ(part.status, 0) << part.err;
        ASSERT_EQ(read_figure(dir, "PART.BMP").header.finished, 0);
        const RunResult finish =
            run_tavix(dir, "21<Enter>Y<snap:timed>x<F3>FIN<Enter>xx<F7><Esc>7", {}, {"TAVIX_THREADS=7"});
        ASSERT_EQ(finish.status, 0) << finish.err;
        const FigureFile finished = read_figure(dir, "FIN.BMP");
        ASSERT_TRUE(finished.ok);
        EXPECT_EQ(finished.header.finished, 1);
        EXPECT_TRUE(finished.pixels == expected.pixels);
    }
}

struct BadSetting {
    const char* value;
};

void PrintTo(const BadSetting& c, std::ostream* os) { *os << '\'' << c.value << '\''; }

class BadThreadSetting : public ::testing::TestWithParam<BadSetting> {};

// Reported on one line, and the figure is computed as ever.
TEST_P(BadThreadSetting, IsReportedAndTheDefaultUsed) {
    ScratchDir dir;
    dir.write("FIG.CMD", "type J\nname FIG\n");
    const RunResult run =
        run_tavix(dir, "", {"&FIG.CMD"}, {std::string("TAVIX_THREADS=") + GetParam().value});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.rfind("tavix: TAVIX_THREADS must be a whole number from 1 to 64, not '", 0), 0u)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(header_of(dir.read("FIG.BMP")).finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Values, BadThreadSetting,
                         ::testing::Values(BadSetting{"0"}, BadSetting{"-3"}, BadSetting{"two"},
                                           BadSetting{"4x"}, BadSetting{""},
                                           BadSetting{"99999999999999999999"}, BadSetting{"65"}));

}  // namespace
