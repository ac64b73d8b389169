// The bell in the window: a short square wave, as the PC speaker gave it.
#include <SDL.h>

#include <vector>

#include "platform/window_presenter.h"
#include "platform/window_state.h"

namespace window {
namespace {

constexpr int sample_rate = 22050;
constexpr int tone_hz = 880;
constexpr int beep_ms = 60;
constexpr Sint16 amplitude = 4000;

bool open_audio() {
    // The device is opened on the first beep only; a failure is remembered in audio_failed, so
    // later beeps return at once and do not retry the audio subsystem.
    if (state.audio != 0) return true;
    if (state.audio_failed) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        state.audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    state.audio_failed = state.audio == 0;
    return !state.audio_failed;
}

}  // namespace

void beep() {
    if (!open_audio()) return;
    // 22050 * 60 / 1000 = 1323 samples, 60 ms at the sample rate.
    std::vector<Sint16> wave(static_cast<size_t>(sample_rate * beep_ms / 1000));
    // Integer division: 22050 / 880 = 25, halved to 12, so the sign flips every 12 samples.
    const size_t half_period = sample_rate / tone_hz / 2;
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = (i / half_period) % 2 ? amplitude : -amplitude;
    SDL_QueueAudio(state.audio, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
    // An SDL device opens paused; unpausing plays what was queued, and later beeps add to the same
    // queue.
    SDL_PauseAudioDevice(state.audio, 0);
}

void close_audio() {
    // The id goes back to 0 so that open_audio would open a new device; audio_failed is left as it
    // was.
    if (state.audio != 0) SDL_CloseAudioDevice(state.audio);
    state.audio = 0;
}

}  // namespace window
