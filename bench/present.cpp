// Cost of showing a 1024 x 768 256-colour frame in the window, as measured
// in one run (counter ms_per_present; goal: below 2 ms, counter
// budget_share below 1):
// - every pixel changed since the last present (the worst case: a new
//   mode, a stored figure drawn), also against a plain copy of the indices
//   (counter copy_ratio);
// - a palette change before every present (everything converted again);
// - a band of 16 rows changed (a computation between two progress pictures);
// - nothing changed (a present while waiting for a key).
// Runs in a real window when there is a display (e.g. under xvfb-run), else
// with SDL's dummy video driver (a software renderer); the label names the
// renderer. Times are the thread's CPU time, the cost of a present, so that
// other work on the machine does not count (with a real display the X
// server's share is not included).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace {

double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr double budget_ms = 2.0;
constexpr int band_rows = 16;

bool open_window() {
    static bool opened = false;
    if (opened) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TAVIX_VIDEO", "sdl", 1);
    unsetenv("TAVIX_KEYS");
    unsetenv("TAVIX_SNAPSHOT_DIR");
    host::init(false);
    opened = host::backend() == host::Backend::window && gfx::set_video_mode(0x105);
    return opened;
}

const char* renderer_name() {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(window::state.renderer, &info) == 0 ? info.name : "?";
}

// Paints rows first..last with a pattern that differs from round to round.
void paint_rows(int first, int last, int round) {
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < gfx::screen.width_px; ++x)
            gfx::screen.pixels[static_cast<size_t>(y) * gfx::screen.width_px + x] =
                static_cast<uint8_t>((x ^ y) + round);
}

double copy_ms() {
    const size_t bytes = static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px;
    std::vector<uint8_t> target(bytes);
    constexpr int rounds = 50;
    const double start = cpu_ms();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(target.data(), gfx::screen.pixels, bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    return (cpu_ms() - start) / rounds;
}

enum class Change { whole_frame, palette, band, nothing };

// Makes the change of one round outside the timed part.
void change_screen(Change change, int round) {
    const int last_row = gfx::screen.height_px - 1;
    switch (change) {
        case Change::whole_frame: paint_rows(0, last_row, round); break;
        case Change::palette: gfx::remap_palette(5, gfx::colour_word(round % 64, 0, 63 - round % 64)); break;
        case Change::band: {
            const int first = round * band_rows % (last_row + 1);
            paint_rows(first, std::min(first + band_rows - 1, last_row), round);
            break;
        }
        case Change::nothing: break;
    }
}

void BM_Present1024(benchmark::State& state, Change change) {
    if (!open_window()) return state.SkipWithError("no window could be opened");
    paint_rows(0, gfx::screen.height_px - 1, 0);
    window::present();
    double total_ms = 0;
    int round = 1;
    for (auto _ : state) {
        change_screen(change, round++);
        const double start = cpu_ms();
        window::present();
        total_ms += cpu_ms() - start;
    }
    const double per_present = total_ms / static_cast<double>(state.iterations());
    state.counters["ms_per_present"] = per_present;
    state.counters["budget_share"] = per_present / budget_ms;
    if (change == Change::whole_frame) state.counters["copy_ratio"] = per_present / copy_ms();
    state.SetLabel(renderer_name());
}
BENCHMARK_CAPTURE(BM_Present1024, every_pixel_changed, Change::whole_frame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Present1024, palette_changed, Change::palette)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Present1024, band_of_rows_changed, Change::band)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Present1024, nothing_changed, Change::nothing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
