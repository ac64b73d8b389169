// Video modes, their configuration, the default palettes and the palette
// registers.
#include <cstring>

#include "platform/host/session.h"
#include "platform/test_graphics_fixture.h"

using namespace gfx;

class ModeTest : public KitTest, public ::testing::WithParamInterface<ModeCase> {};

// The rectangle drawn before the mode change shows that setting the mode clears every pixel to 0
// and resets the colour.
TEST_P(ModeTest, SetsTheModeClearedWithItsConfiguration) {
    const ModeCase& c = GetParam();
    set_color(5);
    rectangle(Fill::interior, 0, 0, 20, 20);
    ASSERT_TRUE(set_video_mode(c.mode));
    VideoConfig config;
    get_video_config(config);
    EXPECT_EQ(config.mode, c.mode);
    EXPECT_EQ(config.x_pixels, c.width);
    EXPECT_EQ(config.y_pixels, c.height);
    EXPECT_EQ(config.colours, c.colours);
    EXPECT_EQ(config.bits_per_pixel, c.colours == 16 ? 4 : 8);
    EXPECT_EQ(config.text_columns, c.columns);
    EXPECT_EQ(config.text_rows, c.rows);
    // Every mode is expected to report the same adapter and monitor numbers.
    EXPECT_EQ(config.adapter, 7);
    EXPECT_EQ(config.monitor, 6);
    EXPECT_EQ(count_pixels(0), static_cast<long>(c.width) * c.height);
    EXPECT_EQ(get_color(), 0);
}

TEST_P(ModeTest, ColourIsKeptModuloTheModesColours) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    for (int colour : {0, 1, 15, 16, 17, 255, 256, 300, -1, 32767}) {
        set_color(colour);
        // The expected value maps negative colours into range: with 16 colours, -1 gives ((-1 %
        // 16) + 16) % 16 = 15.
        EXPECT_EQ(get_color(), ((colour % c.colours) + c.colours) % c.colours) << colour;
    }
}

TEST_P(ModeTest, PaletteIndicesBeyondTheModeAreIgnored) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    // A remap that takes effect must change palette_serial.
    const uint32_t serial = screen.palette_serial;
    remap_palette(c.colours - 1, colour_word(1, 2, 3));
    EXPECT_EQ(screen.palette[c.colours - 1][2], 3);
    EXPECT_NE(screen.palette_serial, serial);
    if (c.colours == 16) {
        // Index 16 lies past a 16-colour mode, so its table entry keeps 0 even though the table
        // has room for it.
        remap_palette(16, colour_word(63, 63, 63));
        EXPECT_EQ(screen.palette[16][0], 0);
    }
    remap_palette(-1, colour_word(63, 63, 63));  // must not write before the table
}

INSTANTIATE_TEST_SUITE_P(AllModes, ModeTest, ::testing::ValuesIn(all_modes), named_by(mode_name));

// The text mode reports mode 3 with no pixel size. get_pixel gives -1, and every drawing call
// below must return without drawing.
TEST_F(KitTest, TextModeReportsModeThreeWithoutPixels) {
    ASSERT_TRUE(set_video_mode(text_mode));
    VideoConfig config;
    get_video_config(config);
    EXPECT_EQ(config.mode, 3);
    EXPECT_EQ(config.x_pixels, 0);
    EXPECT_EQ(config.y_pixels, 0);
    EXPECT_EQ(config.text_columns, 80);
    EXPECT_EQ(config.text_rows, 25);
    EXPECT_EQ(config.colours, 16);
    EXPECT_EQ(get_pixel(0, 0), -1);
    set_pixel(0, 0);  // nothing to draw on: no effect, no fault
    rectangle(Fill::interior, 0, 0, 10, 10);
    ellipse(Fill::interior, 0, 0, 10, 10);
    flood_fill(1, 1, 2);
    draw_vector_text(0, 0, "text");
}

// Mode 0x13 is not in the mode table: the call fails, and the fixture's mode 18 and its pixels
// stay as they were.
TEST_F(KitTest, AModeOutsideTheTableFailsAndLeavesTheDisplay) {
    set_color(4);
    set_pixel(3, 3);
    EXPECT_FALSE(set_video_mode(0x13));
    VideoConfig config;
    get_video_config(config);
    EXPECT_EQ(config.mode, 18);
    EXPECT_EQ(get_pixel(3, 3), 4);
}

TEST_F(KitTest, WithoutADisplayEveryGraphicsModeFails) {
    set_color(4);
    set_pixel(3, 3);
    // With the backend set to none, every graphics mode is refused and the adapter reads -1, but
    // the text mode can still be set.
    host::session().backend = host::Backend::none;
    for (const ModeCase& c : all_modes) EXPECT_FALSE(set_video_mode(c.mode)) << c.mode;
    VideoConfig config;
    get_video_config(config);
    EXPECT_EQ(config.adapter, -1);
    EXPECT_EQ(config.mode, 18);
    EXPECT_EQ(get_pixel(3, 3), 4);
    EXPECT_TRUE(set_video_mode(text_mode));
}

TEST_F(KitTest, SixteenColourModesStartWithTheEgaColours) {
    const uint8_t expected[16][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
        {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    // The remap of entry 9 before each mode set checks that setting the mode puts the default
    // table back.
    for (int mode : {18, text_mode}) {
        remap_palette(9, 0);
        ASSERT_TRUE(set_video_mode(mode));
        EXPECT_EQ(std::memcmp(screen.palette, expected, sizeof expected), 0) << mode;
    }
}

TEST_F(KitTest, TwoHundredFiftySixColourModesStartWithTheVgaBiosTable) {
    ASSERT_TRUE(set_video_mode(0x101));
    struct Entry {
        int index, red, green, blue;
    };
    // Spot checks in 6-bit components across the 256-entry default table, from index 15 to the
    // black entries at the end.
    const Entry landmarks[] = {
        {15, 63, 63, 63}, {16, 0, 0, 0},     {17, 5, 5, 5},     {23, 24, 24, 24}, {31, 63, 63, 63},
        {32, 0, 0, 63},   {33, 16, 0, 63},   {36, 63, 0, 63},   {40, 63, 0, 0},   {44, 63, 63, 0},
        {48, 0, 63, 0},   {52, 0, 63, 63},   {55, 0, 16, 63},   {56, 31, 31, 63}, {57, 39, 31, 63},
        {80, 45, 45, 63}, {81, 49, 45, 63},  {104, 0, 0, 28},   {128, 14, 14, 28}, {152, 20, 20, 28},
        {176, 0, 0, 16},  {200, 8, 8, 16},   {224, 11, 11, 16}, {247, 11, 12, 16}, {248, 0, 0, 0},
        {255, 0, 0, 0},
    };
    for (const Entry& e : landmarks) {
        EXPECT_EQ(screen.palette[e.index][0], e.red) << e.index;
        EXPECT_EQ(screen.palette[e.index][1], e.green) << e.index;
        EXPECT_EQ(screen.palette[e.index][2], e.blue) << e.index;
    }
}

TEST_F(KitTest, RemapKeepsSixBitsOfEachComponent) {
    // The colour word holds red in the low byte, then green, then blue. Each keeps its low six
    // bits, so 0x41 becomes 0x01 and 0x7F and 0xFF both become 0x3F.
    remap_palette(3, 0x00FF7F41u);  // red 0x41, green 0x7F, blue 0xFF
    EXPECT_EQ(screen.palette[3][0], 0x01);
    EXPECT_EQ(screen.palette[3][1], 0x3F);
    EXPECT_EQ(screen.palette[3][2], 0x3F);
}

TEST_F(KitTest, RemapInTheTextModeChangesAnAttributeColour) {
    ASSERT_TRUE(set_video_mode(text_mode));
    // In the text mode the palette entry is the colour of attribute value 12.
    remap_palette(12, colour_word(63, 0, 0));
    EXPECT_EQ(screen.palette[12][0], 63);
    EXPECT_EQ(screen.palette[12][1], 0);
}

TEST_F(KitTest, RemapAllTakesAsManyColoursAsTheModeHas) {
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = colour_word(i & 63, 1, 2);
    // In the fixture's 16-colour mode only the first 16 words are taken, so entry 15 gets red 15
    // and entry 16 keeps 0.
    remap_all_palette(colours);
    EXPECT_EQ(screen.palette[15][0], 15);
    EXPECT_EQ(screen.palette[16][1], 0);  // beyond a 16-colour mode
    ASSERT_TRUE(set_video_mode(0x105));
    // Mode 0x105 takes all 256 words; word 255 has red 255 & 63 = 63.
    remap_all_palette(colours);
    EXPECT_EQ(screen.palette[255][0], 63);
    EXPECT_EQ(screen.palette[255][2], 2);
}

TEST_F(KitTest, ModeChangeResetsColourPenAndPalette) {
    set_color(7);
    move_to(100, 100);
    remap_palette(1, colour_word(63, 63, 63));
    // Mode 18 resets the colour to 0, the palette to its defaults (entry 1 is back to blue 42) and
    // the pen to (0, 0).
    ASSERT_TRUE(set_video_mode(18));
    EXPECT_EQ(get_color(), 0);
    EXPECT_EQ(screen.palette[1][2], 42);
    set_color(1);
    line_to(0, 0);  // from the pen's reset position (0, 0): one pixel
    EXPECT_EQ(count_pixels(1), 1);
}

// An off-screen surface of any size: cleared, drawn on with clipping at its
// own edges, in the colours asked for, with the palette kept.
TEST_F(KitTest, ASurfaceOfAnySizeKeepsThePaletteAndClipsAtItsEdges) {
    // The surface is cleared and sized as asked, but the palette remap made before it survives.
    ASSERT_TRUE(set_video_mode(0x101));
    remap_palette(7, colour_word(1, 2, 3));
    set_color(9);
    rectangle(Fill::interior, 0, 0, 20, 20);
    set_surface_mode(2047, 3, 256);
    EXPECT_EQ(screen.width_px, 2047);
    EXPECT_EQ(screen.height_px, 3);
    EXPECT_EQ(count_pixels(0), 2047L * 3);
    EXPECT_EQ(screen.palette[7][2], 3);
    // Colours wrap modulo the surface's 256 colours, so 300 is kept as 44.
    set_color(300);
    EXPECT_EQ(get_color(), 300 % 256);
    // The ellipse reaches past the right, top and bottom edges. The pixel counts show that only
    // colours 0 and 44 are left, with nothing written outside the 2047 x 3 surface.
    ellipse(Fill::interior, 2040, -5, 2060, 7);
    EXPECT_EQ(get_pixel(2046, 1), 300 % 256);
    EXPECT_EQ(count_pixels(0) + count_pixels(300 % 256), 2047L * 3);
    // With 16 colours, colour 17 wraps to 1.
    set_surface_mode(40, 30, 16);
    set_color(17);
    EXPECT_EQ(get_color(), 1);
}
