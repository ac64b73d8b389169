// Where the window puts the picture: 4:3, centred, at whole multiples of
// the frame where they fill most of the window, else filling it; and the
// window's size when it is first shown.
#include <gtest/gtest.h>

#include "platform/present/window_presenter.h"
#include "platform/test_names.h"

namespace {

struct PlacementCase {
    int window_width, window_height, frame_width;
    int x, y, width, height;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, KeepsTheShapeAndPrefersSharpSteps) {
    const PlacementCase& c = GetParam();
    const window::Placement place = window::place_picture(c.window_width, c.window_height, c.frame_width);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{640, 480, 640, 0, 0, 640, 480},       // exact
                      PlacementCase{1280, 960, 640, 0, 0, 1280, 960},     // twice
                      PlacementCase{1920, 1080, 640, 320, 60, 1280, 960},  // wide screen: sharp 2x fits well
                      PlacementCase{1000, 750, 640, 0, 0, 1000, 750},     // 1x would leave too much: fill
                      PlacementCase{700, 525, 640, 30, 22, 640, 480},     // 1x fills most: sharp
                      PlacementCase{800, 480, 1024, 80, 0, 640, 480},     // smaller than the frame: fit
                      PlacementCase{1024, 1000, 1024, 0, 116, 1024, 768},  // tall window
                      PlacementCase{0, 480, 640, 0, 0, 0, 0}),            // minimised
    named_by([](const PlacementCase& c) {
        return "window " + std::to_string(c.window_width) + " " + std::to_string(c.window_height) + " frame " +
               std::to_string(c.frame_width);
    }));

// The window's first size: whole multiples of the mode as the monitor shows
// it, in 15/16 of the usable desktop (a panel of up to some 60 pixels still
// leaves 640 x 480 at twice its size on a 1920 x 1080 desktop).
struct FirstSizeCase {
    int desktop_width, desktop_height, frame_width;
    int width, height;
};

class FirstSize : public ::testing::TestWithParam<FirstSizeCase> {};

TEST_P(FirstSize, IsTheLargestWholeMultipleThatFits) {
    const FirstSizeCase& c = GetParam();
    const window::Size size = window::first_window_size(c.desktop_width, c.desktop_height, c.frame_width);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstSize,
    ::testing::Values(FirstSizeCase{1920, 1080, 640, 1280, 960},   // full HD: twice
                      FirstSizeCase{1920, 1032, 640, 1280, 960},   // with a panel
                      FirstSizeCase{1920, 1080, 1024, 1024, 768},  // Super VGA stays once
                      FirstSizeCase{1920, 1080, 800, 800, 600},
                      FirstSizeCase{1366, 738, 640, 640, 480},     // a laptop
                      FirstSizeCase{2560, 1400, 640, 1280, 960},   // 3x would not fit
                      FirstSizeCase{3840, 2112, 640, 2560, 1920},  // 4K: four times
                      FirstSizeCase{800, 570, 1024, 712, 534},     // smaller than the mode: 4:3 that fits
                      FirstSizeCase{0, 0, 640, 1, 1}),             // no desktop at all
    named_by([](const FirstSizeCase& c) {
        return "desktop " + std::to_string(c.desktop_width) + " " + std::to_string(c.desktop_height) + " frame " +
               std::to_string(c.frame_width);
    }));

// A point of the window as a pixel of the frame: the picture's corners,
// rounding down in both directions, and the letterbox beyond its edges.
TEST(FramePixel, MapsThroughScalingAndLetterbox) {
    // 1000 x 750 fills a 1000 x 750 window with 640 x 400 (text screen): 1.5625 x 1.875.
    const window::Placement filled = window::place_picture(1000, 750, 640);
    struct Case {
        int window_x, window_y, x, y;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{999, 749, 639, 399}, Case{1, 1, 0, 0}, Case{2, 2, 1, 1},
                         Case{500, 375, 320, 200}, Case{-1, -1, -1, -1}, Case{1000, 750, 640, 400}}) {
        const window::Pixel pixel = window::frame_pixel(filled, 640, 400, c.window_x, c.window_y);
        EXPECT_EQ(pixel.x, c.x) << c.window_x;
        EXPECT_EQ(pixel.y, c.y) << c.window_y;
    }
    // A wide window: the 1280 x 960 picture of a 640 x 480 frame starts at (320, 60).
    const window::Placement boxed = window::place_picture(1920, 1080, 640);
    for (const Case c : {Case{320, 60, 0, 0}, Case{321, 61, 0, 0}, Case{322, 62, 1, 1}, Case{319, 59, -1, -1},
                         Case{0, 0, -160, -30}, Case{1599, 1019, 639, 479}, Case{1600, 1020, 640, 480}}) {
        const window::Pixel pixel = window::frame_pixel(boxed, 640, 480, c.window_x, c.window_y);
        EXPECT_EQ(pixel.x, c.x) << c.window_x;
        EXPECT_EQ(pixel.y, c.y) << c.window_y;
    }
    const window::Pixel minimised = window::frame_pixel(window::place_picture(0, 0, 640), 640, 480, 5, 5);
    EXPECT_LT(minimised.x, 0);
}

}  // namespace
