// Start-up to the main menu, headless: the real tavix with a valid
// bmpscrn.cfg and the key script "7" (display check, title, menu, exit).
// The budget is 50 ms a start; the counter budget_ratio is the measured
// time over that budget (below 1 is within it). BM_ProcessLaunch, a batch
// run that ends at once, shows what the launch alone costs in the same run;
// BM_BatchStartToFirstEvaluation has a budget of 2 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double budget_s = 0.050;
constexpr double first_evaluation_budget_s = 0.002;

// Far outside the MSet: the first pixel's disk covers the whole screen.
constexpr const char* one_disk_figure = "type M\nloc 100 0 0.001\nname ONEDISK\n";

// tavix is built beside this benchmark.
std::string tavix_path() { return (fs::read_symlink("/proc/self/exe").parent_path() / "tavix").string(); }

// A scratch directory holding a bmpscrn.cfg that names mode 0x101.
struct Workplace {
    fs::path path;
    Workplace() {
        char pattern[] = "/tmp/tavix-bench-XXXXXX";
        path = mkdtemp(pattern);
        std::ofstream(path / "bmpscrn.cfg", std::ios::binary) << std::string("TAVF\x01\x01") + "0.97";
    }
    ~Workplace() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// How the program is started: headless with the key script "7", or as a
// user starts a batch run (no TAVIX_VIDEO, no display, no key script).
enum class Start { headless_script, as_a_user };

int run(const Workplace& place, const std::vector<std::string>& arguments, Start start) {
    std::vector<std::string> env{"PATH=/usr/bin:/bin"};
    if (start == Start::headless_script)
        env = {"TAVIX_VIDEO=headless", "TAVIX_KEYS=7", "TAVIX_SNAPSHOT_DIR=" + place.path.string()};
    std::vector<char*> env_pointers, argv_pointers;
    for (auto& entry : env) env_pointers.push_back(entry.data());
    env_pointers.push_back(nullptr);
    std::vector<std::string> argv{tavix_path()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    for (auto& entry : argv) argv_pointers.push_back(entry.data());
    argv_pointers.push_back(nullptr);

    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, place.path.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&child, argv[0].c_str(), &actions, nullptr,
                                    argv_pointers.data(), env_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void measure(benchmark::State& state, const std::vector<std::string>& arguments, int expected,
             Start how = Start::headless_script, double budget = budget_s) {
    const Workplace place;
    std::ofstream(place.path / "ONEDISK.CMD") << one_disk_figure;
    double total_s = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = run(place, arguments, how);
        total_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::error_code ignored;
        fs::remove(place.path / "ONEDISK.BMP", ignored);
        if (status != expected) {
            state.SkipWithError("tavix ended with an unexpected status");
            return;
        }
    }
    state.counters["budget_ratio"] = total_s / static_cast<double>(state.iterations()) / budget;
}

void BM_StartupToMainMenu(benchmark::State& state) { measure(state, {}, 0); }
void BM_ProcessLaunch(benchmark::State& state) { measure(state, {"&NOSUCH.CMD"}, 1); }
// Start to the first evaluation, as a user starts a batch run: the figure
// is one evaluation whose disk covers the screen, then its file is saved,
// so the whole run bounds the time to the first evaluation from above.
void BM_BatchStartToFirstEvaluation(benchmark::State& state) {
    measure(state, {"&ONEDISK.CMD"}, 0, Start::as_a_user, first_evaluation_budget_s);
}

BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ProcessLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BatchStartToFirstEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
