// A dive from the full MSet to a deep minibrot by Newton zooms alone: the
// key script bench/newton_zoom.keys (pointer moves, which are free, and N
// presses) replayed through the figure screen's own Newton zoom, from the
// default MSet at 1024 x 768. The figures between the presses are not
// computed here (their time is measured by bench_deep and bench/deep.sh;
// run the script in the program for the whole dive). Counters: inputs (N
// presses), the period and log10 of the height reached, and the seconds
// the searches took (goal: period >= 1000 at a height of 1e-100 or below
// in at most 12 inputs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/big_real.h"
#include "explore/minibrot_zoom.h"

namespace {

constexpr int width_px = 1024, height_px = 768;

// The N presses of the script, each at the last <move:X,Y>.
std::vector<std::pair<int, int>> presses_of(const std::string& script) {
    std::vector<std::pair<int, int>> presses;
    int col = width_px / 2, row = height_px / 2;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script.compare(i, 6, "<move:") == 0) {
            std::sscanf(script.c_str() + i + 6, "%d,%d", &col, &row);
            i = script.find('>', i);
        } else if (script[i] == 'N') {
            presses.emplace_back(col, row);
        }
    }
    return presses;
}

void BM_NewtonZoomDive(benchmark::State& state) {
    std::ifstream file(TAVIX_BENCH_DIR "/newton_zoom.keys");
    std::stringstream script;
    script << file.rdbuf();
    const auto presses = presses_of(script.str());
    int period = 0;
    double seconds = 0;
    for (auto _ : state) {
        set_mset_defaults();
        fig.maxx = width_px - 1;
        fig.maxy = height_px - 1;
        seconds = 0;
        for (const auto& [col, row] : presses) {
            const char* message = "";
            const auto start = std::chrono::steady_clock::now();
            period = newton_zoom(col, row, message);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (period == 0) {
                state.SkipWithError(message);
                return;
            }
            std::printf("N at (%d, %d): period %d, height %s\n", col, row, period,
                        exact_field_text(ExactField::height).c_str());
        }
    }
    BigReal height(64);
    height.set(exact_field_text(ExactField::height));
    mpfr_log10(height.get(), height.get(), MPFR_RNDN);
    state.counters["inputs"] = static_cast<double>(presses.size());
    state.counters["period"] = period;
    state.counters["log10_height"] = height.to_double();
    state.counters["search_s"] = seconds;
}
BENCHMARK(BM_NewtonZoomDive)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
