// The connection to the display: only the drivers of the displays named,
// a connection that fails once or twice is tried again and the window
// opens, and one that keeps failing is reported with the display and the
// window library's reason. A flaky connection stands in for the display
// (it fails as SDL's X11 driver does, then connects to the dummy driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace {

TEST(DisplayDrivers, AreThoseOfTheDisplaysNamed) {
    EXPECT_EQ(window::display_drivers(":0", nullptr), "x11");
    EXPECT_EQ(window::display_drivers(nullptr, "wayland-0"), "wayland");
    EXPECT_EQ(window::display_drivers(":0", "wayland-0"), "x11,wayland");
    EXPECT_EQ(window::display_drivers(nullptr, nullptr), "kmsdrm");
}

int failures_left = 0;

bool flaky_connect() {
    if (failures_left > 0) {
        --failures_left;
        SDL_SetError("x11 not available");
        return false;
    }
    return window::connect_display();
}

class FlakyDisplay : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // With a display named, SDL would look for the session's message
        // bus through it (and libdbus leaks doing so): named only where no
        // connection succeeds.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override { window::close(); }
};

TEST_P(FlakyDisplay, OpensOnARetry) {
    failures_left = GetParam();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(window::open_hidden_with(flaky_connect));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(failures_left, 0);
    EXPECT_NE(window::state.renderer, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Failures, FlakyDisplay, ::testing::Values(0, 1, 2));

TEST_F(FlakyDisplay, ThatNeverAnswersIsReportedAfterThreeTries) {
    setenv("DISPLAY", ":57", 1);
    failures_left = 1000;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(window::open_hidden_with(flaky_connect));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tavix: cannot open a window on display :57: x11 not available\n");
    EXPECT_EQ(failures_left, 1000 - 3);
    EXPECT_EQ(window::state.window, nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
