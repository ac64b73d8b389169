// The bell in the window: a short square wave, as the PC speaker gave it,
// then a short silence, so that bells in a row are heard one by one.
// Without an audio device the window flashes instead.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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

// Standard error goes to /dev/null while it lives: the sound libraries
// report every device they fail to open there (ALSA some eight lines on a
// machine without a sound card), and a missing device is no fault of ours.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ >= 0) ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// The flash that stands for a bell without audio.
constexpr Uint32 flash_ms = 100;

}  // namespace

bool open_audio() {
    if (state.audio != 0) return true;
    if (state.audio_failed) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        state.audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    state.audio_failed = state.audio == 0;
    return !state.audio_failed;
}

namespace {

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
    if (!open_audio()) return flash();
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

void flash() {
    if (!state.renderer || state.flash_ends_ms != 0) return;
    state.flash_ends_ms = SDL_GetTicks() + flash_ms;
    state.redraw_due = true;
    present();
}

void close_audio() {
    if (state.audio != 0) SDL_CloseAudioDevice(state.audio);
    state.audio = 0;
}

}  // namespace window
