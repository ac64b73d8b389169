// Start-up to the main menu, headless: the real tavix with a valid
// bmpscrn.cfg and the key script "7" (display check, title, menu, exit).
// The budget is 50 ms a start; the counter budget_ratio is the measured
// time over that budget (below 1 is within it).
//
// Start to the first evaluation, as a user starts a batch run (budget 2 ms):
// tavix runs with TAVIX_START_TIMING, and reports on CLOCK_MONOTONIC when
// its own code began (once the system has loaded it and its libraries) and
// when it evaluated its first point. The counters take the launch apart:
// launch_ms from the spawn to the program's own code, program_ms from there
// to the first evaluation (the program's own share, against the budget),
// first_evaluation_ms the two together; medians of the runs, which a busy
// machine disturbs less than means. BM_TrivialLaunch, /bin/true spawned
// and waited for in the same run, shows what any launch costs on this
// machine; BM_ProcessLaunch, a batch run that ends at once, what tavix's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double budget_s = 0.050;
constexpr double first_evaluation_budget_ms = 2.0;

// Far outside the MSet: the first pixel's disk covers the whole screen.
constexpr const char* one_disk_figure = "type M\nloc 100 0 0.001\nname ONEDISK\n";

// tavix is built beside this benchmark.
std::string tavix_path() { return (fs::read_symlink("/proc/self/exe").parent_path() / "tavix").string(); }

long long now_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A scratch directory holding a bmpscrn.cfg that names mode 0x101.
struct Workplace {
    fs::path path;
    Workplace() {
        char pattern[] = "/tmp/tavix-bench-XXXXXX";
        path = mkdtemp(pattern);
        std::ofstream(path / "bmpscrn.cfg", std::ios::binary) << std::string("TAVF\x01\x01") + "0.97";
        std::ofstream(path / "ONEDISK.CMD") << one_disk_figure;
    }
    ~Workplace() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path errors() const { return path / "stderr.txt"; }
};

// How the program is started: headless with the key script "7", as a user
// starts a batch run (no TAVIX_VIDEO, no display, no key script), or so with
// the start timed.
enum class Start { headless_script, as_a_user, as_a_user_timed };

std::vector<std::string> environment(const Workplace& place, Start start) {
    switch (start) {
    case Start::headless_script:
        return {"TAVIX_VIDEO=headless", "TAVIX_KEYS=7", "TAVIX_SNAPSHOT_DIR=" + place.path.string()};
    case Start::as_a_user:
        return {"PATH=/usr/bin:/bin"};
    case Start::as_a_user_timed:
        return {"PATH=/usr/bin:/bin", "TAVIX_START_TIMING=1"};
    }
    return {};
}

// Runs `program` in the workplace, standard error to place.errors(); its
// exit status, -1 when it could not run or did not exit.
int run(const Workplace& place, std::vector<std::string> argv, std::vector<std::string> env) {
    std::vector<char*> env_pointers, argv_pointers;
    for (auto& entry : env) env_pointers.push_back(entry.data());
    env_pointers.push_back(nullptr);
    for (auto& entry : argv) argv_pointers.push_back(entry.data());
    argv_pointers.push_back(nullptr);

    pid_t child = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, place.path.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, place.errors().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, argv_pointers.data(),
                                    env_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void measure(benchmark::State& state, const std::vector<std::string>& arguments, int expected,
             Start how = Start::headless_script) {
    const Workplace place;
    std::vector<std::string> argv{tavix_path()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    double total_s = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = run(place, argv, environment(place, how));
        total_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::error_code ignored;
        fs::remove(place.path / "ONEDISK.BMP", ignored);
        if (status != expected) {
            state.SkipWithError("tavix ended with an unexpected status");
            return;
        }
    }
    state.counters["budget_ratio"] = total_s / static_cast<double>(state.iterations()) / budget_s;
}

void BM_StartupToMainMenu(benchmark::State& state) { measure(state, {}, 0); }
void BM_ProcessLaunch(benchmark::State& state) { measure(state, {"&NOSUCH.CMD"}, 1, Start::as_a_user); }

void BM_TrivialLaunch(benchmark::State& state) {
    const Workplace place;
    for (auto _ : state)
        if (run(place, {"/bin/true"}, {}) != 0) {
            state.SkipWithError("/bin/true failed");
            return;
        }
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A batch run of the one-disk figure: one evaluation, then its file saved.
void BM_BatchStartToFirstEvaluation(benchmark::State& state) {
    const Workplace place;
    std::vector<double> launch_ms, program_ms, first_evaluation_ms;
    for (auto _ : state) {
        const long long spawned_ns = now_ns();
        const int status = run(place, {tavix_path(), "&ONEDISK.CMD"}, environment(place, Start::as_a_user_timed));
        std::ifstream errors(place.errors());
        std::string word;  // "tavix start timing: program P first evaluation F"
        long long program_ns = 0, first_evaluation_ns = 0;
        errors >> word >> word >> word >> word >> program_ns >> word >> word >> first_evaluation_ns;
        std::error_code ignored;
        fs::remove(place.path / "ONEDISK.BMP", ignored);
        if (status != 0 || program_ns == 0 || first_evaluation_ns < program_ns) {
            state.SkipWithError("tavix did not report its start timing");
            return;
        }
        launch_ms.push_back(static_cast<double>(program_ns - spawned_ns) / 1e6);
        program_ms.push_back(static_cast<double>(first_evaluation_ns - program_ns) / 1e6);
        first_evaluation_ms.push_back(static_cast<double>(first_evaluation_ns - spawned_ns) / 1e6);
    }
    state.counters["launch_ms"] = median(launch_ms);
    state.counters["program_ms"] = median(program_ms);
    state.counters["first_evaluation_ms"] = median(first_evaluation_ms);
    state.counters["budget_ratio"] = median(program_ms) / first_evaluation_budget_ms;
}

BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_TrivialLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ProcessLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_BatchStartToFirstEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
