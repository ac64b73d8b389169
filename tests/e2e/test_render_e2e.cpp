// tavix-render end to end: posters from command files and figure files,
// equal to the program's figures, the same bytes however they were computed,
// and refused input.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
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

// Every tile of a poster of several tiles (more than fit in the memory
// given) is the figure of its window alone.
TEST(Poster, EveryTileIsTheFigureOfItsWindowAlone) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const RunResult run = run_render(dir, {"Q.CMD", "--size", "2100x1600", "--memory", "1", "-o", "q.png"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tavix-render: the poster is computed in 4 tiles: in colouring scheme 2 their edges may show\n");
    const Picture poster = read_picture(dir.file("q.png"));
    ASSERT_EQ(poster.width, 2100);
    ASSERT_EQ(poster.height, 1600);

    host::start_headless(nullptr);
    fig = FigureState{};
    set_mset_defaults();
    fig.maxiter = 60, fig.color = 2, fig.thickness = 0.3, fig.minrecur = 1;
    const PosterPlan plan = plan_poster(2100, 1600, 256, choose_grid(2100, 1600, 1 << 20, 1));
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

// One thread, several, resumed, or assembled from shares: the same bytes
// (in 5 x 1 tiles).
TEST(Poster, TheSameBytesHoweverItIsComputed) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const std::vector<std::string> poster = {"Q.CMD", "--size", "3100x1600", "--memory", "1"};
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
    EXPECT_EQ(tiles_in(dir, "w"), 5u);
    fs::remove(dir.file("w/tile-00000-00001.pb"));
    fs::remove(dir.file("w/tile-00000-00003.pb"));
    render({"--work", "w", "-o", "resumed.png"});
    EXPECT_TRUE(dir.read("resumed.png") == one);

    for (const char* share : {"1/4", "2/4", "3/4", "4/4"}) render({"--work", "parts", "--part", share});
    EXPECT_EQ(tiles_in(dir, "parts"), 5u);
    render({"--work", "parts", "--join", "-o", "joined.png"});
    EXPECT_TRUE(dir.read("joined.png") == one);
    EXPECT_FALSE(leftovers_in(dir.path()));
}

// A deep poster of several tiles, each tile around its own exact centre:
// the same bytes with one thread or two, and a picture, not one colour.
TEST(Poster, DeepTilesAreTheSameBytesWithOneThreadOrTwo) {
    ScratchDir dir;
    dir.write("D.CMD", deep_mset);
    for (const char* threads : {"1", "2"}) {
        const RunResult run = run_render(
            dir, {"D.CMD", "--size", "2100x800", "--memory", "1", "--threads", threads, "-o",
                  std::string(threads) + ".png"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    EXPECT_TRUE(dir.read("1.png") == dir.read("2.png"));
    const Picture poster = read_picture(dir.file("1.png"));
    ASSERT_EQ(poster.width, 2100);
    std::vector<bool> seen(256);
    for (const uint8_t p : poster.pixels) seen[p] = true;
    EXPECT_GT(std::count(seen.begin(), seen.end(), true), 5);
}

// Four shares cut the poster into four tiles, two by two: the second is tile 1.
TEST(Poster, APartRunComputesOnlyItsShare) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const RunResult run = run_render(dir, {"Q.CMD", "--size", "3100x1600", "--work", "w", "--part", "2/4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(dir.exists("w/tile-00000-00001.pb"));
    EXPECT_EQ(tiles_in(dir, "w"), 1u);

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

// Runs a shell script in `dir` with $R naming tavix-render; with own_mounts
// in a mount namespace of its own.
RunResult run_script(const ScratchDir& dir, const std::string& script, bool own_mounts = false) {
    dir.write("script.sh", script);
    const std::vector<std::string> env = {std::string("R=") + TAVIX_RENDER_BINARY};
    if (!own_mounts) return run_tavix(dir, "", {"script.sh"}, env, 120, "/bin/sh");
    return run_tavix(dir, "", {"-m", "--propagation", "private", "/bin/sh", "script.sh"}, env, 120,
                     "/usr/bin/unshare");
}

// Devices as outputs, in a mount namespace with a /dev of its own, so that
// the machine's devices are never at stake: written into, never replaced; a
// full device or disk is one message with the system's reason.
TEST(PosterOutput, DevicesAreWrittenIntoAndAFullDiskIsOneMessage) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "64x48", "-o", "plain.png"}).status, 0);
    const std::string setup =
        "mount -t tmpfs none /dev && mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/full c 1 7 &&\n"
        "ln -s /proc/self/fd/1 /dev/stdout && mkdir small && mount -t tmpfs -o size=4k none small || exit 99\n";
    const RunResult run = run_script(dir, setup +
        "\"$R\" Q.CMD --size 64x48 -o /dev/null; echo \"null $? $(stat -c %F /dev/null)\"\n"
        "\"$R\" Q.CMD --size 64x48 -o /dev/stdout | cat > piped.png; echo \"pipe $?\"\n"
        "\"$R\" Q.CMD --size 64x48 -o /dev/full 2> full.err; echo \"full $? $(stat -c %F /dev/full)\"\n"
        "\"$R\" Q.CMD --size 640x480 -o small/a.png 2> disk.err; echo \"disk $? $(ls -A small)\"\n",
        true);
    if (run.status == 99 || run.err.find("unshare") != std::string::npos)
        GTEST_SKIP() << "no private mount namespace here: " << run.err;
    EXPECT_EQ(run.out, "null 0 character special file\npipe 0\nfull 1 character special file\ndisk 1 \n")
        << run.err;
    EXPECT_TRUE(dir.read("piped.png") == dir.read("plain.png"));
    EXPECT_EQ(dir.read("full.err"), "tavix-render: /dev/full: cannot write the PNG file: No space left on device\n");
    EXPECT_EQ(dir.read("disk.err"), "tavix-render: small/a.png: cannot write the PNG file: No space left on device\n");
}

// A FIFO is written into; a symbolic link is followed, and the picture
// renamed into place beside the file it names, the link kept.
TEST(PosterOutput, AFifoIsWrittenIntoAndALinkFollowed) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "64x48", "-o", "plain.png"}).status, 0);
    fs::create_directory(dir.file("there"));
    dir.write("there/old.png", "old");
    fs::create_symlink("there/old.png", dir.file("link.png"));
    fs::create_symlink("there/new.png", dir.file("dangling.png"));
    const RunResult run = run_script(dir,
        "mkfifo fifo && { cat fifo > from_fifo.png & }\n"
        "\"$R\" Q.CMD --size 64x48 -o fifo; echo \"fifo $? $(stat -c %F fifo)\"; wait\n"
        "\"$R\" Q.CMD --size 64x48 -o link.png; echo \"link $? $(stat -c %F link.png)\"\n"
        "\"$R\" Q.CMD --size 64x48 -o dangling.png; echo \"dangling $? $(stat -c %F dangling.png)\"\n");
    EXPECT_EQ(run.out, "fifo 0 fifo\nlink 0 symbolic link\ndangling 0 symbolic link\n") << run.err;
    const std::string plain = dir.read("plain.png");
    EXPECT_TRUE(dir.read("from_fifo.png") == plain);
    EXPECT_TRUE(dir.read("there/old.png") == plain);
    EXPECT_TRUE(dir.read("there/new.png") == plain);
    EXPECT_FALSE(leftovers_in(dir.path()));
    EXPECT_FALSE(leftovers_in(dir.file("there")));
}

// A temporary PNG that a run killed outright left behind is removed by the
// next run; one that another program's name merely resembles is kept.
TEST(PosterOutput, AKilledRunsTemporaryPictureIsRemovedByTheNext) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    dir.write("q.png.~0", std::string("\x89PNG\r\n\x1a\n", 8) + "cut short");
    dir.write("q.png.~1", "someone else's");
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "64x48", "-o", "q.png"}).status, 0);
    EXPECT_FALSE(dir.exists("q.png.~0"));
    EXPECT_TRUE(dir.exists("q.png.~1"));
}

// A command file through a pipe is read once, as a command file.
TEST(PosterInput, ACommandFileThroughAPipeGivesTheFilesPicture) {
    ScratchDir dir;
    dir.write("Q.CMD", "type J\npoint -0.12 0.75\nmaxi 80\ncolor 2\n");
    ASSERT_EQ(run_render(dir, {"Q.CMD", "--size", "64x48", "-o", "file.png"}).status, 0);
    const RunResult run = run_script(dir,
        "cat Q.CMD | \"$R\" /dev/stdin --size 64x48 -o piped.png; echo \"piped $?\"\n"
        "mkfifo fifo && { cat Q.CMD > fifo & }\n"
        "\"$R\" fifo --size 64x48 -o fifo.png; echo \"fifo $?\"\n");
    EXPECT_EQ(run.out, "piped 0\nfifo 0\n") << run.err;
    EXPECT_TRUE(dir.read("piped.png") == dir.read("file.png"));
    EXPECT_TRUE(dir.read("fifo.png") == dir.read("file.png"));
}

// Ctrl+C to the process group, or a closed terminal, in the middle of a
// tile that takes long: the run ends within two seconds, with status 130,
// and leaves nothing behind.
TEST(Poster, AStopSignalEndsALongTileAtOnceLeavingNothing) {
    for (const int signal : {SIGINT, SIGHUP}) {
        ScratchDir dir;
        fs::create_directory(dir.file("tmp"));
        dir.write("L.CMD", "type M\nloc -0.75 0.05 0.1\nmaxi 2000000000\ncolor 2\n");
        const std::string binary = TAVIX_RENDER_BINARY;
        std::vector<std::string> args = {binary, dir.file("L.CMD"), "--size", "64x48", "-o", dir.file("l.png")};
        std::vector<std::string> env = {"TMPDIR=" + dir.file("tmp")};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, &attributes, argv.data(), envp.data()), 0);
        posix_spawnattr_destroy(&attributes);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        kill(-pid, signal);
        const auto sent = std::chrono::steady_clock::now();
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - sent > std::chrono::seconds(10)) kill(-pid, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2)) << strsignal(signal);
        ASSERT_TRUE(WIFEXITED(status)) << strsignal(signal);
        EXPECT_EQ(WEXITSTATUS(status), 130);
        EXPECT_TRUE(fs::is_empty(dir.file("tmp"))) << strsignal(signal);
        EXPECT_FALSE(dir.exists("l.png"));
        EXPECT_FALSE(leftovers_in(dir.path()));
    }
}

// Two figures started at once on one new work folder: exactly one claims
// it, the other is refused, and no picture holds the other figure's tiles.
TEST(PosterWorkFolder, OfTwoFiguresRacingForANewFolderOneClaimsIt) {
    ScratchDir dir;
    dir.write("A.CMD", quick_mset);
    dir.write("B.CMD", "type J\npoint -0.12 0.75\nmaxi 80\ncolor 2\n");
    ASSERT_EQ(run_render(dir, {"A.CMD", "--size", "64x48", "-o", "a.png"}).status, 0);
    ASSERT_EQ(run_render(dir, {"B.CMD", "--size", "64x48", "-o", "b.png"}).status, 0);
    constexpr int rounds = 100;
    const RunResult run = run_script(dir,
        "for i in $(seq " + std::to_string(rounds) + "); do\n"
        "  \"$R\" A.CMD --size 64x48 --work w$i -o a$i.png 2> a$i.err &\n"
        "  \"$R\" B.CMD --size 64x48 --work w$i -o b$i.png 2> b$i.err; wait\n"
        "done\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string a = dir.read("a.png"), b = dir.read("b.png");
    for (int i = 1; i <= rounds; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_NE(dir.exists("a" + n + ".png"), dir.exists("b" + n + ".png")) << "round " << n;
        const bool a_won = dir.exists("a" + n + ".png");
        EXPECT_TRUE(dir.read((a_won ? "a" : "b") + n + ".png") == (a_won ? a : b)) << "round " << n;
        EXPECT_NE(dir.read((a_won ? "b" : "a") + n + ".err").find("belongs to another figure"), std::string::npos);
    }
}

// The share of neighbouring pixels that differ across each boundary between
// rows (or, with `columns`, between columns): boundary k lies before row k.
std::vector<double> change_rates(const Picture& p, bool columns) {
    const int lines = columns ? p.width : p.height, along = columns ? p.height : p.width;
    std::vector<double> rates(static_cast<size_t>(lines), 0);
    const auto at = [&](int line, int i) {
        return columns ? p.pixels[static_cast<size_t>(i) * p.width + line]
                       : p.pixels[static_cast<size_t>(line) * p.width + i];
    };
    for (int line = 1; line < lines; ++line) {
        int changes = 0;
        for (int i = 0; i < along; ++i) changes += at(line, i) != at(line - 1, i);
        rates[static_cast<size_t>(line)] = static_cast<double>(changes) / along;
    }
    return rates;
}

// A scheme-2 poster the size of several of the old least tiles, where
// tiles filled apart painted different disks along their edges: no row or
// column boundary changes colour far more often than those beside it; and
// the same bytes for one thread or two, and when resumed from its folder.
TEST(Poster, AScheme2PosterThatFitsInMemoryHasNoSeams) {
    ScratchDir dir;
    dir.write("S.CMD", "type M\nloc -0.743643887 0.131825904 0.0001\nmaxi 1000\ncolor 2\nmode 2\n");
    const std::vector<std::string> poster = {"S.CMD", "--size", "2048x1536"};
    const auto render = [&](std::vector<std::string> more) {
        more.insert(more.begin(), poster.begin(), poster.end());
        const RunResult run = run_render(dir, more);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    };
    render({"--threads", "1", "-o", "one.png"});
    const Picture picture = read_picture(dir.file("one.png"));
    for (const bool columns : {false, true}) {
        const std::vector<double> rates = change_rates(picture, columns);
        for (size_t k = 2; k + 1 < rates.size(); ++k) {
            const double beside = std::max(rates[k - 1], rates[k + 1]);
            EXPECT_LE(rates[k], 4 * beside + 0.01) << (columns ? "column " : "row ") << k;
        }
    }
    render({"--threads", "2", "--work", "w", "-o", "two.png"});
    render({"--threads", "2", "--work", "w", "-o", "resumed.png"});
    const std::string one = dir.read("one.png");
    EXPECT_TRUE(dir.read("two.png") == one);
    EXPECT_TRUE(dir.read("resumed.png") == one);
}

// Tiles that are not the poster's own: swapped, a link to a device, a FIFO,
// damaged bytes. A full run names each and computes it again; --join names
// it and makes no picture.
TEST(PosterWorkFolder, TilesThatAreNotThePostersOwnAreNeverUsed) {
    ScratchDir dir;
    dir.write("Q.CMD", quick_mset);
    const std::vector<std::string> poster = {"Q.CMD", "--size", "2100x1600", "--memory", "1"};
    const auto render = [&](const std::vector<std::string>& more) {
        std::vector<std::string> args = poster;
        args.insert(args.end(), more.begin(), more.end());
        return run_render(dir, args);
    };
    ASSERT_EQ(render({"--work", "good", "-o", "good.png"}).status, 0);
    const std::string good = dir.read("good.png");
    const std::string a = "tile-00000-00000.pb", b = "tile-00000-00001.pb", c = "tile-00001-00000.pb";
    const auto flip_byte = [&](const std::string& tile, long at) {
        std::string bytes = dir.read(tile);
        const size_t place = at >= 0 ? static_cast<size_t>(at) : bytes.size() - static_cast<size_t>(-at);
        bytes[place] = static_cast<char>(bytes[place] ^ 0x10);
        dir.write(tile, bytes);
    };
    const struct {
        const char* what;
        std::vector<std::string> named;
        std::function<void(const std::string& w)> spoil;
    } cases[] = {
        {"swapped", {a, b}, [&](const std::string& w) {
             fs::rename(dir.file(w + a), dir.file(w + "t"));
             fs::rename(dir.file(w + b), dir.file(w + a));
             fs::rename(dir.file(w + "t"), dir.file(w + b));
         }},
        {"linked to a device", {c}, [&](const std::string& w) {
             fs::remove(dir.file(w + c));
             fs::create_symlink("/dev/zero", dir.file(w + c));
         }},
        {"a FIFO", {c}, [&](const std::string& w) {
             fs::remove(dir.file(w + c));
             ASSERT_EQ(mkfifo(dir.file(w + c).c_str(), 0666), 0);
         }},
        {"its size", {a}, [&](const std::string& w) { flip_byte(w + a, 26); }},
        {"a byte of its pixels", {b}, [&](const std::string& w) { flip_byte(w + b, 200); }},
        {"its checksum", {c}, [&](const std::string& w) { flip_byte(w + c, -1); }},
        {"cut short", {a}, [&](const std::string& w) { dir.write(w + a, dir.read(w + a).substr(0, 100)); }},
    };
    for (const auto& spoiled : cases) {
        fs::remove_all(dir.file("w"));
        fs::copy(dir.file("good"), dir.file("w"), fs::copy_options::recursive);
        spoiled.spoil("w/");
        const RunResult join = render({"--work", "w", "--join", "-o", "j.png"});
        EXPECT_EQ(join.status, 1) << spoiled.what;
        EXPECT_FALSE(dir.exists("j.png")) << spoiled.what;
        const RunResult full = render({"--work", "w", "-o", "f.png"});
        EXPECT_EQ(full.status, 0) << spoiled.what << full.err;
        EXPECT_TRUE(dir.read("f.png") == good) << spoiled.what;
        for (const std::string& tile : spoiled.named) {
            EXPECT_NE(join.err.find("w: damaged tile " + tile + "\n"), std::string::npos) << spoiled.what << join.err;
            EXPECT_NE(full.err.find("w: damaged tile " + tile + ", computed again\n"), std::string::npos)
                << spoiled.what << full.err;
        }
        fs::remove(dir.file("f.png"));
    }

    // The tiles of another figure, left after its poster.txt was deleted.
    dir.write("R.CMD", "type J\npoint -0.12 0.75\nmaxi 80\ncolor 2\n");
    ASSERT_EQ(run_render(dir, {"R.CMD", "--size", "2100x1600", "--memory", "1", "-o", "r.png"}).status, 0);
    fs::remove(dir.file("good/poster.txt"));
    const RunResult other = run_render(dir, {"R.CMD", "--size", "2100x1600", "--memory", "1", "--work", "good", "-o", "o.png"});
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_TRUE(dir.read("o.png") == dir.read("r.png"));

    // --join never creates a folder.
    const RunResult none = render({"--work", "none", "--join", "-o", "n.png"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("none: no such work folder"), std::string::npos) << none.err;
    EXPECT_FALSE(dir.exists("none"));
}

TEST(Poster, HelpNamesEveryOptionAndDeepFigures) {
    ScratchDir dir;
    const RunResult run = run_render(dir, {"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--size", "-o ", "--threads", "--memory", "--work", "--part", "--join", "--dpi", "--quiet"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_NE(run.out.find("computed by\nperturbation"), std::string::npos) << run.out;
}

}  // namespace
