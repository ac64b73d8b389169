// A dive from the full MSet to a deep minibrot by Newton zooms alone: the
// key script bench/newton_zoom.keys (pointer moves, which are free, and N
// presses) replayed on the minibrot search, from the default MSet window at
// 1024 x 768. Each N searches about the point under the pointer within 4
// pixels and frames the minibrot found. Counters: inputs (N presses), the
// period and log10 of the height reached, and the seconds the searches took
// (goal: period >= 1000 at a height of 1e-100 or below in at most 12
// inputs). The deep figures' own computing time is measured by bench_deep
// and bench/deep.sh. The pointer positions were chosen, at each figure, as
// the place within 160 pixels of the centre whose minibrot lies deepest:
// 4 presses reach period 15147 at height 5.5e-123 (periods 13, 167, 1515
// on the way), in about 1.6 s of search on one core. To run the script in
// the program, start it from the figure screen of the default MSet in
// mode 0x105 (1024 x 768).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/deep/minibrot.h"
#include "engine/numbers/big_real.h"

namespace {

constexpr int width_px = 1024, height_px = 768;
constexpr double search_radius_px = 4.0;
// The periods searched: as the figure screen derives them from maxiter,
// which follows the depth (20 times the period of the figure shown, and
// 1000 more).
int longest_period(int period) { return 20 * period + 1000; }

struct Window {
    std::string x = "-0.75", y = "0", height = "2.75";
};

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

// The exact point of pixel (col, row) of the window, as decimal texts.
void pixel_point(const Window& w, int col, int row, std::string& x, std::string& y, std::string& radius) {
    BigReal height(64);
    height.set(w.height);
    const long bits = 64 - mpfr_get_exp(height.get());
    const int digits = static_cast<int>(static_cast<double>(bits) * 0.30103) + 3;
    BigReal cx(bits), cy(bits), step(bits);
    cx.set(w.x);
    cy.set(w.y);
    step.set(w.height);
    mpfr_mul_d(step.get(), step.get(), (col - (width_px - 1) / 2.0) / (height_px - 1), MPFR_RNDN);
    mpfr_add(cx.get(), cx.get(), step.get(), MPFR_RNDN);
    step.set(w.height);
    mpfr_mul_d(step.get(), step.get(), (row - (height_px - 1) / 2.0) / (height_px - 1), MPFR_RNDN);
    mpfr_sub(cy.get(), cy.get(), step.get(), MPFR_RNDN);
    x = cx.to_decimal(digits);
    y = cy.to_decimal(digits);
    mpfr_mul_d(height.get(), height.get(), search_radius_px / (height_px - 1), MPFR_RNDN);
    radius = height.to_decimal(6);
}

void BM_NewtonZoomDive(benchmark::State& state) {
    std::ifstream file(TAVIX_BENCH_DIR "/newton_zoom.keys");
    std::stringstream script;
    script << file.rdbuf();
    const auto presses = presses_of(script.str());
    Window w;
    int period = 0;
    double seconds = 0;
    for (auto _ : state) {
        w = Window{};
        seconds = 0;
        period = 0;
        for (const auto& [col, row] : presses) {
            std::string x, y, radius;
            pixel_point(w, col, row, x, y, radius);
            MinibrotFound found;
            const auto start = std::chrono::steady_clock::now();
            const MinibrotSearch result = find_minibrot(x, y, radius, longest_period(period), found);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (result != MinibrotSearch::found) {
                state.SkipWithError("no minibrot at a press of the script");
                return;
            }
            w = Window{found.x, found.y, found.height};
            period = found.period;
            std::printf("N at (%d, %d): period %d, height %s\n", col, row, period, w.height.c_str());
        }
    }
    BigReal height(64);
    height.set(w.height);
    mpfr_log10(height.get(), height.get(), MPFR_RNDN);
    state.counters["inputs"] = static_cast<double>(presses.size());
    state.counters["period"] = period;
    state.counters["log10_height"] = height.to_double();
    state.counters["search_s"] = seconds;
}
BENCHMARK(BM_NewtonZoomDive)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
