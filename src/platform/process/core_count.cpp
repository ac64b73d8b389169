// The cores a process may use: its affinity mask, cut to the quota of the
// cgroup it runs in (a container limited to 1.5 CPUs gets 2 threads). The
// files are read with stdio: the first use of a C++ stream sets up its
// locale, which would cost a batch run a fifth of a millisecond before its
// first evaluation.
#include "platform/process/core_count.h"

#include <sched.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace cores {
namespace {

int affinity_cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return CPU_COUNT(&set);
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The cgroup (version 2) of this process, as a path under /sys/fs/cgroup.
std::string own_cgroup() {
    const File in(std::fopen("/proc/self/cgroup", "r"));
    if (!in) return {};
    std::string line;
    for (int c; (c = std::fgetc(in.get())) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (line.rfind("0::", 0) == 0) return line.substr(3);
        line.clear();
    }
    return line.rfind("0::", 0) == 0 ? line.substr(3) : std::string();
}

// The CPU quota of one cgroup folder in cores, rounded up; 0 when none.
int quota_cores(const std::string& folder) {
    const File in(std::fopen(("/sys/fs/cgroup" + folder + "/cpu.max").c_str(), "r"));
    char quota[32] = "";
    double period = 0.0;
    if (!in || std::fscanf(in.get(), "%31s %lf", quota, &period) != 2 || std::string(quota) == "max" ||
        period <= 0.0)
        return 0;
    const double ratio = std::atof(quota) / period;
    return ratio > 0.0 ? static_cast<int>(std::ceil(ratio)) : 0;
}

// The tightest quota of the cgroup and the cgroups above it; 0 when none.
int cgroup_cores() {
    std::string folder = own_cgroup();
    if (folder.empty()) return 0;
    int tightest = 0;
    for (;;) {
        const int quota = quota_cores(folder == "/" ? "" : folder);
        if (quota > 0 && (tightest == 0 || quota < tightest)) tightest = quota;
        if (folder.empty() || folder == "/") return tightest;
        folder.erase(folder.rfind('/'));
    }
}

}  // namespace

int available() {
    int count = affinity_cores();
    const int quota = cgroup_cores();
    if (quota > 0 && quota < count) count = quota;
    if (count > max_threads) count = max_threads;
    return count < 1 ? 1 : count;
}

bool parse_thread_count(const char* setting, int& count) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(setting, &end, 10);  // skips leading blanks
    if (end == setting) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;  // and trailing ones alike
    if (*end != '\0' || errno != 0 || value < 1 || value > max_threads) return false;
    count = static_cast<int>(value);
    return true;
}

namespace {

struct ThreadSetting {
    int count;
    bool named;  // by TAVIX_THREADS
};

const ThreadSetting& thread_setting() {
    static const ThreadSetting setting = [] {
        ThreadSetting decided{available(), false};
        const char* named = std::getenv("TAVIX_THREADS");
        if (!named) return decided;
        decided.named = parse_thread_count(named, decided.count);
        if (!decided.named)
            std::fprintf(stderr, "tavix: TAVIX_THREADS must be a whole number from 1 to %d, not '%s'; using %d\n",
                         max_threads, named, decided.count);
        return decided;
    }();
    return setting;
}

}  // namespace

int computing_threads() { return thread_setting().count; }

bool thread_count_named() { return thread_setting().named; }

}  // namespace cores
