// Iterations per second of the deep MSet engine (perturbation around a
// reference orbit) against the double engine: one interior point, which
// runs all maxiter steps of the escape stage, inside the period-3
// component at heights 1e-50, 1e-100, 1e-300 and 1e-400 and, for the double
// engine, at height 1. Counter `iterations_per_s`; the deep runs also
// report `slowdown` against the double run of the same process.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/deep_window.h"
#include "engine/exact_figure.h"
#include "engine/figure_state.h"
#include "engine/mset.h"
#include "engine/perturbation.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace {

constexpr int steps = 100000;
const char* const period_3_nucleus = "-1.75487766624669276004950889635852869189460661777279";
double double_rate = 0.0;  // iterations a second of the double engine, measured first

void set_up(const char* height) {
    host::start_headless("");
    gfx::set_video_mode(0x105);
    fig = FigureState{};
    fig.maxx = 1023, fig.maxy = 767, fig.num_colors = 256, fig.escape_colors = 253;
    set_mset_defaults();
    fig.color = 1, fig.maxiter = steps, fig.maxperiod = 1, fig.thickness = 0.25;
    set_exact_field(ExactField::x_center, period_3_nucleus);
    set_exact_field(ExactField::y_center, "0");
    set_exact_field(ExactField::height, height);
}

double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Times evaluations of the centre pixel in CPU time (the machine may be
// busy); returns iterations a second.
template <typename Evaluation>
double measure(benchmark::State& state, Evaluation evaluate) {
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = thread_cpu_seconds();
        benchmark::DoNotOptimize(evaluate(511, 383));
        seconds += thread_cpu_seconds() - start;
    }
    const double rate = static_cast<double>(state.iterations()) * steps / seconds;
    state.counters["iterations_per_s"] = rate;
    return rate;
}

void DoubleEngine(benchmark::State& state) {
    set_up("1");
    set_window_from_center();
    prepare_figure_constants();
    double_rate = measure(state, evaluate_mset_point);
}

void DeepEngine(benchmark::State& state, const char* height) {
    set_up(height);
    set_up_deep_window();
    const double rate = measure(state, evaluate_mset_point_deep);
    if (double_rate > 0.0) state.counters["slowdown"] = double_rate / rate;
}

}  // namespace

BENCHMARK(DoubleEngine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e50, "1e-50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e100, "1e-100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e300, "1e-300")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e400, "1e-400")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
