// The three palette choices on the screen and the sine ramp.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "files/in_scratch_dir.h"
#include "palette/palette.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

using Rgb = std::array<int, 3>;

// Reads one entry of the headless screen's palette as three ints, in the order the bytes are
// stored.
Rgb entry(int index) {
    const uint8_t* c = gfx::screen.palette[index];
    return {c[0], c[1], c[2]};
}

// Unpacks bits 0-7, 8-15 and 16-23 in that order, matching entry's byte order so the two compare
// directly. For example, 0x123456 gives {86, 52, 18}.
Rgb rgb(uint32_t word) {
    return {static_cast<int>(word & 0xFF), static_cast<int>(word >> 8 & 0xFF),
            static_cast<int>(word >> 16 & 0xFF)};
}

// Takes all 256 entries whatever the mode, so every comparison also proves that entries a mode
// does not use stay untouched.
std::vector<Rgb> all_entries() {
    std::vector<Rgb> entries;
    for (int i = 0; i < 256; ++i) entries.push_back(entry(i));
    return entries;
}

class PaletteOnScreen : public InScratchDir {
protected:
    // Sets the mode and returns its default palette.
    std::vector<Rgb> enter_mode(int mode, int pal, int color) {
        // The palette is captured right after set_mode and before apply_palette. Each test then
        // starts from the mode's default and overwrites only the entries it expects to change.
        set_mode(mode);
        fig.pal = pal;
        fig.color = color;
        return all_entries();
    }
};

TEST(SineRamp, SixteenColoursGiveTheKnownTable) {
    const Rgb expected[12] = {{3, 0, 15},  {6, 0, 15},  {8, 0, 16}, {9, 0, 16},
                              {9, 0, 16},  {8, 3, 17},  {0, 6, 17}, {0, 8, 18},
                              {0, 9, 18},  {0, 9, 18},  {0, 8, 19}, {0, 5, 19}};
    // The table starts at index 4, so expected[i - 4] pairs it with indices 4..15.
    for (int i = 4; i < 16; ++i) EXPECT_EQ(rgb(sine_ramp_colour(i, 16)), expected[i - 4]) << i;
}

TEST(SineRamp, TwoHundredFiftySixColoursAtLandmarks) {
    // a = 88 (green starts after it), b = 170 (red stops there).
    const struct { int i; Rgb colour; } landmarks[] = {
        {4, {0, 0, 15}},   {30, {4, 0, 15}},  {87, {9, 0, 16}},  {88, {9, 0, 16}},  {100, {9, 2, 16}},
        {170, {0, 9, 18}}, {200, {0, 8, 18}}, {255, {0, 0, 19}},
    };
    for (const auto& l : landmarks) EXPECT_EQ(rgb(sine_ramp_colour(l.i, 256)), l.colour) << l.i;
    // Starts at 15, the blue of index 4, so the first non-decreasing check holds trivially.
    int last_blue = 15;
    for (int i = 4; i < 256; ++i) {
        const Rgb c = rgb(sine_ramp_colour(i, 256));
        // The first two components stay within 0..10 over the whole ramp, while the third only
        // rises.
        EXPECT_TRUE(c[0] >= 0 && c[0] <= 10 && c[1] >= 0 && c[1] <= 10) << i;
        EXPECT_GE(c[2], last_blue) << i;
        if (i <= 88) {
            EXPECT_EQ(c[1], 0) << i;
        }
        if (i >= 170) {
            EXPECT_EQ(c[0], 0) << i;
        }
        last_blue = c[2];
    }
    // The third component ends at 19 at index 255, matching the last landmark.
    EXPECT_EQ(last_blue, 19);
}

TEST_F(PaletteOnScreen, DisplayPaletteChangesOnlyEntriesTwoAndThree) {
    // One 16-entry mode and one larger mode, to show pal 2 touches entries 2 and 3 only, whatever
    // the palette size.
    for (int mode : {18, 0x105}) {
        // The colour-5 square drawn before apply_palette must still be there afterwards, unlike
        // the schemes, which clear the screen.
        std::vector<Rgb> expected = enter_mode(mode, 2, 2);
        gfx::set_color(5);
        gfx::rectangle(gfx::Fill::interior, 0, 0, 10, 10);
        expected[2] = {63, 63, 0};
        expected[3] = {63, 0, 0};
        apply_palette();
        EXPECT_EQ(all_entries(), expected) << mode;
        EXPECT_EQ(gfx::get_pixel(5, 5), 5) << "pal 2 draws nothing";
    }
}

// fig.color selects the scheme. Entries 1..3 are the same for every scheme, so only the scheme's
// own entries are listed.
struct SchemeCase {
    int color;
    std::vector<std::pair<int, Rgb>> further;  // entries beyond 1..3
};

class SchemePalette : public PaletteOnScreen, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemePalette, ChangesTheFixedEntriesAndTheSchemeOnes) {
    // All schemes run in mode 18, so entries from the largest listed index up to 255 keep the
    // mode's default.
    std::vector<Rgb> expected = enter_mode(18, 1, GetParam().color);
    expected[1] = {0, 0, 21};
    expected[2] = {63, 63, 0};
    expected[3] = {63, 0, 0};
    for (const auto& [index, colour] : GetParam().further) expected[index] = colour;
    apply_palette();
    EXPECT_EQ(all_entries(), expected);
    // In mode 18 the message's corner is at 96,80, so 100,85 lies within where its first character
    // is drawn.
    EXPECT_EQ(gfx::get_pixel(100, 85), 0) << "the stand-by message is cleared again";
}

// The stand-by text: colour 2, its top-left corner at x = y pixels / 5 and
// y = x pixels / 8, on a screen cleared first; apply_palette clears it again.
TEST_F(PaletteOnScreen, TheStandByMessageStandsAtItsCornerUntilTheNewPalette) {
    // By the formula above, 96 and 80 for mode 18 mean a screen 480 pixels high and 640 wide.
    const struct { int mode, pal, x, y; } corners[] = {
        {18, 1, 96, 80}, {0x103, 3, 120, 100}, {0x105, 1, 153, 128}};
    for (const auto& c : corners) {
        enter_mode(c.mode, c.pal, 2);
        gfx::set_color(7);
        // The colour-7 square must vanish: the check that every lit pixel is 2 shows the message
        // clears the screen before drawing.
        gfx::rectangle(gfx::Fill::interior, 0, 0, 5, 5);
        show_palette_message();
        // Starting at the screen size lets any lit pixel lower them. If nothing is drawn they stay
        // there, and the upper-bound checks fail.
        int left = gfx::screen.width_px, top = gfx::screen.height_px;
        for (int y = 0; y < gfx::screen.height_px; ++y)
            for (int x = 0; x < gfx::screen.width_px; ++x) {
                const int pixel = gfx::get_pixel(x, y);
                if (pixel == 0) continue;
                ASSERT_EQ(pixel, 2) << c.mode << " at " << x << "," << y;
                left = std::min(left, x), top = std::min(top, y);
            }
        // Up to half a character of blank margin is allowed, since a glyph's first lit pixel need
        // not sit at its cell's corner.
        EXPECT_GE(left, c.x) << c.mode;
        EXPECT_LE(left, c.x + char_width / 2) << c.mode;
        EXPECT_GE(top, c.y) << c.mode;
        EXPECT_LE(top, c.y + char_height / 2) << c.mode;

        apply_palette();
        // The width is cast to size_t before multiplying, so the product is computed in that type.
        const size_t count = static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px;
        EXPECT_EQ(std::count(gfx::screen.pixels, gfx::screen.pixels + count, 0),
                  static_cast<long>(count)) << c.mode << ": the screen is clear again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemePalette,
    ::testing::Values(
        SchemeCase{1, {}}, SchemeCase{4, {}}, SchemeCase{7, {}}, SchemeCase{0, {}},
        SchemeCase{5, {{4, {0, 21, 0}}}},
        SchemeCase{6, {{4, {0, 0, 63}}, {5, {0, 63, 0}}, {6, {0, 63, 63}}, {7, {63, 0, 63}},
                       {8, {0, 0, 42}}, {9, {0, 42, 0}}, {10, {0, 42, 42}}, {11, {42, 0, 42}},
                       {12, {5, 5, 5}}}},
        SchemeCase{2, {{4, {3, 0, 15}}, {5, {6, 0, 15}}, {6, {8, 0, 16}}, {7, {9, 0, 16}},
                       {8, {9, 0, 16}}, {9, {8, 3, 17}}, {10, {0, 6, 17}}, {11, {0, 8, 18}},
                       {12, {0, 9, 18}}, {13, {0, 9, 18}}, {14, {0, 8, 19}}, {15, {0, 5, 19}}}}),
    [](const auto& test) { return "scheme_" + std::to_string(test.param.color); });

TEST_F(PaletteOnScreen, SchemeThreeRampsEveryEntryOfA256ColourMode) {
    std::vector<Rgb> expected = enter_mode(0x101, 1, 3);
    expected[1] = {0, 0, 21};
    expected[2] = {63, 63, 0};
    expected[3] = {63, 0, 0};
    // With 256 entries the ramp spans indices 4..255, computed with a count of 256 rather than 16.
    for (int i = 4; i < 256; ++i) expected[i] = rgb(sine_ramp_colour(i, 256));
    apply_palette();
    EXPECT_EQ(all_entries(), expected);
}

TEST_F(PaletteOnScreen, UserPaletteFillsAsManyEntriesAsTheModeHas) {
    // Each component stays within 0..63 (i % 64, 63 - i % 64, i / 4 up to 63), so the words are
    // valid colours.
    for (int i = 0; i < 256; ++i) user_palette[i] = gfx::colour_word(i % 64, 63 - i % 64, i / 4);
    std::vector<Rgb> expected = enter_mode(18, 3, 1);
    // Mode 18 takes only the first 16 user entries, and entries 16..255 keep the default. Mode
    // 0x103 then takes all 256.
    for (int i = 0; i < 16; ++i) expected[i] = rgb(user_palette[i]);
    apply_palette();
    EXPECT_EQ(all_entries(), expected);

    enter_mode(0x103, 3, 1);
    apply_palette();
    for (int i = 0; i < 256; ++i) EXPECT_EQ(entry(i), rgb(user_palette[i])) << i;
}

}  // namespace
