// Command files: the reading passes (keywords, prefixes, defaults, overrides,
// unreadable values, palette lines) and the written lines.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "files/command_file.h"
#include "files/figure_fixture.h"
#include "files/in_scratch_dir.h"
#include "palette/palette.h"

namespace {

// Shared by every test in this file: read_command_file writes the chosen output name here, and
// each test reads it right after its call.
char output_name[output_name_bytes];  // where the passes put the output name

class CommandFile : public InScratchDir {
protected:
    // Starts from fields unlike any default, so the defaults a read applies can be seen. Type 0
    // leaves the choice between M and J to the file, default_mode 0x103 makes the reset to 18
    // visible, and palette_file_loaded is cleared so a load can be detected.
    void SetUp() override {
        InScratchDir::SetUp();
        set_distinct_parameters();  // every field unlike its default
        fig.type = 0;               // as in a fresh program
        default_mode = 0x103;
        palette_file_loaded = 0;
    }
    // Writes the text to TEST.CMD in the scratch directory and returns the reader's result: 0 when
    // the file is read, -1 for an unusable palette 3 line and 1 when the file cannot be opened.
    int read(const std::string& text) {
        dir_.write("TEST.CMD", text);
        return read_command_file("TEST.CMD", output_name);
    }
};

TEST_F(CommandFile, AnEmptyFileGivesTheMSetDefaults) {
    ASSERT_EQ(read(""), 0);
    EXPECT_EQ(fig.type, 'M');
    EXPECT_EQ(fig.x_center, -0.75);
    EXPECT_EQ(fig.y_center, 0.0);
    EXPECT_EQ(fig.height, 2.75);
    EXPECT_EQ(fig.c_real, 0.0);
    EXPECT_EQ(fig.c_imag, 0.0);
    EXPECT_EQ(fig.maxiter, 100);
    EXPECT_EQ(fig.thickness, 0.3);
    EXPECT_EQ(fig.maxperiod, 10);
    EXPECT_EQ(fig.minrecur, 1);
    EXPECT_EQ(fig.color, 1);
    EXPECT_EQ(fig.pal, 1);
    EXPECT_EQ(default_mode, 18);
    EXPECT_STREQ(output_name, "MSET_TMP");
}

// maxp 4, on the line before type J, survives. So the defaults for the type are applied before the
// keyword lines take effect, wherever the type line stands.
TEST_F(CommandFile, ATypeJLineGivesTheJSetDefaultsWhereverItStands) {
    ASSERT_EQ(read("maxp 4\ntype J\n"), 0);
    EXPECT_EQ(fig.type, 'J');
    EXPECT_EQ(fig.x_center, 0.0);
    EXPECT_EQ(fig.height, 3.0);
    EXPECT_EQ(fig.c_real, 0.0);
    EXPECT_EQ(fig.c_imag, 1.0);
    EXPECT_EQ(fig.y_center, 0.0);
    EXPECT_EQ(fig.maxiter, 50);
    EXPECT_EQ(fig.maxperiod, 4);
    EXPECT_EQ(fig.thickness, 0.3);
    EXPECT_EQ(fig.minrecur, 1);
    EXPECT_EQ(fig.color, 1);
    EXPECT_EQ(fig.pal, 1);
    EXPECT_EQ(default_mode, 18);
    EXPECT_STREQ(output_name, "JSET_TMP");
}

// With no type line, the type held before the read (J here) picks the J defaults and the J output
// name.
TEST_F(CommandFile, WithoutATypeLineTheTypeHeldBeforeDecides) {
    fig.type = 'J';
    ASSERT_EQ(read("maxi 5\n"), 0);
    EXPECT_EQ(fig.type, 'J');
    EXPECT_EQ(fig.height, 3.0);
    EXPECT_STREQ(output_name, "JSET_TMP");
}

// fig is zeroed before each text, so the type comes only from the file. Lower-case j, other
// letters and a bare type all give M. In the fourth text the second line starts with a space, so
// it is not a keyword line. The last read shows that typ counts as a type line, so the type M
// after it is ignored.
TEST_F(CommandFile, OnlyTheFirstTypeLineCountsAndOtherLettersMeanMSet) {
    for (const char* text : {"type j\n", "type X\n", "type\n", "type J\n type M\n"}) {
        std::memset(&fig, 0, sizeof fig);
        ASSERT_EQ(read(text), 0) << text;
        EXPECT_EQ(fig.type, text[5] == 'J' ? 'J' : 'M') << text;
    }
    ASSERT_EQ(read("typ J\ntype M\n"), 0);
    EXPECT_EQ(fig.type, 'J');
}

// A command line and a check of the fields it should set, run after reading that line alone.
struct KeywordCase {
    const char* line;
    std::function<bool()> holds;
};

// Combines the CommandFile setup with a parameter, so each keyword line runs on the same distinct
// starting fields.
class Keywords : public CommandFile, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(Keywords, SetTheirField) {
    ASSERT_EQ(read(std::string(GetParam().line) + "\n"), 0);
    EXPECT_TRUE(GetParam().holds()) << GetParam().line;
}

// Values are read by their numeric prefix: 1.5x gives 1.5, 12abc gives 12, abc, inf and 0x10 give
// 0, and 99999999999 is capped at 2147483647. Missing values keep the defaults, so loc 0.5 leaves
// y at 0 and height at 2.75, and col alone leaves colour at 1. Mode numbers 1, 3 and 6 map to 18,
// 0x102 and 0x105, and the others to 18. Names are cut to 8 characters, and an empty name or one
// with .. or / falls back to MSET_TMP. The last three lines set nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, Keywords,
    ::testing::Values(
        KeywordCase{"loc -0.5 0.25 1e-3", [] { return fig.x_center == -0.5 && fig.y_center == 0.25 && fig.height == 1e-3; }},
        KeywordCase{"location 1.5x 2 3", [] { return fig.x_center == 1.5 && fig.y_center == 2 && fig.height == 3; }},
        KeywordCase{"loc 0.5", [] { return fig.x_center == 0.5 && fig.y_center == 0.0 && fig.height == 2.75; }},
        KeywordCase{"loc abc inf 0x10", [] { return fig.x_center == 0.0 && fig.y_center == 0.0 && fig.height == 0.0; }},
        KeywordCase{"point 0.25 -0.5", [] { return fig.c_real == 0.25 && fig.c_imag == -0.5; }},
        KeywordCase{"pointed .5", [] { return fig.c_real == 0.5 && fig.c_imag == 0.0; }},
        KeywordCase{"thick 0.125", [] { return fig.thickness == 0.125; }},
        KeywordCase{"thickness 2.", [] { return fig.thickness == 2.0; }},
        KeywordCase{"maxi 500", [] { return fig.maxiter == 500; }},
        KeywordCase{"maxiter 77", [] { return fig.maxiter == 77; }},
        KeywordCase{"maxi abc", [] { return fig.maxiter == 100; }},
        KeywordCase{"maxi 12abc", [] { return fig.maxiter == 12; }},
        KeywordCase{"maxi 99999999999", [] { return fig.maxiter == 2147483647; }},
        KeywordCase{"maxp 25", [] { return fig.maxperiod == 25; }},
        KeywordCase{"minr 4", [] { return fig.minrecur == 4; }},
        KeywordCase{"color 3", [] { return fig.color == 3; }},
        KeywordCase{"colour 6", [] { return fig.color == 6; }},
        KeywordCase{"col", [] { return fig.color == 1; }},
        KeywordCase{"mode 6", [] { return default_mode == 0x105; }},
        KeywordCase{"mode 1", [] { return default_mode == 18; }},
        KeywordCase{"mode 3", [] { return default_mode == 0x102; }},
        KeywordCase{"mode 7", [] { return default_mode == 18; }},
        KeywordCase{"mode 0", [] { return default_mode == 18; }},
        KeywordCase{"mode -1", [] { return default_mode == 18; }},
        KeywordCase{"name FIG1", [] { return std::string(output_name) == "FIG1"; }},
        KeywordCase{"name ", [] { return std::string(output_name) == "MSET_TMP"; }},
        KeywordCase{"name ABCDEFGHIJKL", [] { return std::string(output_name) == "ABCDEFGH"; }},
        KeywordCase{"name ../ESCAPE", [] { return std::string(output_name) == "MSET_TMP"; }},
        KeywordCase{"name /tmp/X", [] { return std::string(output_name) == "MSET_TMP"; }},
        KeywordCase{"name ..", [] { return std::string(output_name) == "MSET_TMP"; }},
        KeywordCase{"pal 2", [] { return fig.pal == 2; }},
        KeywordCase{"palette 5", [] { return fig.pal == 5; }},
        KeywordCase{" maxi 5", [] { return fig.maxiter == 100; }},  // keywords start the line
        KeywordCase{"MAXI 5", [] { return fig.maxiter == 100; }},   // exact case
        KeywordCase{"File: maxi.BMP", [] { return fig.maxiter == 100; }}),
    [](const auto& test) {
        // Builds a unique name from the index and the line, with an underscore for every character
        // that is not a letter or digit. Index 25, "name ", becomes 25_name_.
        std::string name = std::to_string(test.index) + "_";
        for (const char* c = test.param.line; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Each keyword's last line wins, and a shorter loc changes only the values it gives: loc 4 sets x
// to 4 but keeps y 2 and height 3 from loc 1 2 3.
TEST_F(CommandFile, LaterLinesOverrideEarlierOnes) {
    ASSERT_EQ(read("maxi 10\nname A\nmaxi 20\nloc 1 2 3\nname B\nloc 4\n"), 0);
    EXPECT_EQ(fig.maxiter, 20);
    EXPECT_STREQ(output_name, "B");
    EXPECT_EQ(fig.x_center, 4.0);
    EXPECT_EQ(fig.y_center, 2.0);
    EXPECT_EQ(fig.height, 3.0);
}

// The comment line is 99 characters plus maxi 5, 105 in all, with no newline between them. A
// reader that split the line would take maxi 5 as its own line and set 5. The 200 leading zeros
// before 1.5 show that long number lines are read whole too.
TEST_F(CommandFile, ALineIsReadWholeWhateverItsLength) {
    const std::string filler = "# " + std::string(97, '-');
    ASSERT_EQ(filler.size(), 99u);
    ASSERT_EQ(read("maxi 7\n" + filler + "maxi 5\nloc " + std::string(200, '0') + "1.5\n"), 0);
    EXPECT_EQ(fig.maxiter, 7);  // "maxi 5" is part of the comment line
    EXPECT_EQ(fig.x_center, 1.5);
}

TEST_F(CommandFile, PaletteThreeLoadsTheNamedFile) {
    dir_.write("MY.PAL", "252,0,0\n");
    ASSERT_EQ(read("pal 3  map MY.PAL\n"), 0);
    EXPECT_EQ(fig.pal, 3);
    EXPECT_EQ(palette_file_loaded, 1);
    EXPECT_STREQ(fig.map, "MY.PAL");
    EXPECT_EQ(user_palette[0], gfx::colour_word(0, 0, 63));
}

// Each of these texts makes the read return -1: no map, a misspelled map, no file name, a missing
// file, a name with .., and pal lines that include a usable pal 3 line among others. A word that
// starts with map, and a number written right against map, are still accepted.
TEST_F(CommandFile, UnusablePaletteThreeLinesFailTheRead) {
    dir_.write("MY.PAL", "252,0,0\n");
    for (const char* line : {"pal 3", "pal 3 mop MY.PAL", "pal 3 map", "pal 3 map NONE.PAL",
                             "pal 3 map ../MY.PAL", "pal 2\npal\npal 3 map MY.PAL\npal"}) {
        EXPECT_EQ(read(std::string(line) + "\n"), -1) << line;
    }
    EXPECT_EQ(read("pal 3 mapping MY.PAL\n"), 0);
    EXPECT_EQ(read("pal 3map MY.PAL\n"), 0);  // the number ends where its digits end
}

// A file that cannot be opened gives 1, which is distinct from the -1 for unusable content.
TEST_F(CommandFile, AMissingFileCannotBeOpened) {
    EXPECT_EQ(read_command_file("NONE.CMD", output_name), 1);
}

class WriteCommandFile : public CommandFile {};

// CMD_0 and CMD_1 exist, so the writer takes the first free name, CMD_2. loc and point are written
// with 16 decimals, which show digits of the stored double beyond those set: 0.987654321098765
// comes out as ...7651. thick is rounded to 4 decimals (0.12346 to 0.1235). pal 3 is followed by
// two spaces and its map, the name is left empty, and mode 0x104 is written as 5.
TEST_F(WriteCommandFile, WritesEveryLineInItsFormat) {
    set_distinct_parameters();
    fig.thickness = 0.12346;
    fig.mode = 0x104;
    dir_.write("CMD_0.CMD", "");
    dir_.write("CMD_1.CMD", "");
    write_command_file("FIG1.BMP");
    EXPECT_EQ(dir_.read("CMD_2.CMD"),
              "File: FIG1.BMP\n\n"
              "type J\n"
              "loc -0.1234567890123450 0.9876543210987651 0.0000001500000000\n"
              "point -0.7500000000000000 0.1000000000000000\n"
              "thick 0.1235\n"
              "maxi 12345\n"
              "maxp 77\n"
              "minr 3\n"
              "color 6\n"
              "pal 3  map ABCDEFGH.PAL\n"
              "name \n"
              "mode 5\n");
}

// An M set writes no point line, pal 2 carries no map, and mode 18 is written as 1.
TEST_F(WriteCommandFile, AnMSetHasNoPointLineAndAPlainPalLine) {
    set_mode(18);
    set_mset_defaults();
    fig.pal = 2;
    fig.mode = 18;
    write_command_file("M.BMP");
    const std::string text = dir_.read("CMD_0.CMD");
    EXPECT_EQ(text.find("point"), std::string::npos);
    EXPECT_NE(text.find("\npal 2\nname \nmode 1\n"), std::string::npos) << text;
}

// ABCDEFGH.PAL exists so the pal 3 line can load on reading; without it the read would fail with
// -1. fig is zeroed before the read, so every field compared exactly must come from the file. The
// empty name line gives JSET_TMP, and the mode comes back as 0x103 in default_mode.
TEST_F(WriteCommandFile, ReadingItBackGivesTheSameFigure) {
    set_distinct_parameters();
    fig.x_center = -0.5, fig.y_center = 0.25, fig.height = 0.0625, fig.thickness = 0.25;
    fig.mode = 0x103;
    dir_.write("ABCDEFGH.PAL", "0,0,0\n");
    write_command_file("F.BMP");
    const FigureState written = fig;
    std::memset(&fig, 0, sizeof fig);
    ASSERT_EQ(read_command_file("CMD_0.CMD", output_name), 0);
    EXPECT_EQ(fig.type, written.type);
    for (auto field : {&FigureState::x_center, &FigureState::y_center, &FigureState::height,
                       &FigureState::thickness, &FigureState::c_real, &FigureState::c_imag})
        EXPECT_EQ(fig.*field, written.*field);
    for (auto field : {&FigureState::maxiter, &FigureState::maxperiod, &FigureState::minrecur,
                       &FigureState::color, &FigureState::pal})
        EXPECT_EQ(fig.*field, written.*field);
    EXPECT_STREQ(fig.map, written.map);
    EXPECT_EQ(default_mode, 0x103);
    EXPECT_STREQ(output_name, "JSET_TMP");
}

// With all of CMD_0 to CMD_999 taken, the writer finds no free name and leaves every file as it
// was, so CMD_0 stays empty.
TEST_F(WriteCommandFile, NoFreeNameWritesNothing) {
    set_distinct_parameters();
    for (int n = 0; n <= 999; ++n) dir_.write("CMD_" + std::to_string(n) + ".CMD", "");
    write_command_file("F.BMP");
    EXPECT_EQ(dir_.read("CMD_0.CMD"), "");
}

}  // namespace
