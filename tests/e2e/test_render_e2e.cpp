// tavix-render end to end: posters from command files and figure files,
// equal to the program's figures, the same bytes however they were computed,
// and refused input.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/figure/figure_state.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "poster/poster_plan.h"
#include "support/run_tavix.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

RunResult run_render(const ScratchDir& dir, const std::vector<std::string>& args) {
    return run_tavix(dir, "", args, {}, 120, TAVIX_RENDER_BINARY);
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels, palette;
};

Picture read_picture(const std::string& path) {
    Picture p;
    EXPECT_TRUE(read_indexed_png(path, p.width, p.height, p.pixels, p.palette)) << path;
    return p;
}

// A quick MSet: the whole set at few iterations, scheme 2 for many colours.
constexpr const char* quick_mset = "type M\nmaxi 60\ncolor 2\nmode 2\n";

// Deep figures, whose centres doubles cannot hold: next to the Misiurewicz
// point i, and the JSet of c = i next to its critical point.
constexpr const char* deep_mset =
    "type M\nloc 0.0000000000000000000000000000000123 1.0000000000000000000000000000000456 1e-30\n"
    "maxi 300\ncolor 3\n";
constexpr const char* deep_jset =
    "type J\npoint 0 1\nloc 0.000000000000000000000123 -0.000000000000000000000456 1e-20\n"
    "maxi 300\ncolor 2\n";

// Batch figure, exported, against a poster of the screen's size.
struct ScreenCase {
    const char* name;
    std::string command_file;
};

class PosterOfAScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PosterOfAScreen, EqualsTheBatchFigureExported) {
    ScratchDir dir;
    fs::copy_file(std::string(TAVIX_SOURCE_DIR) + "/data/FIRE.PAL", dir.file("FIRE.PAL"),
                  fs::copy_options::overwrite_existing);
    dir.write("F.CMD", GetParam().command_file + "name F\n");
    ASSERT_EQ(run_tavix(dir, "", {"&F.CMD"}).status, 0);
    ASSERT_EQ(run_tavix(dir, "", {"F.BMP", "batch.png"}, {}, 120, TAVIX_EXPORT_BINARY).status, 0);
    const RunResult run = run_render(dir, {"F.CMD", "--size", "640x480", "-o", "poster.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");  // no progress bar when stderr is not a terminal
    const Picture batch = read_picture(dir.file("batch.png"));
    const Picture poster = read_picture(dir.file("poster.png"));
    EXPECT_EQ(poster.width, 640);
    EXPECT_EQ(poster.height, 480);
    EXPECT_EQ(poster.palette, batch.palette);
    EXPECT_TRUE(poster.pixels == batch.pixels);

    // The figure file gives the same poster.
    ASSERT_EQ(run_render(dir, {"F.BMP", "--size", "640x480", "-o", "from_figure.png"}).status, 0);
    EXPECT_EQ(dir.read("from_figure.png"), dir.read("poster.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PosterOfAScreen,
    ::testing::Values(ScreenCase{"MSet16", "type M\nmaxi 126\nminr 2\nthick 0.25\ncolor 2\n"},
                      ScreenCase{"MSetPeriods256", "type M\nloc -0.1 0.8 0.5\ncolor 6\nmode 2\n"},
                      ScreenCase{"MSetPaletteFile", "type M\nmaxi 80\ncolor 3\nmode 2\npal 3 map FIRE.PAL\n"},
                      ScreenCase{"JSet", "type J\npoint -0.12 0.75\nmaxi 80\ncolor 2\n"},
                      ScreenCase{"DeepMSet", deep_mset}, ScreenCase{"DeepJSet", deep_jset}),
    [](const ::testing::TestParamInfo<ScreenCase>& c) { return std::string(c.param.name); });

// Every tile of a poster of several tiles is the figure of its window alone.
TEST(Poster, EveryTileIsTheFigureOfItsWindowAlone) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "2100x1600", "-o", "q.png"}).status, 0);
    const Picture poster = read_picture(dir.file("q.png"));
    ASSERT_EQ(poster.width, 2100);
    ASSERT_EQ(poster.height, 1600);

    host::start_headless(nullptr);
    fig = FigureState{};
    set_mset_defaults();
    fig.maxiter = 60, fig.color = 2, fig.thickness = 0.3, fig.minrecur = 1;
    const PosterPlan plan = plan_poster(2100, 1600, 256);
    ASSERT_EQ(plan.tile_count(), 4);
    for (int k = 0; k < plan.tile_count(); ++k) {
        compute_tile(plan, k);
        const TileRect t = plan.tile(k);
        for (int y = 0; y < t.height_px; ++y)
            for (int x = 0; x < t.width_px; ++x)
                ASSERT_EQ(poster.pixels[static_cast<size_t>(t.first_row + y) * 2100 + t.first_col + x],
                          gfx::screen.pixels[static_cast<size_t>(y) * t.width_px + x])
                    << "tile " << k << " at " << x << "," << y;
    }
}

size_t tiles_in(const ScratchDir& dir, const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir.file(folder)))
        if (entry.path().extension() == ".pb") ++n;
    return n;
}

bool leftovers_in(const std::string& path) {
    for (const auto& entry : fs::directory_iterator(path))
        if (entry.path().filename().string().find(".~") != std::string::npos) return true;
    return false;
}

// One thread, several, resumed, or assembled from shares: the same bytes.
TEST(Poster, TheSameBytesHoweverItIsComputed) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const std::vector<std::string> poster = {"Q.CMD", "--size", "3100x1600"};
    auto render = [&](std::vector<std::string> more) {
        std::vector<std::string> args = poster;
        args.insert(args.end(), more.begin(), more.end());
        const RunResult run = run_render(dir, args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run;
    };
    render({"--threads", "1", "-o", "one.png"});
    const std::string one = dir.read("one.png");
    ASSERT_FALSE(one.empty());

    render({"--threads", "3", "-o", "three.png"});
    EXPECT_TRUE(dir.read("three.png") == one);

    render({"--work", "w", "-o", "first.png"});
    EXPECT_EQ(tiles_in(dir, "w"), 6u);
    fs::remove(dir.file("w/tile-00000-00001.pb"));
    fs::remove(dir.file("w/tile-00001-00002.pb"));
    render({"--work", "w", "-o", "resumed.png"});
    EXPECT_TRUE(dir.read("resumed.png") == one);

    for (const char* share : {"1/4", "2/4", "3/4", "4/4"}) render({"--work", "parts", "--part", share});
    EXPECT_EQ(tiles_in(dir, "parts"), 6u);
    render({"--work", "parts", "--join", "-o", "joined.png"});
    EXPECT_TRUE(dir.read("joined.png") == one);
    EXPECT_FALSE(leftovers_in(dir.path()));
}

// A deep poster of several tiles, each tile around its own exact centre:
// the same bytes with one worker or several, and a picture, not one colour.
TEST(Poster, DeepTilesAreTheSameBytesWithOneWorkerOrSeveral) {
    ScratchDir dir;
    dir.write("D.CMD", deep_mset);
    for (const char* threads : {"1", "2"}) {
        const RunResult run = run_render(
            dir, {"D.CMD", "--size", "2100x800", "--threads", threads, "-o", std::string(threads) + ".png"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_TRUE(dir.read("1.png") == dir.read("2.png"));
    const Picture poster = read_picture(dir.file("1.png"));
    ASSERT_EQ(poster.width, 2100);
    std::vector<bool> seen(256);
    for (const uint8_t p : poster.pixels) seen[p] = true;
    EXPECT_GT(std::count(seen.begin(), seen.end(), true), 5);
}

TEST(Poster, APartRunComputesOnlyItsShare) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const RunResult run = run_render(dir, {"Q.CMD", "--size", "3100x1600", "--work", "w", "--part", "2/4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(dir.exists("w/tile-00000-00001.pb"));  // tiles 1 and 5
    EXPECT_TRUE(dir.exists("w/tile-00001-00002.pb"));
    EXPECT_EQ(tiles_in(dir, "w"), 2u);

    const RunResult join = run_render(dir, {"Q.CMD", "--size", "3100x1600", "--work", "w", "--join", "-o", "j.png"});
    EXPECT_EQ(join.status, 1);
    EXPECT_NE(join.err.find("missing tile tile-00000-00000.pb"), std::string::npos) << join.err;
    EXPECT_EQ(join.err.find("tile-00000-00001.pb"), std::string::npos) << join.err;
    EXPECT_FALSE(dir.exists("j.png"));
}

// Ctrl+C stops cleanly: only whole tiles stay, no PNG, and the run resumes.
TEST(Poster, CtrlCLeavesOnlyWholeTilesAndTheRunResumes) {
    ScratchDir dir;
    dir.write("D.CMD", "type M\nloc -0.743643887 0.131825904 0.001\nmaxi 500\ncolor 2\nmode 2\n");
    const std::string binary = TAVIX_RENDER_BINARY;
    std::vector<std::string> args = {binary, dir.file("D.CMD"), "--size", "2100x1600", "--work",
                                     dir.file("w"), "-o", dir.file("d.png"), "--threads", "2"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 130) {  // stopped before the end: no picture
        EXPECT_FALSE(dir.exists("d.png"));
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_FALSE(leftovers_in(dir.path()));
    EXPECT_FALSE(leftovers_in(dir.file("w")));

    const RunResult resumed = run_render(dir, {"D.CMD", "--size", "2100x1600", "--work", "w", "-o", "d.png"});
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    const RunResult straight = run_render(dir, {"D.CMD", "--size", "2100x1600", "-o", "s.png", "--quiet"});
    ASSERT_EQ(straight.status, 0) << straight.err;
    EXPECT_TRUE(dir.read("d.png") == dir.read("s.png"));
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;  // in stderr, or in stdout for batch mode's own message
};

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithAMessageAndNoPicture) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    dir.write("P.CMD", "type M\npal 3 map NONE.PAL\n");
    const RunResult run = run_render(dir, GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE((run.err + run.out).find(GetParam().message), std::string::npos) << run.err << run.out;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
    EXPECT_FALSE(leftovers_in(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadCase{"ZeroSize", {"Q.CMD", "--size", "0x480", "-o", "a.png"}, 2, "bad size '0x480'"},
        BadCase{"NegativeSize", {"Q.CMD", "--size", "-640x480", "-o", "a.png"}, 2, "bad size"},
        BadCase{"WordSize", {"Q.CMD", "--size", "widexhigh", "-o", "a.png"}, 2, "bad size"},
        BadCase{"HalfSize", {"Q.CMD", "--size", "640", "-o", "a.png"}, 2, "bad size"},
        BadCase{"TooLarge", {"Q.CMD", "--size", "65536x480", "-o", "a.png"}, 2, "bad size"},
        BadCase{"NoSize", {"Q.CMD", "-o", "a.png"}, 2, "no --size"},
        BadCase{"NoOutput", {"Q.CMD", "--size", "640x480"}, 2, "-o OUT.png"},
        BadCase{"PartWithoutWork", {"Q.CMD", "--size", "640x480", "--part", "1/2"}, 2, "need --work"},
        BadCase{"BadShare", {"Q.CMD", "--size", "640x480", "--work", "w", "--part", "3/2"}, 2, "bad share"},
        BadCase{"MissingCommandFile", {"NONE.CMD", "--size", "640x480", "-o", "a.png"}, 1,
                "unable to open command file: NONE.CMD"},
        BadCase{"UnusablePaletteLine", {"P.CMD", "--size", "640x480", "-o", "a.png"}, 255, ""},
        BadCase{"UnwritableOutput", {"Q.CMD", "--size", "640x480", "-o", "no/such/a.png"}, 1,
                "no/such/a.png: cannot write the PNG file"}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

TEST(BadInput, AWorkFolderOfAnotherFigureOrSizeIsRefused) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    dir.write("R.CMD", "type M\nmaxi 61\ncolor 2\nmode 2\n");
    dir.write("D.CMD", deep_mset);
    std::string nearby = deep_mset;  // the same nearest doubles, another exact centre
    nearby.replace(nearby.find("0456"), 4, "0457");
    dir.write("E.CMD", nearby);
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "700x500", "--work", "w", "--part", "1/1"}).status, 0);
    ASSERT_EQ(run_render(dir, {"D.CMD", "--size", "64x48", "--work", "d", "--part", "1/1"}).status, 0);
    const std::string tile = dir.read("w/tile-00000-00000.pb");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"Q.CMD", "--size", "701x500", "--work", "w", "-o", "a.png"},
             {"R.CMD", "--size", "700x500", "--work", "w", "-o", "a.png"},
             {"E.CMD", "--size", "64x48", "--work", "d", "-o", "a.png"}}) {
        const RunResult run = run_render(dir, args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("belongs to another figure or size"), std::string::npos) << run.err;
        EXPECT_FALSE(dir.exists("a.png"));
    }
    EXPECT_EQ(dir.read("w/tile-00000-00000.pb"), tile);
}

TEST(Poster, DpiIsRecordedInDotsPerMetre) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "64x48", "--dpi", "300", "-o", "q.png"}).status, 0);
    // 300 dpi = 11811 dots per metre (0x2E23) both ways, unit 1 (metre).
    const std::string phys("pHYs\0\0\x2E\x23\0\0\x2E\x23\x01", 13);
    EXPECT_NE(dir.read("q.png").find(phys), std::string::npos);
}

TEST(Poster, HelpNamesEveryOptionAndDeepFigures) {
    ScratchDir dir;
    const RunResult run = run_render(dir, {"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--size", "-o ", "--threads", "--work", "--part", "--join", "--dpi", "--quiet"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_NE(run.out.find("computed by\nperturbation"), std::string::npos) << run.out;
}

}  // namespace
