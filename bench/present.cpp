// Cost of showing a frame in the window, as measured in one run:
// - presenting a 1024 x 768 256-colour frame whose palette stays (counter
//   ms_per_present; goal: below 2 ms, counter budget_share below 1), and
//   against a plain copy of its indices (counter copy_ratio);
// - the same with a palette change before every present, which converts
//   the palette again (counter ms_per_present).
// Runs in a real window when there is a display, else with SDL's dummy
// video driver (a software renderer). Times are the thread's CPU time, the
// cost of a present, so that other work on the machine does not count
// (with a real display the X server's share is not included).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/window_presenter.h"

namespace {

double cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr double budget_ms = 2.0;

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
    for (int y = 0; opened && y < gfx::screen.height_px; ++y)
        for (int x = 0; x < gfx::screen.width_px; ++x)
            gfx::screen.pixels[static_cast<size_t>(y) * gfx::screen.width_px + x] =
                static_cast<uint8_t>(x ^ y);
    return opened;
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

void report(benchmark::State& state, double total_ms) {
    const double per_present = total_ms / static_cast<double>(state.iterations());
    state.counters["ms_per_present"] = per_present;
    state.counters["budget_share"] = per_present / budget_ms;
}

void BM_Present1024(benchmark::State& state) {
    if (!open_window()) return state.SkipWithError("no window could be opened");
    const double copy = copy_ms();
    double total_ms = 0;
    for (auto _ : state) {
        const double start = cpu_ms();
        window::present();
        total_ms += cpu_ms() - start;
    }
    report(state, total_ms);
    state.counters["copy_ratio"] = total_ms / static_cast<double>(state.iterations()) / copy;
}
BENCHMARK(BM_Present1024)->Unit(benchmark::kMillisecond);

void BM_Present1024PaletteChange(benchmark::State& state) {
    if (!open_window()) return state.SkipWithError("no window could be opened");
    double total_ms = 0;
    int shade = 0;
    for (auto _ : state) {
        gfx::remap_palette(5, gfx::colour_word(shade, 0, 63 - shade));
        shade = (shade + 1) % 64;
        const double start = cpu_ms();
        window::present();
        total_ms += cpu_ms() - start;
    }
    report(state, total_ms);
}
BENCHMARK(BM_Present1024PaletteChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
