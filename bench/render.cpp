// Posters computed as one figure in this process (one thread): the share of
// pixels the disk fill evaluates and the computing time, for the default MSet
// and a deep figure at growing sizes. The share should fall as the size
// grows: larger pictures hold larger disks. Counters: evaluated_share,
// cpu_ms. Side-by-side timings against fractalnow, peak memory and the
// scaling over threads are measured by bench/render_posters.py on the real
// program.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>

#include "engine/figure/figure_state.h"
#include "engine/fill/disk_fill.h"
#include "platform/host/host.h"
#include "poster/poster_plan.h"

namespace {

struct Figure {
    double x_center, y_center, height;
    int maxiter;
};
constexpr Figure default_mset{-0.75, 0.0, 2.75, 100};
constexpr Figure deep_figure{-0.743643887, 0.131825904, 0.0001, 1000};

// Batch-mode defaults for an MSet with the figure's window; 256 colours.
PosterPlan plan_for(const Figure& f, int width_px, int height_px) {
    setenv("TAVIX_THREADS", "1", 1);  // one thread: the helpers are measured by render_posters.py
    host::start_headless(nullptr);
    fig = FigureState{};
    set_mset_defaults();
    fig.x_center = f.x_center, fig.y_center = f.y_center, fig.height = f.height;
    fig.maxiter = f.maxiter, fig.thickness = 0.3, fig.minrecur = 1, fig.color = 1;
    return plan_poster(width_px, height_px, 256);
}

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_Poster(benchmark::State& state, Figure f) {
    const int width_px = static_cast<int>(state.range(0)), height_px = width_px * 3 / 4;
    const PosterPlan plan = plan_for(f, width_px, height_px);
    double total_ms = 0;
    for (auto _ : state) {
        point_evaluations = 0;
        const double start = cpu_ms();
        compute_tile(plan, 0);
        total_ms = cpu_ms() - start;
    }
    state.counters["evaluated_share"] = static_cast<double>(point_evaluations) / (static_cast<double>(width_px) * height_px);
    state.counters["cpu_ms"] = total_ms;
}

BENCHMARK_CAPTURE(BM_Poster, default_mset, default_mset)
    ->Arg(1024)->Arg(4096)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Poster, deep, deep_figure)
    ->Arg(1024)->Arg(4096)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
