// Speed of the figure engines, as ratios measured in the same run:
// - disk fill against evaluating every pixel, for the default MSet in three
//   screen sizes, the default JSet and a deep boundary figure (counters
//   evaluations, evals_per_pixel, disk_ms, pixel_ms and speedup; goal: at
//   least 3x on the default MSet at 1024 x 768), with the allocations made
//   by a computation once the fill has grown its stack (goal: none a pixel
//   or a row; starting helper threads takes a handful a computation, none
//   with TAVIX_THREADS=1);
// - the escape loop of the MSet evaluation against a bare loop of the same
//   arithmetic (counter slowdown; goal: below 1.15).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/figure/figure_state.h"
#include "engine/figure/window_shift.h"
#include "engine/fill/disk_fill.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"

// Every allocation of the process is counted, to show that a computation
// makes none per pixel or per row.
// Kept out of line so that the compiler pairs them with each other, not
// with malloc and free.
static unsigned long long allocations = 0;
__attribute__((noinline)) void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using clock_type = std::chrono::steady_clock;

double ms_since(clock_type::time_point start) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

void use_mode(int mode) {
    host::start_headless("");
    gfx::set_video_mode(mode);
    gfx::VideoConfig config;
    gfx::get_video_config(config);
    fig.maxx = config.x_pixels - 1;
    fig.maxy = config.y_pixels - 1;
    fig.num_colors = config.colours;
    fig.escape_colors = static_cast<int16_t>(config.colours - 3);
}

void clear_screen() {
    std::memset(gfx::screen.pixels, 0,
                static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px);
}

struct Figure {
    const char* name;
    int mode;
    void (*setup)();
};

const Figure figures[] = {
    {"mset_default_640x480", 18, [] { set_mset_defaults(); }},
    {"mset_default_800x600", 0x102, [] { set_mset_defaults(); }},
    {"mset_default_1024x768", 0x104, [] { set_mset_defaults(); }},
    {"jset_c_i_640x480", 18, [] { set_jset_defaults(); }},
    {"mset_deep_boundary_640x480", 18,
     [] {
         set_mset_defaults();
         fig.x_center = -0.743643887;
         fig.y_center = 0.131825904;
         fig.height = 0.0001;
         fig.maxiter = 1000;
     }},
};

bool is_mset() { return fig.type == 'M'; }

// Every pixel evaluated on its own in the window of the computation.
void compute_pixel_by_pixel() {
    set_window_from_center();
    shift_to_real_axis();
    if (!is_mset()) shift_to_imaginary_axis();
    prepare_figure_constants();
    for (int row = 0; row <= fig.maxy; ++row)
        for (int col = 0; col <= fig.maxx; ++col) {
            if (is_mset())
                evaluate_mset_point(col, row);
            else
                evaluate_jset_point(col, row);
            gfx::set_pixel(col, row);
        }
}

void BM_disk_fill_against_pixels(benchmark::State& state) {
    const Figure& figure = figures[state.range(0)];
    state.SetLabel(figure.name);
    use_mode(figure.mode);
    figure.setup();
    fig.color = 1;
    const double pixels = (fig.maxx + 1.0) * (fig.maxy + 1.0);
    double disk_ms = 0.0, pixel_ms = 0.0;
    unsigned long long evaluations = 0, allocated = 0;
    clear_screen();
    is_mset() ? compute_mset() : compute_jset();  // grows the fill's stack once
    for (auto _ : state) {
        clear_screen();
        const unsigned long long evaluated_before = point_evaluations;
        const unsigned long long allocated_before = allocations;
        auto start = clock_type::now();
        benchmark::DoNotOptimize(is_mset() ? compute_mset() : compute_jset());
        disk_ms += ms_since(start);
        evaluations += point_evaluations - evaluated_before;
        allocated += allocations - allocated_before;
        start = clock_type::now();
        compute_pixel_by_pixel();
        pixel_ms += ms_since(start);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["disk_ms"] = disk_ms / runs;
    state.counters["pixel_ms"] = pixel_ms / runs;
    state.counters["speedup"] = pixel_ms / disk_ms;
    state.counters["evaluations"] = static_cast<double>(evaluations) / runs;
    state.counters["evals_per_pixel"] = static_cast<double>(evaluations) / runs / pixels;
    state.counters["allocations"] = static_cast<double>(allocated) / runs;
}
BENCHMARK(BM_disk_fill_against_pixels)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// An interior point whose orbit runs all maxiter steps.
constexpr double loop_cr = -0.1, loop_ci = 0.1;
constexpr int loop_steps = 1000000;

// The arithmetic of the escape loop written out bare, with the same exits.
__attribute__((noinline)) int bare_escape_loop(double cr, double ci, int steps, double limit2) {
    double x = 0.0, y = 0.0, x2 = 0.0, y2 = 0.0, dr = 0.0, di = 0.0;
    for (int n = 0; n < steps; ++n) {
        const double t = 2.0 * (x * dr - y * di) + 1.0;
        di = 2.0 * (x * di + y * dr);
        dr = t;
        y = 2.0 * x * y + ci;
        x = x2 - y2 + cr;
        x2 = x * x;
        y2 = y * y;
        if (dr * dr + di * di > limit2) return -n;
        if (x2 + y2 >= escape_bound) return n;
    }
    return steps;
}

void BM_escape_loop_against_bare(benchmark::State& state) {
    use_mode(18);
    set_mset_defaults();
    fig.color = 1;
    fig.maxiter = loop_steps;
    set_window_from_center();
    prepare_figure_constants();
    fig.xmin = loop_cr;
    fig.ymax = loop_ci;
    double loop_ms = 0.0, bare_ms = 0.0;
    for (auto _ : state) {
        auto start = clock_type::now();
        benchmark::DoNotOptimize(evaluate_mset_point(0, 0));
        loop_ms += ms_since(start);
        start = clock_type::now();
        benchmark::DoNotOptimize(bare_escape_loop(loop_cr, loop_ci, loop_steps, fig.deriv_limit2));
        bare_ms += ms_since(start);
    }
    const double steps = static_cast<double>(state.iterations()) * loop_steps;
    state.counters["loop_iter_per_s"] = steps / (loop_ms / 1000.0);
    state.counters["bare_iter_per_s"] = steps / (bare_ms / 1000.0);
    state.counters["slowdown"] = loop_ms / bare_ms;
}
BENCHMARK(BM_escape_loop_against_bare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
