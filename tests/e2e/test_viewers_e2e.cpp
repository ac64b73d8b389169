// The help viewer (main-menu entry 1) and the document viewer (options
// entry 5) in the real program, and where they find their files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_tavix.h"

namespace {

const std::string valid_config = std::string("TAVF\x01\x01") + "0.97";

// Each run here starts from a folder holding this configuration as bmpscrn.cfg, so the program
// reaches the main menu instead of stopping over a missing or unreadable configuration.
RunResult run_menu(ScratchDir& dir, const std::string& keys) {
    dir.write("bmpscrn.cfg", valid_config);
    return run_tavix(dir, keys);
}

// Lowest byte first, four bytes always, so 0x0102 gives the bytes 0x02, 0x01, 0, 0 whatever the
// host's byte order.
std::string le32(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Builds a help file: the eight signature bytes, the page count, a table of absolute offsets and
// then each page's text ending in a zero byte.
std::string help_file(const std::vector<std::string>& pages) {
    std::string table, texts;
    // The first text starts after 8 signature bytes, 4 count bytes and 4 bytes per table entry;
    // with two pages that is 12 + 8 = 20.
    const uint32_t start = static_cast<uint32_t>(12 + 4 * pages.size());
    for (const std::string& page : pages) {
        // Each offset counts from the start of the file; for the pages ".Zoom\n body of one\n" (19
        // characters plus the zero) and the next one, the table holds 20 and 40.
        table += le32(start + static_cast<uint32_t>(texts.size()));
        texts += page + '\0';
    }
    return "TAVF0.97" + le32(static_cast<uint32_t>(pages.size())) + table + texts;
}

// A missing snapshot fails the test with its name but still returns an empty Snapshot, so the
// checks after it go on and fail on their own.
Snapshot snap_of(const ScratchDir& dir, const std::string& name) {
    Snapshot snap;
    EXPECT_TRUE(load_snapshot(dir, name, snap)) << name;
    return snap;
}

// The prompt row's text from `column`, up to where the frame takes over.
std::string prompt_at(const Snapshot& snap, int column, size_t length) {
    // Row 24 holds the prompt; cutting the text to the prompt's length drops the frame characters
    // that follow it on the same row.
    return snap.text_at(24, column).substr(0, length);
}

const std::string help_prompt = "  Use PageUp for last screen, any key for next  ";
const std::string menu_prompt = "  Press Any Key to Return to the MENU  ";

TEST(HelpViewer, EmptyHelpFileReturnsAtOnce) {
    ScratchDir dir;
    dir.write("TAVIX.HLP", help_file({}));
    // With no pages the viewer never waits for a key, so a snapshot taken right after 1 already
    // shows the main menu.
    const RunResult run = run_menu(dir, "1<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

TEST(HelpViewer, TitledAndPlainPages) {
    ScratchDir dir;
    dir.write("TAVIX.HLP", help_file({".Zoom\n body of one\n", " plain page\n second line\n"}));
    // x moves from the titled page to the plain one, and Esc leaves from there without paging on.
    const RunResult run = run_menu(dir, "1<snap:titled>x<snap:plain><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot titled = snap_of(dir, "titled");
    EXPECT_EQ(titled.row_text(2, 8), "Zoom");
    EXPECT_EQ(titled.cell_colour(2, 8), 12);
    EXPECT_EQ(titled.row_text(2, 7), " Zoom");  // no full stop
    EXPECT_EQ(titled.row_text(3, 1), "");
    EXPECT_EQ(titled.row_text(4, 1), "body of one");
    EXPECT_EQ(prompt_at(titled, 16, help_prompt.size()), help_prompt);
    EXPECT_EQ(titled.cell_colour(24, 18), 10);
    EXPECT_EQ(titled.cell_colour(0, 0), 12);  // the frame over the page
    const Snapshot plain = snap_of(dir, "plain");
    EXPECT_EQ(plain.row_text(2, 1), "plain page");
    EXPECT_EQ(plain.row_text(3, 1), "second line");
    EXPECT_EQ(plain.row_text(4, 1), "");
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

TEST(HelpViewer, PageUpGoesBackAndBeepsOnTheFirstPage) {
    ScratchDir dir;
    dir.write("TAVIX.HLP", help_file({" page 0\n", " page 1\n", " page 2\n", " page 3\n"}));
    // Up and PageUp, and the letters that share their codes, go back two
    // pages before the next one; a page number below 0 beeps and gives page 0
    // (so going back from page 1 beeps as well as from page 0).
    const RunResult run = run_menu(
        dir, "1xx<Right><snap:p3><PgUp><snap:p2><Up>I<snap:p0>H<snap:again><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(snap_of(dir, "p3").row_text(2, 1), "page 3");
    EXPECT_EQ(snap_of(dir, "p2").row_text(2, 1), "page 2");
    EXPECT_EQ(snap_of(dir, "p0").row_text(2, 1), "page 0");
    EXPECT_EQ(snap_of(dir, "again").row_text(2, 1), "page 0");
    EXPECT_EQ(run.bells, 2);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

TEST(HelpViewer, AnyKeyAfterTheLastPageReturns) {
    ScratchDir dir;
    dir.write("TAVIX.HLP", help_file({" only page\n"}));
    // A single page means the x pressed on it goes past the last page and back to the menu.
    const RunResult run = run_menu(dir, "1x<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

// A copy outside the build tree with no data folder beside it: no place
// has the help or the document.
RunResult run_without_data_files(ScratchDir& dir, const std::string& keys) {
    // The program copy lives in its own scratch folder, away from any data folder; that folder
    // lasts until run_tavix has returned.
    ScratchDir tree;
    dir.write("bmpscrn.cfg", valid_config);
    return run_tavix(dir, keys, {}, {}, 120, copy_program(tree));
}

TEST(HelpViewer, MissingHelpFile) {
    ScratchDir dir;
    // The x dismisses the message and brings back the main menu.
    const RunResult run = run_without_data_files(dir, "1<snap:missing>x<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot missing = snap_of(dir, "missing");
    EXPECT_EQ(missing.row_text(10, 24), "Can't Find Help File: TAVIX.HLP.");
    EXPECT_EQ(missing.cell_colour(10, 24), 14);
    EXPECT_EQ(prompt_at(missing, 21, menu_prompt.size()), menu_prompt);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

TEST(HelpViewer, WrongSignatureEndsTheProgram) {
    ScratchDir dir;
    std::string bytes = help_file({" page\n"});
    // Only the signature changes; the count, the table and the texts stay valid, so the refusal
    // can come only from the signature.
    bytes[5] = '1';  // "TAVF0.17"
    dir.write("TAVIX.HLP", bytes);
    const RunResult run = run_menu(dir, "1");
    // The program stops at once instead of returning to the menu, so no more keys follow the 1.
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "\nhelp file is not a valid TAVIX v. 0.97 helpfile\n");
    EXPECT_EQ(run.err, "");
}

TEST(HelpViewer, ShippedHelpFileIsReadable) {
    ScratchDir dir;
    // Binary mode keeps the offsets and zero bytes exact.
    std::FILE* shipped = std::fopen(TAVIX_SOURCE_DIR "/data/TAVIX.HLP", "rb");
    ASSERT_NE(shipped, nullptr);
    std::string bytes;
    for (int c; (c = std::fgetc(shipped)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(shipped);
    // Copied into the current folder, the shipped file is the one the viewer opens first.
    dir.write("TAVIX.HLP", bytes);
    const RunResult run = run_menu(dir, "1<snap:first><Esc>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot first = snap_of(dir, "first");
    // The first shipped page has to be a titled one, with its title in the title colour.
    EXPECT_EQ(first.cell_colour(2, 8), 12);
    EXPECT_NE(first.row_text(2, 8), "");
}

// The document viewer is options entry 5.
std::string lines(int first, int last) {
    // Each line starts with a space, which the viewer does not show, so row_text from column 1
    // reads "line N".
    std::string text;
    for (int i = first; i <= last; ++i) text += " line " + std::to_string(i) + "\n";
    return text;
}

TEST(DocViewer, TwentyOneLinesThenAnEmptyLastPage) {
    ScratchDir dir;
    dir.write("TAVIX.DOC", lines(1, 21));
    // The first 5 opens the options menu and the second opens the document; each x moves on a
    // page, and the last one returns.
    const RunResult run = run_menu(dir, "55<snap:page>x<snap:end>x<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot page = snap_of(dir, "page");
    // Row 1 stays empty and the 21 lines fill rows 2 to 22.
    EXPECT_EQ(page.row_text(1, 1), "");
    for (int row = 2; row <= 22; ++row)
        EXPECT_EQ(page.row_text(row, 1), "line " + std::to_string(row - 1));
    const std::string more = "  Press Any Key to Continue or ESC to Exit  ";
    EXPECT_EQ(prompt_at(page, 17, more.size()), more);
    EXPECT_EQ(page.cell_colour(24, 19), 10);
    const Snapshot end = snap_of(dir, "end");
    // Rows 1 to 23 of the page after the last line are blank, with the return prompt under them.
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(end.row_text(row, 1), "") << row;
    EXPECT_EQ(prompt_at(end, 20, menu_prompt.size()), menu_prompt);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");  // not the options menu
}

TEST(DocViewer, LongLineCountsAsTwoAndEscLeaves) {
    ScratchDir dir;
    dir.write("TAVIX.DOC", std::string(150, 'w') + "\n" + lines(2, 40));
    const RunResult run = run_menu(dir, "55<snap:first>x<snap:second><Esc><snap:menu>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot first = snap_of(dir, "first");
    EXPECT_EQ(first.row_text(4, 1), "line 2");
    EXPECT_EQ(first.row_text(22, 1), "line 20");
    EXPECT_EQ(snap_of(dir, "second").row_text(2, 1), "line 21");
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

TEST(DocViewer, MissingDocument) {
    ScratchDir dir;
    const RunResult run = run_without_data_files(dir, "55<snap:missing>x<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    const Snapshot missing = snap_of(dir, "missing");
    EXPECT_EQ(missing.row_text(10, 25), "Can't Find Documentation File.");
    EXPECT_EQ(prompt_at(missing, 20, menu_prompt.size()), menu_prompt);
    EXPECT_EQ(snap_of(dir, "menu").row_text(4, 35), "MAIN MENU");
}

// Where the two files are found: the current folder, then the data folder
// beside the program (<bin>/../share/tavix), then the build tree's.

// An installed copy: bin/tavix and share/tavix with the given files.
struct InstalledTree {
    // Declared before program, so root exists when copy_program places the program inside it.
    ScratchDir root;
    std::string program = copy_program(root);
    void add(const std::string& name, const std::string& bytes) const {
        // Creates the data folder on each call; files added later land beside earlier ones.
        std::filesystem::create_directories(root.file("share/tavix"));
        root.write("share/tavix/" + name, bytes);
    }
};

std::string first_line(const std::string& path) {
    // An unreadable or missing path yields an empty line.
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The help page's body line and the document's first line as shown.
struct Shown {
    int status;
    std::string help, doc;
};

Shown show_both(ScratchDir& dir, const std::string& program) {
    dir.write("bmpscrn.cfg", valid_config);
    // Opens the help's first page, leaves it, opens the document, leaves it and closes, with the
    // given program in place of the built one.
    const RunResult run = run_tavix(dir, "1<snap:help><Esc>55<snap:doc><Esc>7", {}, {}, 120, program);
    const Snapshot help = snap_of(dir, "help"), doc = snap_of(dir, "doc");
    // Row 2 from column 1 is the first body line of an untitled help page and the first line of
    // the document.
    return {run.status, help.row_text(2, 1), doc.row_text(2, 1)};
}

TEST(DataFiles, BuiltProgramReadsTheBuildTreeFilesFromAnEmptyFolder) {
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    // Only the configuration is in the folder, so the built program must fall back to the build
    // tree's data files.
    const RunResult run = run_tavix(dir, "1<snap:help><Esc>55<snap:doc><Esc>7");
    EXPECT_EQ(run.status, 0);
    const std::string title = first_line(TAVIX_SOURCE_DIR "/data/help/TAVIX.txt");
    // substr(1) drops the leading character that the screen does not show: the title mark of the
    // help source and the leading space of the document.
    EXPECT_EQ(snap_of(dir, "help").row_text(2, 8), title.substr(1));
    const std::string doc_line = first_line(TAVIX_SOURCE_DIR "/data/TAVIX.DOC");
    EXPECT_EQ(snap_of(dir, "doc").row_text(2, 1), doc_line.substr(1));
}

TEST(DataFiles, InstalledCopyReadsItsDataFolder) {
    InstalledTree tree;
    tree.add("TAVIX.HLP", help_file({" installed help\n"}));
    tree.add("TAVIX.DOC", " installed doc\n");
    ScratchDir dir;
    const Shown shown = show_both(dir, tree.program);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.help, "installed help");
    EXPECT_EQ(shown.doc, "installed doc");
}

TEST(DataFiles, CurrentFolderWinsOverTheInstalledAndTheBuildTreeFiles) {
    InstalledTree tree;
    tree.add("TAVIX.HLP", help_file({" installed help\n"}));
    tree.add("TAVIX.DOC", " installed doc\n");
    // The same holds for the installed copy and for the built program.
    for (const std::string& program : {tree.program, std::string(TAVIX_BINARY)}) {
        ScratchDir dir;
        dir.write("TAVIX.HLP", help_file({" own help\n"}));
        dir.write("TAVIX.DOC", " own doc\n");
        const Shown shown = show_both(dir, program);
        EXPECT_EQ(shown.status, 0) << program;
        EXPECT_EQ(shown.help, "own help") << program;
        EXPECT_EQ(shown.doc, "own doc") << program;
    }
}

TEST(DataFiles, APlaceWhereTheNameIsNotAFileIsPassedOver) {
    InstalledTree tree;
    tree.add("TAVIX.HLP", help_file({" installed help\n"}));
    tree.add("TAVIX.DOC", " installed doc\n");
    ScratchDir dir;
    // A directory named TAVIX.HLP and a named pipe named TAVIX.DOC sit where the current folder is
    // searched; the test expects both to be skipped in favour of the installed files.
    std::filesystem::create_directory(dir.file("TAVIX.HLP"));
    ASSERT_EQ(::mkfifo(dir.file("TAVIX.DOC").c_str(), 0644), 0);
    const Shown shown = show_both(dir, tree.program);
    EXPECT_EQ(shown.help, "installed help");
    EXPECT_EQ(shown.doc, "installed doc");
}

TEST(DataFiles, ADamagedInstalledHelpFileIsRefusedNotPassedOver) {
    InstalledTree tree;
    std::string bytes = help_file({" page\n"});
    // The damaged file is still found by name, but the program refuses it and stops with status
    // 255 rather than moving on to the build tree's help.
    bytes[0] = 'X';
    tree.add("TAVIX.HLP", bytes);
    ScratchDir dir;
    dir.write("bmpscrn.cfg", valid_config);
    const RunResult run = run_tavix(dir, "1", {}, {}, 120, tree.program);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "\nhelp file is not a valid TAVIX v. 0.97 helpfile\n");
}

}  // namespace
