// A screen for the engines in this process: the headless display in a
// graphics mode whose geometry is copied into the figure state, as the
// program's mode change does, and keys from a key script.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/figure/figure_state.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"

constexpr int mode_640x480x16 = 18;
constexpr int mode_640x480x256 = 0x101;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { use_mode(mode_640x480x16); }

    // A cleared screen in `mode`, a zero-filled figure state with its
    // geometry, and keys from `keys`.
    static void use_mode(int mode, const char* keys = "") {
        host::start_headless(keys);
        ASSERT_NE(gfx::set_video_mode(mode), 0);
        gfx::VideoConfig config;
        gfx::get_video_config(config);
        fig = FigureState{};
        fig.maxx = config.x_pixels - 1;
        fig.maxy = config.y_pixels - 1;
        fig.num_colors = config.colours;
        fig.escape_colors = static_cast<int16_t>(config.colours - 3);
    }

    static std::vector<uint8_t> picture() {
        const gfx::Screen& s = gfx::screen;
        return {s.pixels, s.pixels + static_cast<size_t>(s.width_px) * s.height_px};
    }

    static long count_colour(int colour) {
        const gfx::Screen& s = gfx::screen;
        const uint8_t* begin = s.pixels;
        const uint8_t* end = begin + static_cast<size_t>(s.width_px) * s.height_px;
        return static_cast<long>(std::count(begin, end, colour));
    }

    // Makes pixel (0, 0) the point (x, y) of the plane, keeping the pixel
    // size and constants of the current window.
    static void put_pixel_zero_at(double x, double y) {
        fig.xmin = x;
        fig.ymax = y;
    }

    // The default MSet figure with its window and constants as a computation
    // sets them up (before the shift), in `scheme`.
    static void default_mset_window(int scheme) {
        set_mset_defaults();
        fig.color = scheme;
        set_window_from_center();
        prepare_figure_constants();
    }
};
