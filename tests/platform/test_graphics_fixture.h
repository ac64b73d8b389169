// A headless display for the graphics kit's tests, and small readers of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "platform/test_names.h"

// The six graphics modes with what they must report.
struct ModeCase {
    // mode is the number given to gfx::set_video_mode; columns and rows are the width over 8 and
    // the height over 16, rounded down, e.g. 600 / 16 gives 37.
    int mode;
    int width, height, colours, columns, rows;
    // width * height / 2 + 6 for 16 colours (640 * 480 / 2 + 6 = 153606) and width * height + 6
    // for 256 (307206).
    long screen_block_bytes;
};
inline const ModeCase all_modes[] = {
    {18, 640, 480, 16, 80, 30, 153606},      {0x101, 640, 480, 256, 80, 30, 307206},
    {0x102, 800, 600, 16, 100, 37, 240006},  {0x103, 800, 600, 256, 100, 37, 480006},
    {0x104, 1024, 768, 16, 128, 48, 393222}, {0x105, 1024, 768, 256, 128, 48, 786438},
};
inline std::string mode_name(const ModeCase& c) {
    // 16 bytes hold "mode 0x" (7), up to 8 hex digits of an unsigned and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "mode 0x%X", static_cast<unsigned>(c.mode));
    return name;
}
// Found by gtest through the argument type, so a failing case prints as its mode name.
inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << mode_name(c); }

// "box 10 200 to 600 203"; a negative coordinate reads "m20".
inline std::string box_name(int x1, int y1, int x2, int y2) {
    // A '-' would otherwise become its character code in test_name.
    const auto number = [](int v) { return v < 0 ? "m" + std::to_string(-v) : std::to_string(v); };
    return "box " + number(x1) + " " + number(y1) + " to " + number(x2) + " " + number(y2);
}

class KitTest : public ::testing::Test {
protected:
    // Each test begins on a headless host in mode 18; the ASSERT stops the test if the mode cannot
    // be set.
    void SetUp() override {
        host::start_headless("");
        ASSERT_TRUE(gfx::set_video_mode(18));
    }
    void TearDown() override { gfx::set_video_mode(gfx::text_mode); }
};

struct Bounds {
    // Starts inverted, so empty() holds until a pixel widens the box.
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
    // The product is taken in long; pixels are then counted directly in the screen buffer, one
    // element per pixel.
    const long size = static_cast<long>(gfx::screen.width_px) * gfx::screen.height_px;
    return std::count(gfx::screen.pixels, gfx::screen.pixels + size, colour);
}
