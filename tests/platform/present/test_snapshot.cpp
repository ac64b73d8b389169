// Snapshots: an indexed PNG whose pixel values are the colour indices and
// whose palette is the current one (read back with libpng), the text cells,
// and the bell count beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/bios.h"
#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "platform/present/snapshot.h"
#include "support/run_tavix.h"

namespace {

TEST(IndexedPng, RoundTripsIndicesAndPalette) {
    ScratchDir dir;
    for (const int colours : {2, 16, 256}) {
        const int width = 37, height = 11;  // odd sizes catch row-stride faults
        std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
        // Each index stays below colours, and adding the row number shifts the pattern by one each
        // row. For example, i = 37 in the 16-colour pass gives (259 + 1) % 16 = 4.
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>((i * 7 + i / width) % colours);
        uint8_t rgb[256][3];
        for (int i = 0; i < 256; ++i) {
            rgb[i][0] = static_cast<uint8_t>(i);
            rgb[i][1] = static_cast<uint8_t>(255 - i);
            // Red rises, green falls and blue wraps at 256, so a swapped or shifted channel breaks
            // the comparison.
            rgb[i][2] = static_cast<uint8_t>(i * 3);
        }
        const std::string path = dir.file("t" + std::to_string(colours) + ".png");
        ASSERT_TRUE(snapshot::write_indexed_png(path, width, height, indices.data(), rgb, colours));

        int read_width = 0, read_height = 0;
        std::vector<uint8_t> pixels, palette;
        ASSERT_TRUE(read_indexed_png(path, read_width, read_height, pixels, palette)) << colours;
        EXPECT_EQ(read_width, width);
        EXPECT_EQ(read_height, height);
        EXPECT_EQ(pixels, indices) << colours;
        // Exactly colours entries come back, so the writer stores no more palette entries than it
        // was given.
        ASSERT_EQ(palette.size(), static_cast<size_t>(colours) * 3);
        for (int i = 0; i < colours; ++i)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(palette[i * 3 + k], rgb[i][k]) << i;
    }
}

TEST(IndexedPng, RefusesWhatItCannotWrite) {
    ScratchDir dir;
    const uint8_t index = 0;
    const uint8_t rgb[1][3] = {{0, 0, 0}};
    // The parent directory does not exist, so the file cannot be created.
    EXPECT_FALSE(snapshot::write_indexed_png(dir.file("none/x.png"), 1, 1, &index, rgb, 1));
    // A zero-width picture is refused as well.
    EXPECT_FALSE(snapshot::write_indexed_png(dir.file("x.png"), 0, 1, &index, rgb, 1));
}

// A snapshot that the key script asks for, in this process.
class ScriptSnapshot : public ::testing::Test {
protected:
    // Restoring the text mode and closing the screen keeps the next test from starting in the mode
    // or screen this one left.
    void TearDown() override {
        gfx::set_video_mode(gfx::text_mode);
        host::close_screen();
    }
    ScratchDir dir_;
};

TEST_F(ScriptSnapshot, GraphicsModeShowsIndicesAndTheCurrentPalette) {
    // The key script takes a snapshot named shot and then supplies 'x'. Everything drawn before
    // read_raw appears in that snapshot.
    host::start_headless("<snap:shot>x", dir_.path().c_str());
    ASSERT_TRUE(gfx::set_video_mode(0x101));
    // DAC components run 0..63, and the snapshot holds them widened by dac_to_8bit.
    gfx::remap_palette(200, gfx::colour_word(63, 31, 1));
    gfx::set_color(200);
    gfx::set_pixel(5, 7);
    gfx::set_color(255);
    gfx::set_pixel(639, 479);
    // The bell is counted in the bells file written beside the snapshot.
    console::out("\a");
    EXPECT_EQ(keyboard::read_raw(), 'x');

    Snapshot shot;
    ASSERT_TRUE(load_snapshot(dir_, "shot", shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    EXPECT_EQ(shot.pixel(5, 7), 200);
    EXPECT_EQ(shot.pixel(639, 479), 255);
    EXPECT_EQ(shot.pixel(0, 0), 0);
    ASSERT_EQ(shot.palette_rgb.size(), 256u * 3);
    EXPECT_EQ(shot.palette_rgb[200 * 3 + 0], gfx::dac_to_8bit(63));
    EXPECT_EQ(shot.palette_rgb[200 * 3 + 1], gfx::dac_to_8bit(31));
    EXPECT_EQ(shot.palette_rgb[200 * 3 + 2], gfx::dac_to_8bit(1));
    EXPECT_TRUE(shot.lines.empty());  // no text cells in a graphics mode
    EXPECT_EQ(dir_.read("bells"), "1\n");
}

TEST_F(ScriptSnapshot, TextModeGivesTheCellsAsUtf8) {
    host::start_headless("<snap:menu>y", dir_.path().c_str());
    ASSERT_TRUE(gfx::set_video_mode(gfx::text_mode));
    bios::set_cursor(2, 4);
    // The trailing spaces do not appear in the line read back, while the four blank cells before
    // column 4 do.
    console::out("MAIN MENU   ");
    bios::set_cursor(3, 0);
    bios::write_char(0xC9, 12);
    EXPECT_EQ(keyboard::read_raw(), 'y');

    Snapshot shot;
    ASSERT_TRUE(load_snapshot(dir_, "menu", shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 400);
    ASSERT_EQ(shot.lines.size(), 25u);
    EXPECT_EQ(shot.lines[2], "    MAIN MENU");
    // Character 0xC9 is the double-line top-left corner of code page 437, U+2554.
    EXPECT_EQ(shot.lines[3], "\u2554");
    EXPECT_EQ(shot.palette_rgb.size(), 16u * 3);
    EXPECT_EQ(dir_.read("bells"), "0\n");
}

TEST_F(ScriptSnapshot, NoSnapshotDirectoryMeansNoFiles) {
    host::start_headless("<snap:shot>x");
    ASSERT_TRUE(gfx::set_video_mode(gfx::text_mode));
    EXPECT_EQ(keyboard::read_raw(), 'x');
    // Without a directory the script still delivers its key but writes no snapshot file.
    EXPECT_FALSE(dir_.exists("shot.png"));
}

}  // namespace
