// Posters computed tile by tile in this process (one core): the share of
// pixels the disk fill evaluates and the computing time, for the default MSet
// and a deep figure at growing sizes. The share should fall as the size
// grows: larger pictures hold larger disks. Counters: evaluated_share,
// tiles, ms. Side-by-side timings against fractalnow, peak memory and the
// scaling over threads are measured by bench/render.sh on the real program.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/disk_fill.h"
#include "engine/figure_state.h"
#include "platform/host.h"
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
    host::start_headless(nullptr);
    fig = FigureState{};
    set_mset_defaults();
    fig.x_center = f.x_center, fig.y_center = f.y_center, fig.height = f.height;
    fig.maxiter = f.maxiter, fig.thickness = 0.3, fig.minrecur = 1, fig.color = 1;
    return plan_poster(width_px, height_px, 256);
}

void BM_Poster(benchmark::State& state, Figure f) {
    const int width_px = static_cast<int>(state.range(0)), height_px = width_px * 3 / 4;
    const PosterPlan plan = plan_for(f, width_px, height_px);
    double ms = 0;
    for (auto _ : state) {
        point_evaluations = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < plan.tile_count(); ++k) compute_tile(plan, k);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["evaluated_share"] = static_cast<double>(point_evaluations) / (static_cast<double>(width_px) * height_px);
    state.counters["tiles"] = plan.tile_count();
    state.counters["ms"] = ms;
}

BENCHMARK_CAPTURE(BM_Poster, default_mset, default_mset)
    ->Arg(1024)->Arg(4096)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Poster, deep, deep_figure)
    ->Arg(1024)->Arg(4096)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
