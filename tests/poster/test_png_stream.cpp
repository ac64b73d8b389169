// The PNG written row by row decodes to the rows given, for both depths and
// for odd widths, whose last byte holds a single 4-bit pixel.
#include <gtest/gtest.h>

#include <vector>

#include "poster/png_stream.h"
#include "support/run_tavix.h"

namespace {

TEST(PngStream, DecodesToTheRowsWritten) {
    ScratchDir dir;
    uint8_t rgb[256][3] = {};
    for (int i = 0; i < 256; ++i) rgb[i][0] = rgb[i][1] = rgb[i][2] = static_cast<uint8_t>(i);
    for (const int colours : {16, 256})
        for (const int width : {1, 2, 7, 64, 641}) {
            const int height = 3;
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
            for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % colours);
            const std::string path = dir.file("p.png");
            {
                PngStream png(path, width, height, rgb, colours, 0);
                for (int y = 0; y < height; ++y)
                    ASSERT_TRUE(png.write_row(&pixels[static_cast<size_t>(y) * width]));
                ASSERT_TRUE(png.finish());
            }
            int got_width = 0, got_height = 0;
            std::vector<uint8_t> got, palette;
            ASSERT_TRUE(read_indexed_png(path, got_width, got_height, got, palette));
            EXPECT_EQ(got_width, width);
            EXPECT_EQ(got_height, height);
            EXPECT_EQ(got, pixels) << colours << " colours, " << width << " wide";
            EXPECT_EQ(palette.size(), 3u * colours);
        }
}

}  // namespace
