// The real program with names and files that try to break out: control
// characters and UTF-8 in file names, a figure's palette name that carries a
// line feed, a batch run's messages and a full disk, the runtime of a shown
// figure saved after rays, and a burst of bells.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstring>
#include <ostream>
#include <string>

#include "e2e/figure_bytes.h"
#include "stored_figure.h"
#include "support/run_tavix.h"

namespace {

const std::string valid_config = std::string("TAVF\x01\x01") + "0.97";

void write_figure(const ScratchDir& dir, const std::string& name, const FigureHeader& h) {
    dir.write(name, stored_figure::file_bytes(h, 1));
}

Snapshot snap_of(const ScratchDir& dir, const std::string& name) {
    Snapshot snap;
    EXPECT_TRUE(load_snapshot(dir, name, snap)) << name;
    return snap;
}

// ---- Names on the screens ----

struct ShownNameCase {
    const char* label;
    std::string file;   // the figure file's name in the folder
    const char* shown;  // in the list and on the information screen (UTF-8 of the cells)
};

void PrintTo(const ShownNameCase& c, std::ostream* out) { *out << c.label; }

class ShownName : public ::testing::TestWithParam<ShownNameCase> {};

// For viewing (2) and for printing (6): the name stays on its cells in the
// list, the information screen shows it the same way, and the file chosen is
// the one that opens.
TEST_P(ShownName, InTheListAndOnTheInformationScreen) {
    for (const std::string entry : {"2", "6"}) {
        ScratchDir dir;
        dir.write("bmpscrn.cfg", valid_config);
        write_figure(dir, GetParam().file, stored_figure::mset_header());
        const RunResult run = run_tavix(dir, entry + "<snap:list>1<Enter><snap:info><Esc>7");
        ASSERT_EQ(run.status, 0) << entry << run.err;
        EXPECT_EQ(run.bells, 0) << entry;
        const Snapshot list = snap_of(dir, "list");
        EXPECT_EQ(list.row_text(2, 0), std::string("( 1)") + GetParam().shown) << entry;
        EXPECT_EQ(list.row_text(3, 0), "") << entry;
        const std::string file_line = std::string("File: ") + GetParam().shown;
        EXPECT_EQ(snap_of(dir, "info").text_at(2, 8).substr(0, file_line.size()), file_line) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownName,
    ::testing::Values(ShownNameCase{"line_feed", "\npal 3.BMP", "?pal 3.BMP"},
                      ShownNameCase{"bell", "A\aB.BMP", "A?B.BMP"},
                      ShownNameCase{"utf8", "\xC3\xA9.BMP", "\xC3\xA9.BMP"},                    // é
                      ShownNameCase{"umlauts_and_sharp_s", "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\x9F.BMP",
                                    "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\x9F.BMP"},                     // üüüß
                      ShownNameCase{"not_in_the_code_page", "\xE2\x82\xAC.BMP", "?.BMP"},        // €
                      ShownNameCase{"not_utf8", "\xFF\xFE.BMP", "??.BMP"}),
    [](const auto& entry) { return std::string(entry.param.label); });

// Twelve characters as shown fit the list however many bytes they take;
// thirteen do not.
TEST(ShownName, TheListCountsCharactersNotBytes) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    std::string eight, nine;
    for (int i = 0; i < 8; ++i) eight += "\xC3\xA9";
    nine = eight + "\xC3\xA9";
    write_figure(dir, eight + ".BMP", stored_figure::mset_header());
    write_figure(dir, nine + ".BMP", stored_figure::mset_header());
    ASSERT_EQ(run_tavix(dir, "2<snap:list><Esc>7").status, 0);
    const Snapshot list = snap_of(dir, "list");
    EXPECT_EQ(list.row_text(2, 0), "( 1)" + eight + ".BMP");
    EXPECT_EQ(list.row_text(3, 0), "");
}

// ---- Names written into command files ----

// 'c' at the information screen: neither the figure's name nor its palette
// name can add a line to the command file, and running that file reports
// the palette it cannot find, as for any missing palette.
TEST(CommandFileLines, NamesWithControlCharactersStayOnTheirLines) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    FigureHeader h = stored_figure::mset_header();
    h.pal = 3;
    std::memcpy(h.map, "X\nmaxi 9999", 11);
    write_figure(dir, "\npal 3.BMP", h);
    const RunResult run = run_tavix(dir, "21<Enter>c<snap:palette><Enter><F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(snap_of(dir, "palette").row_text(10, 19), "Unable to read palette file: X?maxi 9999");
    const std::string command = dir.read("CMD_0.CMD");
    EXPECT_EQ(command.substr(0, 18), "File: ?pal 3.BMP\n\n");
    EXPECT_NE(command.find("\npal 3  map X?maxi 9999\nname \n"), std::string::npos) << command;
    EXPECT_EQ(command.find("\nmaxi 9999"), std::string::npos) << command;

    const RunResult batch = run_tavix(dir, "", {"&CMD_0.CMD"});
    EXPECT_EQ(batch.status, 255);
    EXPECT_EQ(batch.err, "Could not load color map X?maxi\n");
}

// A palette name with a control character, from a figure file or from a
// command file, is refused like a name with a path; the same file picked
// from the options list opens.
TEST(PaletteNames, ControlCharactersAreRefusedUnlessPickedFromTheList) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    dir.write("A\aB.PAL", "255,0,0\n");
    FigureHeader h = stored_figure::mset_header();
    h.pal = 3;
    std::memcpy(h.map, "A\aB.PAL", 7);
    write_figure(dir, "FIG.BMP", h);
    const RunResult view = run_tavix(dir, "21<Enter><snap:info>x<snap:refused><Esc>7");
    ASSERT_EQ(view.status, 0) << view.err;
    EXPECT_EQ(view.bells, 0);  // the information screen shows the name, it does not ring it
    EXPECT_EQ(snap_of(dir, "info").row_text(13, 8), "Palette: (3) User-Defined Palette File:  A?B.PAL");
    EXPECT_EQ(snap_of(dir, "refused").row_text(10, 19), "Unable to read palette file: A?B.PAL");

    dir.write("P.CMD", "maxi 5\npal 3 map A\aB.PAL\n");
    const RunResult batch = run_tavix(dir, "", {"&P.CMD"});
    EXPECT_EQ(batch.status, 255);
    EXPECT_EQ(batch.err, "Could not load color map A?B.PAL\n");

    const RunResult picked = run_tavix(dir, "531<Enter>4<snap:view>13x77");
    ASSERT_EQ(picked.status, 0) << picked.err;
    EXPECT_EQ(snap_of(dir, "view").row_text(5, 16), "The currently loaded palette file is: A?B.PAL");
}

// ---- What a batch run says ----

struct BatchCase {
    const char* label;
    const char* lines;  // after "maxi 5"
    const char* err;
    int status;
    const char* saved;  // the figure file, or "" for none
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.label; }

class BatchMessages : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchMessages, OneLineOnStandardErrorForWhatTheUserWouldNotLearn) {
    ScratchDir dir;
    dir.write("B.CMD", std::string("maxi 5\n") + GetParam().lines);
    const RunResult run = run_tavix(dir, "", {"&B.CMD"});
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.out, "");
    if (*GetParam().saved)
        EXPECT_EQ(header_of(dir.read(GetParam().saved)).maxiter, 5);
    else
        EXPECT_FALSE(dir.exists("MSET_TMP.BMP"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchMessages,
    ::testing::Values(
        BatchCase{"path_refused", "name ../UP\n", "name refused, not a plain file name: ../UP\n", 0,
                  "MSET_TMP.BMP"},
        BatchCase{"long_name_cut", "name ABCDEFGHIJ\n", "name cut to 8 characters: ABCDEFGH\n", 0,
                  "ABCDEFGH.BMP"},
        BatchCase{"pal_3_without_map", "pal 3\n",
                  "pal 3 without map and a palette file name: nothing computed\n", 255, ""},
        BatchCase{"pal_3_map_missing", "pal 3 map NONE.PAL\n", "Could not load color map NONE.PAL\n", 255, ""},
        BatchCase{"silent_lines", "name \nwhatever 12\nmaxp x\nname EIGHTCHR\n", "", 0, "EIGHTCHR.BMP"}),
    [](const auto& entry) { return std::string(entry.param.label); });

// A small file system of its own on the scratch folder (root only).
class FullDisk {
public:
    explicit FullDisk(const ScratchDir& dir) : path_(dir.path()) {
        mounted_ = ::mount("tavix-test", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount(path_.c_str());
    }
    bool mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
};

// 64 KiB cannot hold a figure of 150 KiB: the failure is reported, with
// status 1, and no part of the figure is left.
TEST(BatchSave, AFullDiskIsReportedAndLeavesNothing) {
    ScratchDir dir;
    FullDisk disk(dir);
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here";
    dir.write("F.CMD", "maxi 5\nname FULL\n");
    const RunResult run = run_tavix(dir, "", {"&F.CMD"}, {"TAVIX_SNAPSHOT_DIR="});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "unable to save figure file: FULL.BMP\n");
    EXPECT_FALSE(dir.exists("FULL.BMP"));
    EXPECT_FALSE(dir.exists("FULL.BMP.~0"));
}

// ---- Runtime and bells ----

// A finished figure shown, rays drawn over it, then saved: nothing was
// computed in this session, so the file keeps the stored runtime.
TEST(StoredRuntime, RaysAddNothingToTheStoredRuntime) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    write_figure(dir, "DONE.BMP", stored_figure::mset_header());  // runtime 12.5 s
    const RunResult run = run_tavix(
        dir, "21<Enter>x<F6><Enter><Enter><Enter><Enter><Enter><Enter><F3>RAYS<Enter>xx<F7><Esc>7");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string saved = dir.read("RAYS.BMP");
    ASSERT_GE(saved.size(), figure_header_bytes);
    EXPECT_EQ(header_of(saved).runtime, 12.5);
}

// Every bell is counted, also those that a window's full bell queue drops.
TEST(Bells, EveryBellIsCounted) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    const RunResult run = run_tavix(dir, std::string(96, 'x') + "7");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 96);
}

}  // namespace
