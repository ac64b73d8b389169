// The display check of the real program: bmpscrn.cfg, the selection screen,
// saving, and every way of giving up.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "support/run_tavix.h"

namespace {

// The exact text printed on stdout whenever the display check is given up or cannot save; tests
// compare run.out with all of it, its leading and trailing newlines included.
const std::string vga_message =
    "\nThis program requires a VGA or SuperVGA\n\nadapter and a compatible color monitor\n";

// Builds a ten-byte bmpscrn.cfg record: four signature bytes, the two given mode bytes, four
// trailing bytes. Mode bytes holding a zero must be passed as std::string(ptr, 2), since a literal
// alone would stop at the NUL. The "short" case below keeps 9 of these 10 bytes.
std::string config_record(const std::string& mode_bytes) { return "TAVF" + mode_bytes + "0.97"; }

// A test name from a key script: its letters and digits ("<F7>" gives "F7").
std::string keys_name(const std::string& keys) {
    // Characters other than letters and digits are dropped so the result is a valid gtest
    // parameter name; the key scripts of one suite must still give distinct names ("7" and "<F7>"
    // give "7" and "F7"), or instantiation fails on the duplicate.
    std::string name;
    for (char c : keys)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

bool shows_selection_screen(const Snapshot& snap) {
    // Only the title at row 2, column 27 is checked, as the sign that the mode selection screen
    // was reached.
    return snap.row_text(2, 27) == "Select Default Video Mode";
}

TEST(DisplayCheck, ValidFileNamingAUsableModeIsSilent) {
    ScratchDir dir;
    // A well-formed record naming a usable mode: the program goes straight to the main menu,
    // prints nothing, rings no bell and leaves the file byte for byte.
    dir.write("bmpscrn.cfg", config_record("\x01\x01"));
    const RunResult run = run_tavix(dir, "<snap:menu>7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.bells, 0);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "menu", snap));
    EXPECT_EQ(snap.row_text(4, 35), "MAIN MENU");
    EXPECT_EQ(dir.read("bmpscrn.cfg"), config_record("\x01\x01"));
}

// One unusable configuration: what names the test, bytes is written as bmpscrn.cfg, and the value
// "missing" means no file is written at all.
struct BadConfig {
    const char* what;
    std::string bytes;
};

class BadConfigFile : public ::testing::TestWithParam<BadConfig> {};

TEST_P(BadConfigFile, LeadsToTheSelectionScreen) {
    ScratchDir dir;
    if (GetParam().bytes != "missing") dir.write("bmpscrn.cfg", GetParam().bytes);
    // Snapshot the selection screen, choose 1, answer n to the save question, then 7 at the main
    // menu ends the run with status 0.
    const RunResult run = run_tavix(dir, "<snap:select>1n7");
    EXPECT_EQ(run.status, 0);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "select", snap));
    EXPECT_TRUE(shows_selection_screen(snap));
    EXPECT_EQ(dir.exists("bmpscrn.cfg"), GetParam().bytes != "missing");  // 'n' saves nothing
}

// Short by one byte, right signature with other trailing bytes, mode bytes not in the table, a
// text-mode number, and 4096 bytes of 0xFF; what is used as the test name, so each must stay a
// unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Files, BadConfigFile,
    ::testing::Values(BadConfig{"missing", "missing"},
                      BadConfig{"short", config_record("\x01\x01").substr(0, 9)},
                      BadConfig{"wrong_signature", "TAVF\x01\x01" "1.00"},
                      BadConfig{"mode_not_in_table", config_record(std::string("\x00\x01", 2))},
                      BadConfig{"text_mode_number", config_record(std::string("\x03\x00", 2))},
                      BadConfig{"garbage", std::string(4096, '\xFF')}),
    [](const auto& entry) { return std::string(entry.param.what); });

TEST(DisplayCheck, SelectionScreenTextsAndColours) {
    ScratchDir dir;
    const RunResult run = run_tavix(dir, "<snap:select>");
    // No configuration, and the script ends while the prompt waits, so the run ends with status 3
    // and the snapshot shows the screen as first drawn.
    EXPECT_EQ(run.status, 3);  // the script ends at the prompt
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "select", snap));
    EXPECT_EQ(snap.width, 640);
    EXPECT_EQ(snap.height, 400);
    // Six bytes are the first two box-drawing characters, three UTF-8 bytes each.
    EXPECT_EQ(snap.text_at(0, 0).substr(0, 6), "╔═");
    EXPECT_EQ(snap.cell_colour(0, 0), 12);
    EXPECT_EQ(snap.row_text(2, 27), "Select Default Video Mode");
    EXPECT_EQ(snap.cell_colour(2, 27), 12);
    EXPECT_EQ(snap.row_text(4, 16), "This program supports the following video modes:");
    EXPECT_EQ(snap.cell_colour(4, 16), 14);
    EXPECT_EQ(snap.row_text(6, 18), "(1) VGA     VRES    16 color 640 x 480");
    EXPECT_EQ(snap.row_text(11, 18), "(6) SVGA    XRES   256 color 1024 x 768");
    // The six mode lines, rows 6 to 11, are each checked at column 18; the row is streamed so a
    // failure names it.
    for (int row = 6; row <= 11; ++row) EXPECT_EQ(snap.cell_colour(row, 18), 12) << row;
    EXPECT_EQ(snap.row_text(14, 16), "Your Video ROM/BIOS reports that it supports the");
    EXPECT_EQ(snap.row_text(17, 16), "actually work.");
    EXPECT_EQ(snap.row_text(19, 16), "Enter the Selected Mode (1 to 6) >>");
    EXPECT_EQ(snap.cell_colour(19, 16), 14);
}

struct Choice {
    const char* keys;
    std::string mode_bytes;
};

class SavedChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(SavedChoice, WritesTheTenBytes) {
    ScratchDir dir;
    // A record with a wrong signature, so the test shows that Y replaces the whole file.
    dir.write("bmpscrn.cfg", "TAVX\x05\x01" "0.97");  // a wrong signature is replaced
    const RunResult run = run_tavix(dir, std::string(GetParam().keys) + "Y7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    EXPECT_EQ(dir.read("bmpscrn.cfg"), config_record(GetParam().mode_bytes));
}

// "3" and "<F3>" write the same bytes, so a function key counts as its digit here; each test is
// named by keys_name, e.g. "F1" or "3".
INSTANTIATE_TEST_SUITE_P(Keys, SavedChoice,
                         ::testing::Values(Choice{"<F1>", std::string("\x12\x00", 2)},
                                           Choice{"3", "\x02\x01"}, Choice{"<F3>", "\x02\x01"},
                                           Choice{"4", "\x03\x01"}, Choice{"<F6>", "\x05\x01"}),
                         [](const auto& entry) { return keys_name(entry.param.keys); });

TEST(DisplayCheck, SavedFileMakesTheNextStartSilent) {
    ScratchDir dir;
    // The first run chooses 5 and saves with a lowercase y; the second must go straight to the
    // main menu.
    ASSERT_EQ(run_tavix(dir, "5y7").status, 0);
    const RunResult again = run_tavix(dir, "<snap:menu>7");
    EXPECT_EQ(again.status, 0);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "menu", snap));
    EXPECT_EQ(snap.row_text(4, 35), "MAIN MENU");
}

TEST(DisplayCheck, AnswersOtherThanYesKeepTheChoiceUnsaved) {
    // Each answer runs in a fresh directory; none of them creates the file, and the following 7
    // still ends the run with status 0.
    for (const char* answer : {"n", "<Esc>", "<Enter>"}) {
        ScratchDir dir;
        const RunResult run = run_tavix(dir, std::string("2") + answer + "7");
        EXPECT_EQ(run.status, 0) << answer;
        EXPECT_FALSE(dir.exists("bmpscrn.cfg")) << answer;
    }
}

// The save question and the unsupported-mode message take a single read: a
// function key answers with its 0 and its scan code goes to the next reader.
// At the main menu F7's code 0x41 leaves the program; at the prompt F1's
// code 0x3B is the choice ';', one more unsupported mode.
struct SingleRead {
    const char* what;
    const char* keys;
    // Bells expected over the whole run.
    int bells;
};

class FunctionKeyAnswer : public ::testing::TestWithParam<SingleRead> {};

TEST_P(FunctionKeyAnswer, LeavesItsScanCodeForTheNextRead) {
    ScratchDir dir;
    const RunResult run = run_tavix(dir, GetParam().keys);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, GetParam().bells);
    EXPECT_FALSE(dir.exists("bmpscrn.cfg"));
}

// "2<F7>": F7's 0 answers the save question, not as yes, and its scan code then leaves at the main
// menu, so no bell. "9<F1> 2n7": 9 is refused (bell), F1's 0 dismisses the message and its code is
// refused in turn (second bell), the space dismisses that, then 2, n and 7 finish.
INSTANTIATE_TEST_SUITE_P(
    Questions, FunctionKeyAnswer,
    ::testing::Values(SingleRead{"save_question", "2<F7>", 0},
                      SingleRead{"unsupported_mode_message", "9<F1> 2n7", 2}),
    [](const auto& entry) { return std::string(entry.param.what); });

class RefusedKey : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedKey, BeepsAndShowsTheUnsupportedModeLines) {
    ScratchDir dir;
    // After the refusal a space dismisses the message, the prompt is snapshotted again, and 1, n,
    // 7 finish without saving.
    const RunResult run = run_tavix(dir, std::string(GetParam()) + "<snap:refused> <snap:again>1n7");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 1);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "refused", snap));
    EXPECT_EQ(snap.row_text(21, 21), "You have selected an unsupported mode.");
    EXPECT_EQ(snap.cell_colour(21, 21), 12);
    EXPECT_EQ(snap.row_text(22, 14), "Press any key to continue or Esc to Exit the program");
    EXPECT_EQ(snap.cell_colour(22, 14), 10);
    // Column 40 checks that the colour holds past the line's first character.
    EXPECT_EQ(snap.cell_colour(22, 40), 10);
    ASSERT_TRUE(load_snapshot(dir, "again", snap));
    // Read from column 1 so the frame at column 0 is not counted; an empty row means the message
    // lines were erased.
    EXPECT_EQ(snap.row_text(21, 1), "");  // erased up to the frame
    EXPECT_EQ(snap.row_text(22, 1), "");
    EXPECT_EQ(snap.row_text(19, 16), "Enter the Selected Mode (1 to 6) >>");
}

INSTANTIATE_TEST_SUITE_P(Keys, RefusedKey,
                         ::testing::Values("7", "0", "a", "Z", "<F7>", "<Up>"),
                         [](const auto& entry) { return keys_name(entry.param); });

TEST(DisplayCheck, GivingUpEndsWithTheVgaMessage) {
    // Esc at the prompt, or at the unsupported-mode message after 9, gives status 1 and the VGA
    // message, and nothing is saved.
    for (const char* keys : {"<Esc>", "9<Esc>"}) {
        ScratchDir dir;
        const RunResult run = run_tavix(dir, keys);
        EXPECT_EQ(run.status, 1) << keys;
        EXPECT_EQ(run.out, vga_message) << keys;
        EXPECT_FALSE(dir.exists("bmpscrn.cfg")) << keys;
    }
}

TEST(DisplayCheck, UnwritableConfigurationEndsWithTheVgaMessage) {
    ScratchDir dir;
    // A directory at the file's path makes the write fail.
    std::filesystem::create_directory(dir.file("bmpscrn.cfg"));
    // 1 and Y try to save; after the snapshot a space dismisses the trouble message.
    const RunResult run = run_tavix(dir, "1Y<snap:trouble> ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, vga_message);
    EXPECT_EQ(run.bells, 1);
    Snapshot snap;
    ASSERT_TRUE(load_snapshot(dir, "trouble", snap));
    EXPECT_EQ(snap.row_text(22, 0), "Trouble Writing Disk.");  // at the cursor, after a line feed
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("bmpscrn.cfg")));
}

// Without a display: the program says so on its own stdout, takes its key
// from the terminal, and ends instead of waiting for ever.
struct NoDisplay {
    const char* what;
    const char* terminal_input;
};

// tavix with TAVIX_VIDEO=none and no key script, the terminal input piped in.
RunResult run_without_display(const ScratchDir& dir, const std::string& terminal_input) {
    // terminal_input is placed inside single quotes of a shell command, so it must not contain a
    // quote; printf interprets escapes such as \r. exec makes the status the program's own, and
    // env -u drops TAVIX_KEYS so no key script is read.
    const std::string command = "printf '" + terminal_input +
                                "' | exec env -u TAVIX_KEYS TAVIX_VIDEO=none " + TAVIX_BINARY;
    // No key script; the shell built above is the command run.
    return run_tavix(dir, "", {"-c", command}, {}, 60, "/bin/sh");
}

class WithoutDisplay : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(WithoutDisplay, ReportsAndEnds) {
    ScratchDir dir;
    const RunResult run = run_without_display(dir, GetParam().terminal_input);
    // An exit value of -1 shows up as status 255 (taken modulo 256).
    EXPECT_EQ(run.status, 255);  // any key but Enter ends the program with -1
    // rfind at position 0 tests that the output starts with this text; what follows is not
    // compared.
    EXPECT_EQ(run.out.rfind("\n\n\tYour system reports that you have no display device"
                            "\n\tPress any key to exit or Enter to continue",
                            0),
              0u)
        << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    TerminalInput, WithoutDisplay,
    ::testing::Values(NoDisplay{"end_of_input", ""}, NoDisplay{"other_key", "q"}),
    [](const auto& entry) { return std::string(entry.param.what); });

TEST(DisplayCheck, WithoutDisplayEnterGoesOnToTheReportAndTheVgaMessage) {
    ScratchDir dir;
    // Written as \\r so printf receives \r and sends two carriage returns: the first continues
    // past the no-display notice, the second answers the adapter report, after which the run ends
    // with status 1 and the VGA message.
    const RunResult run = run_without_display(dir, "\\r\\r");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "\n\n\tYour system reports that you have no display device"
              "\n\tPress any key to exit or Enter to continue"
              "\n\n\tYour system reports that you have a\n"
              "\n\tUnknown adapter/monitor type\n"
              "\n\tand a(n) Unknown monitor type.\n\n"
              "\tThis program supports only VGA and SVGA\n"
              "\tgraphics boards with compatible monitors.\n\n"
              "\tYou should therefore probably exit the program,\n"
              "\trather than continue to attempt to run it.\n\n"
              "\tPress Enter to continue or any key to exit\n\n" +
                  vga_message);
}

}  // namespace
