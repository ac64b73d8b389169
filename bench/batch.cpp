// Batch mode on the largest screen (1024 x 768, 256 colours):
// - peak memory of a child process running tavix '&X.CMD', to stay under 32 MB;
// - C++ allocations of a whole in-process batch run at 640 x 480 and at
//   1024 x 768: their ratio is 1 when nothing is allocated per pixel or row
//   (the rows grow by 1.6 and the pixels by 2.56 between the two).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "batch/batch.h"
#include "files/command_file.h"
#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;

std::atomic<long> allocations{0};

constexpr double memory_limit_mb = 32.0;
const char* const big_figure = "type M\nloc -0.7445 0.125 0.03\nmaxi 300\ncolor 2\nmode 6\nname BIG\n";
const char* const small_figure = "type M\nloc -0.7445 0.125 0.03\nmaxi 300\ncolor 2\nmode 2\nname SMALL\n";

struct TempDir {
    fs::path path;
    TempDir() {
        char pattern[] = "/tmp/tavix-bench-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "/tmp";
    }
    ~TempDir() {
        std::error_code ignored;
        if (path != "/tmp") fs::remove_all(path, ignored);
    }
    void write(const char* name, const char* text) const {
        if (FILE* file = std::fopen((path / name).c_str(), "w")) {
            std::fputs(text, file);
            std::fclose(file);
        }
    }
};

fs::path tavix_binary() { return fs::read_symlink("/proc/self/exe").parent_path() / "tavix"; }

// Runs tavix '&X.CMD' in `dir`; returns the child's peak resident set in MB.
double child_peak_mb(const TempDir& dir, int& status) {
    const std::string binary = tavix_binary();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.path.c_str()) != 0) _exit(126);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        setenv("TAVIX_VIDEO", "headless", 1);
        execl(binary.c_str(), binary.c_str(), "&X.CMD", static_cast<char*>(nullptr));
        _exit(127);
    }
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BatchPeakMemory(benchmark::State& state) {
    TempDir dir;
    dir.write("X.CMD", big_figure);
    double peak_mb = 0;
    for (auto _ : state) {
        int status = 0;
        peak_mb = child_peak_mb(dir, status);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("tavix failed");
        std::error_code ignored;
        fs::remove(dir.path / "BIG.BMP", ignored);
    }
    state.counters["peak_MB"] = peak_mb;
    state.counters["peak_to_limit"] = peak_mb / memory_limit_mb;
    if (peak_mb >= memory_limit_mb) state.SkipWithError("peak memory of the batch run is 32 MB or more");
}
BENCHMARK(BM_BatchPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

long allocations_of_run(const TempDir& dir, const char* text) {
    dir.write("X.CMD", text);
    const fs::path before = fs::current_path();
    fs::current_path(dir.path);
    const long start = allocations.load();
    run_command_file("X.CMD");
    const long count = allocations.load() - start;
    fs::current_path(before);
    return count;
}

void BM_BatchAllocations(benchmark::State& state) {
    static bool started = false;
    if (!started) host::start_headless(nullptr);
    started = true;
    TempDir dir;
    allocations_of_run(dir, small_figure);  // first-use allocations are not the run's
    long small = 0, big = 0;
    for (auto _ : state) {
        small = allocations_of_run(dir, small_figure);
        big = allocations_of_run(dir, big_figure);
    }
    state.counters["allocations_640x480"] = static_cast<double>(small);
    state.counters["allocations_1024x768"] = static_cast<double>(big);
    state.counters["big_to_small"] = small > 0 ? static_cast<double>(big) / static_cast<double>(small) : 0.0;
    // 768 - 480 = 288 more rows: growth by a row's worth means per-row allocation.
    if (big - small >= 288) state.SkipWithError("allocations grow with the rows or pixels");
}
BENCHMARK(BM_BatchAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Every C++ allocation of the process is counted. The replacements stay out
// of line: inlined, the compiler would pair the library's new with free().
[[gnu::noinline]] void* operator new(size_t bytes) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
