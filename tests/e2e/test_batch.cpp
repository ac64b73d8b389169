// The batch mode end to end: tavix '&NAME.CMD' in a scratch directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/figure_bytes.h"
#include "engine/figure/figure_state.h"
#include "files/command_file.h"
#include "support/run_tavix.h"

namespace {

namespace fs = std::filesystem;

// The command file name goes in as one argument with its leading &, as a shell passes a quoted
// '&NAME.CMD'.
RunResult run_batch(const ScratchDir& dir, const std::string& name) {
    return run_tavix(dir, "", {"&" + name});
}

// The extension compares case-sensitively, so only upper-case .BMP names count.
bool any_figure_file(const ScratchDir& dir) {
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().extension() == ".BMP") return true;
    return false;
}

TEST(Batch, AnEmptyCommandFileComputesTheWholeMSet) {
    ScratchDir dir;
    dir.write("EMPTY.CMD", "");
    const RunResult run = run_batch(dir, "EMPTY.CMD");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = dir.read("MSET_TMP.BMP");
    // 153783 is a 177-byte header plus image_size 153606, which is 6 bytes of width, height and
    // planes plus 480 rows of 4 planes of 80 bytes.
    ASSERT_EQ(bytes.size(), 153783u);
    const FigureHeader h = header_of(bytes);
    EXPECT_EQ(h.type, 'M');
    EXPECT_EQ(h.mode, 18);
    EXPECT_EQ(h.finished, 1);
    EXPECT_EQ(h.x_center, -0.75);
    EXPECT_EQ(h.height, 2.75);
    EXPECT_EQ(h.maxiter, 100);
    EXPECT_TRUE(every_pixel_painted(bytes, 640, 480));
}

TEST(Batch, ATypeJLineComputesTheJSetForCIsI) {
    ScratchDir dir;
    dir.write("J.CMD", "type J\n");
    // A JSET_TMP.BMP that is already there is kept, and the figure is saved as TMP_0.BMP instead.
    dir.write("JSET_TMP.BMP", "taken");
    const RunResult run = run_batch(dir, "J.CMD");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("JSET_TMP.BMP"), "taken");
    const std::string bytes = dir.read("TMP_0.BMP");
    ASSERT_EQ(bytes.size(), 153783u);
    const FigureHeader h = header_of(bytes);
    EXPECT_EQ(h.type, 'J');
    EXPECT_EQ(h.c_real, 0.0);
    EXPECT_EQ(h.c_imag, 1.0);
    EXPECT_EQ(h.height, 3.0);
    EXPECT_EQ(h.maxiter, 50);
    EXPECT_EQ(h.finished, 1);
}

TEST(Batch, ModeSixSavesA1024x768x256Figure) {
    ScratchDir dir;
    dir.write("BIG.CMD", "maxi 40\nmode 6\nname BIG\n");
    const RunResult run = run_batch(dir, "BIG.CMD");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = dir.read("BIG.BMP");
    // 786615 is 177 header bytes plus 786438, which is 6 bytes plus 1024 × 768 one-byte pixels.
    ASSERT_EQ(bytes.size(), 786615u);
    const FigureHeader h = header_of(bytes);
    EXPECT_EQ(h.mode, 0x105);
    EXPECT_EQ(h.image_size, 786438);
    EXPECT_EQ(h.maxx, 1023);
    EXPECT_EQ(h.maxy, 767);
    const auto* block = reinterpret_cast<const uint8_t*>(bytes.data()) + figure_header_bytes;
    EXPECT_EQ(block[0] | block[1] << 8, 1024);
    EXPECT_EQ(block[2] | block[3] << 8, 768);
    EXPECT_EQ(block[4] | block[5] << 8, 8);
}

TEST(Batch, AMissingCommandFileEndsWithStatusOne) {
    ScratchDir dir;
    const RunResult run = run_batch(dir, "NOPE.CMD");
    EXPECT_EQ(run.status, 1);
    // This failure goes to standard output, while the palette failures below go to standard error
    // with status 255.
    EXPECT_EQ(run.out, "unable to open command file: NOPE.CMD\n");
    EXPECT_FALSE(any_figure_file(dir));
}

TEST(Batch, AnUnusablePaletteLineEndsWith255AndComputesNothing) {
    const struct { const char* line; const char* err; } cases[] = {
        {"pal 3 map NONE.PAL\n", "Could not load color map NONE.PAL\n"},
        {"pal 3 NONE.PAL\n", "pal 3 without map and a palette file name: nothing computed\n"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.write("P.CMD", c.line);
        const RunResult run = run_batch(dir, "P.CMD");
        EXPECT_EQ(run.status, 255) << c.line;
        EXPECT_EQ(run.err, c.err) << c.line;
        EXPECT_FALSE(any_figure_file(dir)) << c.line;
    }
}

TEST(Batch, WithoutAnyDisplayTheRunFailsAndSavesNothing) {
    ScratchDir dir;
    dir.write("M.CMD", "maxi 20\n");
    // With TAVIX_VIDEO=none there is no display, so setting mode 18 (0x12) fails.
    const RunResult run = run_tavix(dir, "", {"&M.CMD"}, {"TAVIX_VIDEO=none"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("unable to set graphics mode 0x12"), std::string::npos) << run.err;
    EXPECT_FALSE(any_figure_file(dir));
}

// A stored figure's command file, run again, gives the same figure back.
TEST(Batch, AFiguresCommandFileComputesTheSameFigureAgain) {
    ScratchDir dir;
    dir.write("RAMP.PAL", "0,0,0\n40,80,120\n200,100,0\n");
    dir.write("A.CMD",
              "type J\nloc 0.125 -0.25 2.5\npoint -0.75 0.125\nthick 0.25\nmaxi 60\n"
              "color 2\npal 3  map RAMP.PAL\nmode 2\nname A\n");
    ASSERT_EQ(run_batch(dir, "A.CMD").status, 0);
    const std::string first = dir.read("A.BMP");
    // 307383 is 177 + 6 + 640 × 480, so mode 2 stores one byte per pixel.
    ASSERT_EQ(first.size(), 307383u);

    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // write_command_file writes into the current directory, so the test steps into the scratch
    // directory and steps back out.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    // figure_header is loaded from the saved bytes first, and state_from_header then copies it
    // into fig.
    header_from_bytes(reinterpret_cast<const uint8_t*>(first.data()), figure_header);
    state_from_header();
    write_command_file("A.BMP");
    ASSERT_EQ(chdir(here), 0);

    std::string command = dir.read("CMD_0.CMD");
    const size_t name_line = command.find("name \n");
    ASSERT_NE(name_line, std::string::npos) << command;
    // The written command file names no output. Replacing its 6-character "name \n" with "name
    // B\n" keeps the second figure from overwriting A.BMP.
    command.replace(name_line, 6, "name B\n");
    dir.write("CMD_0.CMD", command);
    const RunResult run = run_batch(dir, "CMD_0.CMD");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string second = dir.read("B.BMP");
    ASSERT_EQ(second.size(), first.size());
    // The 8 bytes at offset 85 hold the runtime, copied from the first file so that every other
    // byte must match.
    second.replace(85, 8, first.substr(85, 8));  // the runtime differs
    EXPECT_TRUE(second == first) << "header or pixels differ";
}

}  // namespace
