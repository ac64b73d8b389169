// Speed of one external ray of the default MSet with the default parameters
// (angle 0.1, potential 2.5 + 1 down to 0.0001: five solves to approach and
// 502 drawn segments), at 640 x 480 in 16 colours:
// - counters ms_per_ray and solves_per_s (rate);
// - overhead: the drawn ray against the same solves without drawing, in the
//   same run (goal: about 1.00, the solves are the whole cost).
// And rays over deep figures at 640 x 480, default potentials (ms_per_ray;
// goal: well under a second each; steps_per_ray of the escape loops and the
// share skipped by bilinear maps, 0 under TAVIX_APPROX=0, which takes
// every step):
// - the ray of 2^24 / (2^25 - 1) into the root of a minibrot of period 25
//   framed at height 4e-28 (a cusp: it comes in ever more slowly);
// - the ray of 1/6 to the Misiurewicz point i at height 1e-400, below the
//   double range, where its potentials reach some 1e-320;
// - the ray of 659/1319 into the root of the minibrot of period 659 on the
//   real axis next to -2, framed at height 2e-400 (its root 4.5 pixels
//   right of the nucleus at the centre): a descent of some 6000 halvings of
//   the potential to the window, and 6000 more into the cusp, escapes of
//   up to 12000 steps (some 800 million steps in all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/deep_ray_record.h"
#include "explore/rays.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

using clock_type = std::chrono::steady_clock;
constexpr double angle = 0.1;
constexpr double g_max = 2.5;
constexpr double g_min = 0.0001;

double ms_since(clock_type::time_point start) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// The solves of the ray without any drawing; returns their number.
int solve_ray_undrawn() {
    const double theta = ray_two_pi * angle;
    ray_failed = 0;
    double g = g_max + 1.0;
    ray_point point = solve_mset_ray_point(std::polar(std::exp(g), theta), g, theta);
    int solves = 1;
    for (; g != g_max; ++solves) {
        g = std::max(0.9 * g, g_max);
        point = solve_mset_ray_point(point, g, theta);
    }
    for (; g != g_min; ++solves) {
        g = std::max(0.98 * g, g_min);
        point = solve_mset_ray_point(point, g, theta);
    }
    benchmark::DoNotOptimize(point);
    return solves;
}

void BM_MsetRay(benchmark::State& state) {
    host::start_headless("");
    set_mode(18);
    set_mset_defaults();
    set_window_from_center();
    gfx::set_color(2);
    double ray_ms = 0.0, bare_ms = 0.0;
    int solves = 0;
    long rays = 0;
    for (auto _ : state) {
        auto start = clock_type::now();
        mset_ray(angle, g_max, g_min);
        ray_ms += ms_since(start);
        start = clock_type::now();
        solves = solve_ray_undrawn();
        bare_ms += ms_since(start);
        ++rays;
    }
    if (ray_failed) state.SkipWithError("the default ray failed");
    state.counters["solves_per_ray"] = solves;
    state.counters["ms_per_ray"] = ray_ms / static_cast<double>(rays);
    state.counters["solves_per_s"] = static_cast<double>(solves) * static_cast<double>(rays) * 1000.0 / ray_ms;
    state.counters["overhead"] = ray_ms / bare_ms;
}
BENCHMARK(BM_MsetRay)->Unit(benchmark::kMillisecond)->UseRealTime();

struct DeepRayCase {
    std::string x, y, height;
    double angle;
};
const DeepRayCase deep_cases[] = {
    {"-1.9999999999999868510455399619060482414597321585493", "0", "4e-28", 0.5000000149011616},
    {"1.23e-402", "1." + std::string(401, '0') + "456", "1e-400", 0.1666666666666667},
    {"-1.99999149044240916665801798054860944199120116142224930264706724373520774173067776434226430843090087072057849110252813034766405549749814432136492429601505601605934901628082948078462313370026068363599"
     "7031298189767950468230231393025233804469639289367344595191373920023087751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837233895480720500338902231425033499683704516334290381728483027",
     "0", "2e-400", 0.4996209249431387},
};

void BM_DeepMsetRay(benchmark::State& state) {
    const DeepRayCase& c = deep_cases[state.range(0)];
    host::start_headless("");
    set_mode(18);
    set_mset_defaults();
    set_exact_field(ExactField::x_center, c.x);
    set_exact_field(ExactField::y_center, c.y);
    set_exact_field(ExactField::height, c.height);
    set_up_deep_geometry();
    gfx::set_color(2);
    double ms = 0.0;
    long rays = 0;
    DeepRayRecord record;
    for (auto _ : state) {
        record = DeepRayRecord();
        const auto start = clock_type::now();
        deep_mset_ray(c.angle, 2.5, deep_ray_g_min, record);
        ms += ms_since(start);
        ++rays;
    }
    if (ray_failed) state.SkipWithError("the deep ray failed");
    state.counters["ms_per_ray"] = ms / static_cast<double>(rays);
    state.counters["steps_per_ray"] = static_cast<double>(record.steps);
    state.counters["skipped"] = static_cast<double>(record.skipped) / static_cast<double>(record.steps);
}
BENCHMARK(BM_DeepMsetRay)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DeepMsetRay)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
