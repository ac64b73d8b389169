// Speed of printing a 1024 x 768 figure in portrait at 300 dpi (about
// 100 KB of PCL), as ratios measured in one run:
// - LPT1 to the file named by TAVIX_LPT1 against the PCL file of the same
//   choices (counter lpt1_vs_pcl_file; goal: at most about 1);
// - the former hand-over of the port, one flushed byte at a time, against
//   the same (counter per_byte_vs_pcl_file: what handing the page over whole
//   saves);
// - LPT1 through the print spooler against the PCL file plus the spooler's
//   own submission of the same bytes (counter spooler_vs_pcl_plus_lp; goal:
//   at most about 1). Only beside a private scheduler, never the user's
//   printer: run it as
//   `bash tests/spooler/with_private_cups.sh build/bench_print`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "platform/dos/printer_port.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "print/pcl_stream.h"
#include "print/print_steps.h"
#include "screen/screen.h"
#include "wall_clock.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder made the current directory, where the PCL file goes.
struct ScratchCwd {
    fs::path path, previous = fs::current_path();
    ScratchCwd() {
        char pattern[] = "/tmp/tavix-bench-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "/tmp";
        fs::current_path(path);
    }
    ~ScratchCwd() {
        fs::current_path(previous);
        std::error_code ignored;
        if (path != "/tmp") fs::remove_all(path, ignored);
    }
};

// The figure's image block: bands of the three figure colours.
std::vector<uint8_t> figure_block() {
    host::start_headless("");
    set_mode(0x105);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            gfx::set_color((x / 3 + y / 5) % 3 + 1);
            gfx::set_pixel(x, y);
        }
    std::vector<uint8_t> block(static_cast<size_t>(gfx::image_size(0, 0, 1023, 767)));
    gfx::get_image(0, 0, 1023, 767, block.data());
    fig.mode = 0x105, fig.maxx = 1023, fig.maxy = 767, fig.pal = 1;
    return block;
}

double print_ms(const std::vector<uint8_t>& block, int output) {
    return ms_of([&] { print_figure("FIG1.BMP", {portrait, 1, output}, block.data(), block.size()); });
}

// The port as it was: every byte written and flushed on its own.
double per_byte_ms(const std::string& path) {
    return ms_of([&] {
        std::FILE* file = std::fopen(path.c_str(), "ab");
        if (!file) return;
        send_print_stream({portrait, 1, true, "FIG1.BMP", [file](uint8_t byte) {
                               std::fputc(byte, file);
                               std::fflush(file);
                           }});
        std::fclose(file);
    });
}

void BM_Lpt1ToAFile(benchmark::State& state) {
    const ScratchCwd cwd;
    const std::vector<uint8_t> block = figure_block();
    const std::string lpt1 = (cwd.path / "lpt1.out").string();
    setenv("TAVIX_LPT1", lpt1.c_str(), 1);
    double pcl = 0, lpt1_file = 0, per_byte = 0;
    for (auto _ : state) {
        pcl += print_ms(block, output_pcl_file);
        lpt1_file += print_ms(block, output_lpt1);
        per_byte += per_byte_ms(lpt1);
        fs::remove(lpt1);
    }
    unsetenv("TAVIX_LPT1");
    const double rounds = static_cast<double>(state.iterations());
    state.counters["pcl_file_ms"] = pcl / rounds;
    state.counters["lpt1_vs_pcl_file"] = lpt1_file / pcl;
    state.counters["per_byte_vs_pcl_file"] = per_byte / pcl;
}
BENCHMARK(BM_Lpt1ToAFile)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Lpt1ToTheSpooler(benchmark::State& state) {
    if (!std::getenv("CUPS_SERVER") || !std::getenv("TEST_CUPS_DEVICE")) {
        state.SkipWithError("no private scheduler: run under tests/spooler/with_private_cups.sh");
        return;
    }
    for (const std::string& device : printer::parallel_devices)
        if (access(device.c_str(), F_OK) == 0) {
            state.SkipWithError("a parallel printer is attached: it would take the pages");
            return;
        }
    const ScratchCwd cwd;
    const std::vector<uint8_t> block = figure_block();
    unsetenv("TAVIX_LPT1");
    print_figure("FIG1.BMP", {portrait, 1, output_pcl_file}, block.data(), block.size());
    std::FILE* file = std::fopen("FIG1.PCL", "rb");
    std::string job;
    for (int c; file && (c = std::fgetc(file)) != EOF;) job += static_cast<char>(c);
    if (file) std::fclose(file);
    double pcl = 0, lp = 0, spooler = 0;
    bool lp_first = true;  // each goes first in turn: the scheduler may still be busy with the last job
    for (auto _ : state) {
        pcl += print_ms(block, output_pcl_file);
        if (lp_first) lp += ms_of([&] { printer::submit_to_spooler(job, "FIG1.BMP"); });
        spooler += print_ms(block, output_lpt1);
        if (!lp_first) lp += ms_of([&] { printer::submit_to_spooler(job, "FIG1.BMP"); });
        lp_first = !lp_first;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["lp_submit_ms"] = lp / rounds;
    state.counters["spooler_ms"] = spooler / rounds;
    state.counters["spooler_vs_pcl_plus_lp"] = spooler / (pcl + lp);
}
BENCHMARK(BM_Lpt1ToTheSpooler)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
