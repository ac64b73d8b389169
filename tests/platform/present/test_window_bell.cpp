// The window's bell on SDL's dummy audio driver, which plays its queue in
// real time: every bell is a tone and a silence, and a burst of bells never
// queues more than about a second of sound. Without a device, silence.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace {

constexpr int bell_ms = 100;  // 60 ms of tone, 40 ms of silence

class WindowBell : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        window::beep();  // opens the device
        if (window::state.audio == 0) GTEST_SKIP() << "no dummy audio device";
        SDL_ClearQueuedAudio(window::state.audio);
    }
    void TearDown() override { window::close_audio(); }
};

TEST_F(WindowBell, TwoBellsQueueTwoTonesWithTheirSilences) {
    window::beep();
    window::beep();
    const int queued = window::queued_sound_ms();
    EXPECT_LE(queued, 2 * bell_ms);
    EXPECT_GT(queued, 2 * bell_ms - 50);  // the device may have taken a buffer or two
}

TEST_F(WindowBell, ABurstQueuesAtMostASecond) {
    for (int i = 0; i < 96; ++i) window::beep();  // two bells for each of 48 failed rays
    const int queued = window::queued_sound_ms();
    EXPECT_LE(queued, 1000);
    EXPECT_GT(queued, 1000 - bell_ms - 50);
}

// A device that cannot be opened leaves the bell without sound, and the
// sound library's complaints about it (ALSA's for a card that is not
// there) never reach standard error.
TEST(AudioProbe, WithoutADeviceSaysNothing) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:63", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(window::open_audio());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    window::state = window::State();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
