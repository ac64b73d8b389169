// The window on SDL's dummy video driver (no display needed): what it
// shows, read back from its renderer (the palette's colours, rows changed
// since the last present, a palette change over the whole picture, the
// text mode), and closing it, which ends the program as leaving the main
// menu does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace {

class WindowPicture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        host::start_headless("");
        ASSERT_TRUE(window::open_hidden());
        ASSERT_TRUE(gfx::set_video_mode(18));  // 640 x 480: one window pixel per screen pixel
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(window::state.renderer, &width, &height);
        ASSERT_EQ(width, 640);
        ASSERT_EQ(height, 480);
    }
    void TearDown() override {
        window::close();
        gfx::set_video_mode(gfx::text_mode);
    }

    // The window's pixels as 0xRRGGBB.
    static std::vector<uint32_t> shown() {
        std::vector<uint32_t> pixels(640 * 480);
        EXPECT_EQ(SDL_RenderReadPixels(window::state.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       640 * 4),
                  0);
        for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    // The colour of an index as the palette gives it, as 0xRRGGBB.
    static uint32_t colour_of(int index) {
        const uint8_t* rgb = gfx::screen.palette[index];
        return uint32_t{gfx::dac_to_8bit(rgb[0])} << 16 | uint32_t{gfx::dac_to_8bit(rgb[1])} << 8 |
               gfx::dac_to_8bit(rgb[2]);
    }
    // Every window pixel shows the colour of its screen pixel.
    static void expect_screen_shown() {
        const std::vector<uint32_t> pixels = shown();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(pixels[static_cast<size_t>(y) * 640 + x], colour_of(gfx::get_pixel(x, y)))
                    << "pixel " << x << "," << y;
    }
};

TEST_F(WindowPicture, ShowsEveryPixelInItsPaletteColour) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            gfx::set_color((x / 8 + y / 8) % 16);
            gfx::set_pixel(x, y);
        }
    window::present();
    expect_screen_shown();
}

TEST_F(WindowPicture, ShowsRowsChangedSinceTheLastPresent) {
    window::present();
    // Changes at the top, in the middle and at the bottom, one at a time and
    // together, each followed by a present.
    gfx::set_color(12);
    gfx::set_pixel(639, 479);
    window::present();
    expect_screen_shown();
    gfx::set_color(9);
    gfx::rectangle(gfx::Fill::interior, 100, 200, 300, 215);
    gfx::set_pixel(0, 0);
    window::present();
    expect_screen_shown();
    gfx::set_color(0);
    gfx::rectangle(gfx::Fill::interior, 150, 205, 160, 205);
    window::present();
    expect_screen_shown();
}

TEST_F(WindowPicture, PaletteChangeRecoloursTheWholePicture) {
    gfx::set_color(5);
    gfx::rectangle(gfx::Fill::interior, 0, 0, 639, 239);
    window::present();
    gfx::remap_palette(5, gfx::colour_word(63, 32, 0));
    gfx::remap_palette(0, gfx::colour_word(0, 0, 21));
    window::present();
    expect_screen_shown();
    EXPECT_EQ(shown()[0], 0xFF8200u);
}

TEST_F(WindowPicture, TextModeShowsItsCells) {
    ASSERT_TRUE(gfx::set_video_mode(18));
    window::present();
    gfx::set_video_mode(gfx::text_mode);
    gfx::set_text_color(14);
    gfx::set_text_position(1, 1);
    gfx::output_text("\xDB");  // a full block: the whole cell in the ink colour
    window::present();
    // 640 x 400 shown as 640 x 480: the top-left cell covers the first rows.
    const std::vector<uint32_t> pixels = shown();
    EXPECT_EQ(pixels[0], colour_of(14));
    EXPECT_EQ(pixels[7], colour_of(14));
    EXPECT_EQ(pixels[8], colour_of(0));
}

// Without audio the bell is seen: the picture brightened for a moment,
// then as it was once the program has waited past the flash.
TEST_F(WindowPicture, WithoutAudioTheBellFlashesThePicture) {
    window::close_audio();
    window::state.audio_failed = true;
    gfx::set_color(4);
    gfx::rectangle(gfx::Fill::interior, 0, 0, 639, 239);
    window::present();
    window::beep();
    const std::vector<uint32_t> flashed = shown();
    for (const int at : {0, 640 * 479 + 639}) {  // the red half and the black half
        const uint32_t colour = colour_of(gfx::get_pixel(at % 640, at / 640));
        for (const int shift : {0, 8, 16})
            EXPECT_GT(flashed[static_cast<size_t>(at)] >> shift & 0xFF, colour >> shift & 0xFF) << at;
    }
    window::wait(200);
    EXPECT_EQ(window::state.flash_ends_ms, 0u);
    expect_screen_shown();
}

// Closing the window: the start-up text mode is back, console output goes
// to the process's streams again (the report below reaches stderr only
// then), and the status is 0.
void report_mode_at_exit() {
    gfx::VideoConfig config;
    gfx::get_video_config(config);
    console::err("mode %d at exit\n", config.mode);
}

void close_window_by(const SDL_Event& event) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::start_headless("");
    if (!window::open_hidden()) std::exit(9);
    gfx::set_video_mode(0x105);
    std::atexit(report_mode_at_exit);
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
    window::pump_events();
    std::exit(8);  // not reached when the event ends the program
}

// The mouse on the dummy driver: events pushed as the window system would
// deliver them come out of the input queue in the picture's pixels, a run
// of movements as its last one; the pointer is hidden until it moves and
// again when it has rested for 3 seconds.
TEST_F(WindowPicture, MouseEventsReachTheQueueInPicturePixels) {
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    const auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10, event.motion.y = 20;
    push(event);
    event.motion.x = 30, event.motion.y = 40;
    push(event);
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 639, event.button.y = 479;
    push(event);
    event = SDL_Event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = -2;
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    event.wheel.mouseX = 5, event.wheel.mouseY = 6;
    push(event);
    window::pump_events();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    ASSERT_TRUE(window::pointer_first());
    const keyboard::Input moved = window::take_input();
    EXPECT_EQ(moved.pointer.action, pointer::Action::move);
    EXPECT_EQ(moved.pointer.x, 30);
    EXPECT_EQ(moved.pointer.y, 40);
    const keyboard::Input clicked = window::take_input();
    EXPECT_EQ(clicked.pointer.action, pointer::Action::right);
    EXPECT_EQ(clicked.pointer.x, 639);
    EXPECT_EQ(clicked.pointer.y, 479);
    const keyboard::Input turned = window::take_input();
    EXPECT_EQ(turned.pointer.action, pointer::Action::wheel);
    EXPECT_EQ(turned.pointer.notches, 2);  // a flipped wheel turns the other way
    EXPECT_EQ(turned.pointer.x, 5);
    EXPECT_FALSE(window::input_queued());

    window::state.pointer_moved_ms = SDL_GetTicks() - 2900;
    window::pump_events();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    window::state.pointer_moved_ms = SDL_GetTicks() - 3000;
    window::pump_events();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST(WindowDeathTest, ClosingTheWindowRestoresTheTextModeAndEndsWithStatus0) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EXIT(close_window_by(quit), ::testing::ExitedWithCode(0), "mode 3 at exit");
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EXIT(close_window_by(close), ::testing::ExitedWithCode(0), "mode 3 at exit");
}

}  // namespace
