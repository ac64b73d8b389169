// The real program in working folders where the files it looks for are
// directories or named pipes instead of files: each gets the message of a
// file that cannot be opened, and nothing waits for ever. The command file
// named on the command line is the one file read as given, pipes included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "stored_figure.h"
#include "support/run_tavix.h"

namespace {

const std::string valid_config = std::string("TAVF\x01\x01") + "0.97";

// What stands in the folder under the name the program opens.
enum class Kind { directory, fifo, file };

struct FolderCase {
    const char* label;
    const char* entry;    // the name in the folder
    Kind kind;
    std::string content;  // of the regular file
    const char* keys;
    int row, column;      // where the snapshot "s" shows `text`
    const char* text;
    int status;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.label; }

void make_entry(const ScratchDir& dir, const FolderCase& c) {
    const std::string path = dir.file(c.entry);
    switch (c.kind) {
        case Kind::directory: ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); break;
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Kind::file: dir.write(c.entry, c.content); break;
    }
}

std::string help_file_of_one_page() {
    const std::string page = " plain page\n";
    return std::string("TAVF0.97\x01\x00\x00\x00\x10\x00\x00\x00", 16) + page + '\0';
}

std::string figure_file() {
    return stored_figure::file_bytes(stored_figure::mset_header(), 1);
}

const char* const no_help = "Can't Find Help File: TAVIX.HLP.";
const char* const no_doc = "Can't Find Documentation File.";
const char* const selection = "Select Default Video Mode";
const char* const not_a_figure = "Cannot Display This File (Not a TAVIX figure file)";
const char* const bad_palette = "Unable to read and process palette file.";

class HostileFolder : public ::testing::TestWithParam<FolderCase> {};

// A case that waits on a pipe is killed after the timeout: status -1.
TEST_P(HostileFolder, OpensOnlyRegularFiles) {
    const FolderCase& c = GetParam();
    ScratchDir dir;
    if (std::string(c.entry) != "bmpscrn.cfg") dir.write("bmpscrn.cfg", valid_config);
    make_entry(dir, c);
    // A copy with no data folder beside it: the working folder is the only
    // place that could hold the help and the document.
    const ScratchDir tree;
    const RunResult run = run_tavix(dir, c.keys, {}, {}, 20, copy_program(tree));
    EXPECT_EQ(run.status, c.status) << run.err;
    Snapshot s;
    ASSERT_TRUE(load_snapshot(dir, "s", s));
    EXPECT_EQ(s.text_at(c.row, c.column).substr(0, std::string(c.text).size()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HostileFolder,
    ::testing::Values(
        FolderCase{"help_directory", "TAVIX.HLP", Kind::directory, "", "1<snap:s>x7", 10, 24, no_help, 0},
        FolderCase{"help_fifo", "TAVIX.HLP", Kind::fifo, "", "1<snap:s>x7", 10, 24, no_help, 0},
        FolderCase{"help_file", "TAVIX.HLP", Kind::file, help_file_of_one_page(), "1<snap:s>x7", 2, 1,
                   "plain page", 0},
        FolderCase{"doc_directory", "TAVIX.DOC", Kind::directory, "", "55<snap:s>x7", 10, 25, no_doc, 0},
        FolderCase{"doc_fifo", "TAVIX.DOC", Kind::fifo, "", "55<snap:s>x7", 10, 25, no_doc, 0},
        FolderCase{"doc_file", "TAVIX.DOC", Kind::file, " the document\n", "55<snap:s>x7", 2, 1,
                   "the document", 0},
        FolderCase{"config_directory", "bmpscrn.cfg", Kind::directory, "", "<snap:s>1n7", 2, 27, selection, 0},
        FolderCase{"config_fifo", "bmpscrn.cfg", Kind::fifo, "", "<snap:s>1n7", 2, 27, selection, 0},
        FolderCase{"config_file", "bmpscrn.cfg", Kind::file, valid_config, "<snap:s>7", 4, 35, "MAIN MENU", 0},
        FolderCase{"figure_directory", "X.BMP", Kind::directory, "", "21<Enter><snap:s><Esc>7", 10, 14,
                   not_a_figure, 0},
        FolderCase{"figure_fifo", "X.BMP", Kind::fifo, "", "21<Enter><snap:s><Esc>7", 10, 14, not_a_figure, 0},
        FolderCase{"figure_file", "X.BMP", Kind::file, figure_file(), "21<Enter><snap:s><Esc>7", 2, 8,
                   "File: X.BMP", 0},
        FolderCase{"palette_directory", "X.PAL", Kind::directory, "", "531<Enter><snap:s>x77", 10, 15,
                   bad_palette, 0},
        FolderCase{"palette_fifo", "X.PAL", Kind::fifo, "", "531<Enter><snap:s>x77", 10, 15, bad_palette, 0},
        FolderCase{"palette_file", "X.PAL", Kind::file, "1,2,3\n", "531<Enter><snap:s>77", 2, 35,
                   "OPTIONS MENU", 0}),
    [](const auto& entry) { return std::string(entry.param.label); });

// ---- The command file named on the command line ----

TEST(CommandFileGiven, ADirectoryCannotBeOpened) {
    ScratchDir dir;
    ASSERT_EQ(::mkdir(dir.file("D.CMD").c_str(), 0755), 0);
    const RunResult run = run_tavix(dir, "", {"&D.CMD"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "unable to open command file: D.CMD\n");
    EXPECT_FALSE(dir.exists("MSET_TMP.BMP"));
}

// A file, a FIFO or a process substitution is read as given, both passes:
// the type line comes last, and the lines before it still count.
TEST(CommandFileGiven, FilesAndPipesAreReadAsGiven) {
    const std::string lines = "printf 'maxi 7\\nname PIPED\\ntype J\\n'";
    const std::string tavix = TAVIX_BINARY;
    for (const std::string& script :
         {lines + " > R.CMD && exec " + tavix + " '&R.CMD'", tavix + " \"&\"<(" + lines + ")",
          "mkfifo P.CMD && { " + lines + " > P.CMD & } && exec " + tavix + " '&P.CMD'"}) {
        ScratchDir dir;
        const RunResult run = run_tavix(dir, "", {"-c", script}, {}, 30, "/bin/bash");
        ASSERT_EQ(run.status, 0) << script << "\n" << run.err;
        const std::string bytes = dir.read("PIPED.BMP");
        ASSERT_GE(bytes.size(), figure_header_bytes) << script;
        FigureHeader h{};
        header_from_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), h);
        EXPECT_EQ(h.type, 'J');
        EXPECT_EQ(h.maxiter, 7);
    }
}

}  // namespace
