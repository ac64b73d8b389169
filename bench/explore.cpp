// Speed of the figure screen's tools at 1024 x 768 in 256 colours, as ratios
// measured in the same run:
// - one key in the zoom box (edge images put back, the key, edge images
//   saved, the box drawn) and one key in Measure (arm strips, cursor and the
//   coordinate read-out redrawn): counters ms_per_key and share_of_frame, the
//   key's time over a 16 ms frame (goal: well below 1);
// - the figure screen around a computation against the bare computation of
//   the default MSet: counter overhead (goal: about 1.00);
// - Back and Forward between two figures of the history, each picture put
//   back from memory: counter ms_per_step (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/figure/figure_state.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "explore/figure_history.h"
#include "explore/figure_screen.h"
#include "explore/measure.h"
#include "explore/zoom_box.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

using clock_type = std::chrono::steady_clock;
constexpr int keys_per_run = 400;
constexpr double frame_ms = 16.0;

double ms_since(clock_type::time_point start) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// The default MSet on a 1024 x 768 screen, computed once per mode set.
void show_default_mset() {
    host::start_headless("");
    set_mode(0x105);
    set_mset_defaults();
    fig.color = 1;
    fig.pal = 1;
    compute_mset();
}

// Keys that move back and forth, so the tool stays in the middle.
std::string back_and_forth(const char* one, const char* other) {
    std::string keys;
    for (int i = 0; i < keys_per_run / 2; ++i) keys += std::string(one) + other;
    return keys + "<Esc>";
}

void report_per_key(benchmark::State& state, double total_ms, long keys) {
    const double per_key = total_ms / static_cast<double>(keys);
    state.counters["ms_per_key"] = per_key;
    state.counters["share_of_frame"] = per_key / frame_ms;
}

void BM_ZoomBoxKey(benchmark::State& state) {
    show_default_mset();
    const std::string keys = back_and_forth("<Right>", "<PgUp>") + back_and_forth("<Left>", "<PgDn>");
    double total_ms = 0;
    long pressed = 0;
    for (auto _ : state) {
        host::start_headless(keys.c_str());
        const auto start = clock_type::now();
        zoom_box();  // the first Esc ends it
        total_ms += ms_since(start);
        pressed += keys_per_run + 1;
    }
    report_per_key(state, total_ms, pressed);
}
BENCHMARK(BM_ZoomBoxKey)->Unit(benchmark::kMillisecond);

void BM_MeasureKey(benchmark::State& state) {
    show_default_mset();
    strip_image.allocate({0, 0, 1023, static_cast<gfx::coord>(5 * char_height + 5)});
    strip_image.grab();
    const std::string keys = back_and_forth("<Right>", "<Up>");
    double total_ms = 0;
    long pressed = 0;
    for (auto _ : state) {
        host::start_headless(keys.c_str());
        const auto start = clock_type::now();
        int newton_period = 0;
        measure_figure(newton_period);
        total_ms += ms_since(start);
        pressed += keys_per_run + 1;
    }
    strip_image.release();
    report_per_key(state, total_ms, pressed);
}
BENCHMARK(BM_MeasureKey)->Unit(benchmark::kMillisecond);

void BM_HistoryStep(benchmark::State& state) {
    show_default_mset();
    figure_history::record(0);
    fig.maxiter = 500;  // a second figure: other parameters, the same picture size
    figure_history::record(0);
    double total_ms = 0;
    long steps = 0;
    for (auto _ : state) {
        const auto start = clock_type::now();
        benchmark::DoNotOptimize(figure_history::back());
        benchmark::DoNotOptimize(figure_history::forward());
        total_ms += ms_since(start);
        steps += 2;
    }
    figure_history::clear();
    state.counters["ms_per_step"] = total_ms / static_cast<double>(steps);
}
BENCHMARK(BM_HistoryStep)->Unit(benchmark::kMillisecond);

// The bare computation and the figure screen around the same computation
// (timing message, a key, the menu, Done), alternating in one loop.
void BM_FigureScreenOverhead(benchmark::State& state) {
    double bare_ms = 0, screen_ms = 0;
    for (auto _ : state) {
        show_default_mset();  // leaves the screen set up
        gfx::clear_screen();
        auto start = clock_type::now();
        compute_mset();
        bare_ms += ms_since(start);

        host::start_headless("x7");
        set_mode(0x105);
        figure_origin = 0;
        start = clock_type::now();
        run_figure_screen();
        screen_ms += ms_since(start);
    }
    state.counters["bare_ms"] = bare_ms / static_cast<double>(state.iterations());
    state.counters["screen_ms"] = screen_ms / static_cast<double>(state.iterations());
    state.counters["overhead"] = screen_ms / bare_ms;
}
BENCHMARK(BM_FigureScreenOverhead)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
