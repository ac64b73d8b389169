// A headless display for the graphics kit's tests, and small readers of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/graphics.h"
#include "platform/host.h"

// The six graphics modes with what they must report.
struct ModeCase {
    int mode;
    int width, height, colours, columns, rows;
    long screen_block_bytes;
};
inline const ModeCase all_modes[] = {
    {18, 640, 480, 16, 80, 30, 153606},      {0x101, 640, 480, 256, 80, 30, 307206},
    {0x102, 800, 600, 16, 100, 37, 240006},  {0x103, 800, 600, 256, 100, 37, 480006},
    {0x104, 1024, 768, 16, 128, 48, 393222}, {0x105, 1024, 768, 256, 128, 48, 786438},
};
inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode 0x" << std::hex << c.mode; }

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::start_headless("");
        ASSERT_TRUE(gfx::set_video_mode(18));
    }
    void TearDown() override { gfx::set_video_mode(gfx::text_mode); }
};

struct Bounds {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

// The box around every pixel that is not 0.
inline Bounds painted_bounds() {
    Bounds b;
    for (int y = 0; y < gfx::screen.height_px; ++y)
        for (int x = 0; x < gfx::screen.width_px; ++x)
            if (gfx::get_pixel(x, y) != 0) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

inline long count_pixels(int colour) {
    const long size = static_cast<long>(gfx::screen.width_px) * gfx::screen.height_px;
    return std::count(gfx::screen.pixels, gfx::screen.pixels + size, colour);
}
