// The bell in the window: a short square wave, as the PC speaker gave it,
// then a short silence, so that bells in a row are heard one by one.
#include <SDL.h>

#include <vector>

#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace window {
namespace {

constexpr int sample_rate = 22050;
constexpr int tone_hz = 880;
constexpr int tone_ms = 60;
constexpr int gap_ms = 40;
// Bells that would make the sound waiting longer than this are dropped: a
// burst of failures must not keep the speaker going for seconds.
constexpr int queue_limit_ms = 1000;
constexpr Sint16 amplitude = 4000;

constexpr Uint32 bytes_of_ms(int ms) {
    return static_cast<Uint32>(sample_rate * ms / 1000) * sizeof(Sint16);
}

bool open_audio() {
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

// One bell: the tone, then the gap.
std::vector<Sint16> bell_sound() {
    std::vector<Sint16> wave(bytes_of_ms(tone_ms + gap_ms) / sizeof(Sint16), 0);
    const size_t tone_samples = bytes_of_ms(tone_ms) / sizeof(Sint16);
    const size_t half_period = sample_rate / tone_hz / 2;
    for (size_t i = 0; i < tone_samples; ++i) wave[i] = (i / half_period) % 2 ? amplitude : -amplitude;
    return wave;
}

}  // namespace

void beep() {
    if (!open_audio()) return;
    static const std::vector<Sint16> sound = bell_sound();
    const Uint32 bytes = static_cast<Uint32>(sound.size() * sizeof(Sint16));
    if (SDL_GetQueuedAudioSize(state.audio) + bytes > bytes_of_ms(queue_limit_ms)) return;
    SDL_QueueAudio(state.audio, sound.data(), bytes);
    SDL_PauseAudioDevice(state.audio, 0);
}

int queued_sound_ms() {
    if (state.audio == 0) return 0;
    return static_cast<int>(SDL_GetQueuedAudioSize(state.audio) / sizeof(Sint16) * 1000 / sample_rate);
}

void close_audio() {
    if (state.audio != 0) SDL_CloseAudioDevice(state.audio);
    state.audio = 0;
}

}  // namespace window
