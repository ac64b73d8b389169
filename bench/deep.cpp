// Iterations per second of the deep MSet engine (perturbation around a
// reference orbit) against the double engine: one interior point, which
// runs all maxiter steps of the escape stage, inside the period-3
// component at heights 1e-50, 1e-100, 1e-300 and 1e-400 and, for the double
// engine, at height 1. The same for the JSet engines: a point next to the
// critical point of the JSet of c = -0.12256 + 0.74486 i (inside the
// rabbit's component, so the orbit stays), at heights 1e-100, 1e-300,
// 1e-400 and 1e-1000 and at height 1. Counter `iterations_per_s`; the deep
// runs also report `slowdown` against the double run of the same process.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"

namespace {

constexpr int steps = 100000;
const char* const period_3_nucleus = "-1.75487766624669276004950889635852869189460661777279";
// Iterations a second of the double engines, measured first.
double double_rate = 0.0, double_jset_rate = 0.0;

void set_up(const char* height, char type = 'M') {
    host::start_headless("");
    gfx::set_video_mode(0x105);
    fig = FigureState{};
    fig.maxx = 1023, fig.maxy = 767, fig.num_colors = 256, fig.escape_colors = 253;
    if (type == 'J') {
        set_jset_defaults();
        set_exact_field(ExactField::c_real, "-0.12256");
        set_exact_field(ExactField::c_imag, "0.74486");
        set_exact_field(ExactField::x_center, "0");
    } else {
        set_mset_defaults();
        set_exact_field(ExactField::x_center, period_3_nucleus);
    }
    fig.color = 1, fig.maxiter = steps, fig.maxperiod = 1, fig.thickness = 0.25;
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

void DoubleJsetEngine(benchmark::State& state) {
    set_up("1", 'J');
    set_window_from_center();
    prepare_figure_constants();
    double_jset_rate = measure(state, evaluate_jset_point);
}

void DeepJsetEngine(benchmark::State& state, const char* height) {
    set_up(height, 'J');
    set_up_deep_window();
    const double rate = measure(state, evaluate_jset_point_deep);
    if (double_jset_rate > 0.0) state.counters["slowdown"] = double_jset_rate / rate;
}

}  // namespace

BENCHMARK(DoubleEngine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e50, "1e-50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e100, "1e-100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e300, "1e-300")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepEngine, height_1e400, "1e-400")->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleJsetEngine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepJsetEngine, height_1e100, "1e-100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepJsetEngine, height_1e300, "1e-300")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepJsetEngine, height_1e400, "1e-400")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DeepJsetEngine, height_1e1000, "1e-1000")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
