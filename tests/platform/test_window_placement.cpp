// Where the window puts the picture: 4:3, centred, at whole multiples of
// the frame where they fill most of the window, else filling it.
#include <gtest/gtest.h>

#include "platform/window_presenter.h"
#include "test_names.h"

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

}  // namespace
