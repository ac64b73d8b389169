// Palette files: lines of blue, green, red into user_palette.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/figure/figure_state.h"
#include "files/in_scratch_dir.h"
#include "palette/palette.h"
#include "platform/kit/graphics.h"

namespace {

// The value every entry gets when the file has no line for it.
constexpr uint32_t grey = gfx::colour_word(21, 21, 21);

class PaletteFile : public InScratchDir {
protected:
    // Fills the palette with 0x123456 and clears the loaded flag and fig.map. A test can then tell
    // exactly what a load changed, and a failed load must leave all three as set here.
    void SetUp() override {
        InScratchDir::SetUp();
        for (uint32_t& word : user_palette) word = 0x123456;
        palette_file_loaded = 0;
        std::memset(fig.map, 0, sizeof fig.map);
    }
    // Writes the text in the scratch directory and loads it by its bare name.
    int load(const std::string& text, const char* name = "TEST.PAL") {
        dir_.write(name, text);
        return load_palette_file(name);
    }
};

TEST_F(PaletteFile, OneLineColoursEntryZeroAndGreysTheRest) {
    // Values are divided by 4, so 255 becomes 63. The loaded flag and fig.map are set only on
    // success.
    ASSERT_EQ(load("255,0,0\n"), 0);
    EXPECT_EQ(user_palette[0], gfx::colour_word(0, 0, 63));  // the first number is blue
    for (int i = 1; i < 256; ++i) ASSERT_EQ(user_palette[i], grey) << i;
    EXPECT_EQ(palette_file_loaded, 1);
    EXPECT_STREQ(fig.map, "TEST.PAL");
}

TEST_F(PaletteFile, ALongFileIsCutAt256Entries) {
    std::string text;
    for (int k = 0; k < 300; ++k) text += std::to_string(k % 256) + ",4,8\n";
    ASSERT_EQ(load(text), 0);
    for (int k = 0; k < 256; ++k) ASSERT_EQ(user_palette[k], gfx::colour_word(2, 1, k >> 2)) << k;
}

TEST_F(PaletteFile, LinesLongerThan99CharactersAreReadInPieces) {
    // 99 characters make one piece; the rest of the line is the next "line".
    const std::string first = "40,80,120" + std::string(90, ' ');
    ASSERT_EQ(first.size(), 99u);
    // The 99-character piece gives 10, 20, 30. The next piece "8,4" is entry 1: blue 8 → 2, green
    // 4 → 1, and red 30 stays.
    ASSERT_EQ(load(first + "8,4\n0,0,0\n"), 0);
    EXPECT_EQ(user_palette[0], gfx::colour_word(30, 20, 10));
    EXPECT_EQ(user_palette[1], gfx::colour_word(30, 1, 2));  // red kept from the piece before
    EXPECT_EQ(user_palette[2], gfx::colour_word(0, 0, 0));
    EXPECT_EQ(user_palette[3], grey);
}

TEST_F(PaletteFile, UnreadableNumbersKeepTheValueOfTheLineBefore) {
    // Each line reads left to right and stops at the first number it cannot read. Every component
    // not reached keeps the previous entry's value.
    ASSERT_EQ(load("100,200,40\n8,,12\nx\n 4, 8, 12\n16 ,0,0\n"), 0);
    EXPECT_EQ(user_palette[0], gfx::colour_word(10, 50, 25));
    EXPECT_EQ(user_palette[1], gfx::colour_word(10, 50, 2));   // stops at the empty number
    EXPECT_EQ(user_palette[2], gfx::colour_word(10, 50, 2));   // nothing readable
    EXPECT_EQ(user_palette[3], gfx::colour_word(3, 2, 1));     // blanks before numbers are fine
    EXPECT_EQ(user_palette[4], gfx::colour_word(3, 2, 4));     // a blank before a comma stops
}

TEST_F(PaletteFile, ValuesOutsideTheRangeAreClamped) {
    // -5 becomes 0. 300 would be 75 and is cut to 63. A number too large for any 64-bit integer is
    // also cut to 63.
    ASSERT_EQ(load("-5,300,99999999999999999999\n"), 0);
    EXPECT_EQ(user_palette[0], gfx::colour_word(63, 63, 0));
}

TEST_F(PaletteFile, AnEmptyFileIsAllGrey) {
    // An empty file still succeeds, and all 256 entries are grey.
    ASSERT_EQ(load(""), 0);
    for (uint32_t word : user_palette) ASSERT_EQ(word, grey);
}

TEST_F(PaletteFile, TwelveCharacterNamesAreKeptWhole) {
    ASSERT_EQ(load("1,2,3\n", "ABCDEFGH.PAL"), 0);
    EXPECT_STREQ(fig.map, "ABCDEFGH.PAL");
    ASSERT_EQ(load("1,2,3\n", "LONGERNAME.PAL"), 0);
    // fig.map keeps at most 12 characters. The file itself still loads under its full name.
    EXPECT_STREQ(fig.map, "LONGERNAME.P");  // the first 12 characters
}

TEST_F(PaletteFile, TheFiguresOwnMapNameCanBeLoaded) {
    dir_.write("ABCDEFGH.PAL", "0,252,0\n");
    std::strcpy(fig.map, "ABCDEFGH.PAL");  // as a figure file's header leaves it
    // The name passed in is fig.map itself, the same buffer the loader writes the name into. This
    // checks that the load still works and the name stays whole.
    ASSERT_EQ(load_palette_file(fig.map), 0);
    EXPECT_STREQ(fig.map, "ABCDEFGH.PAL");
    EXPECT_EQ(user_palette[0], gfx::colour_word(0, 63, 0));
}

TEST_F(PaletteFile, FailedLoadsChangeNothing) {
    const std::string outside = dir_.path() + "/OUT.PAL";
    dir_.write("OUT.PAL", "255,255,255\n");
    std::filesystem::create_directory(dir_.file("SUBDIR.PAL"));
    // A missing file, a parent-relative path, an absolute path, "." and a directory named like a
    // palette. Each returns -1 and leaves the palette, the flag and fig.map as SetUp left them.
    for (const char* name : {"MISSING.PAL", "../OUT.PAL", outside.c_str(), ".", "SUBDIR.PAL"}) {
        EXPECT_EQ(load_palette_file(name), -1) << name;
        EXPECT_EQ(user_palette[0], 0x123456u) << name;
        EXPECT_EQ(palette_file_loaded, 0) << name;
        EXPECT_STREQ(fig.map, "") << name;
    }
}

}  // namespace
