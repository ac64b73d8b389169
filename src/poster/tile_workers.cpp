#include "poster/tile_workers.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <new>

#include "platform/kit/graphics.h"
#include "poster/interrupt.h"
#include "poster/work_folder.h"

namespace {

// A worker asked to stop while it stores a tile finishes the file first, so
// that no temporary file is left behind; while it computes, it ends at once.
volatile std::sig_atomic_t storing = 0;
volatile std::sig_atomic_t stop_after_store = 0;

void on_worker_stop(int) {
    if (storing) stop_after_store = 1;
    else _exit(1);
}

void prepare_worker_signals() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a worker never outlives its run
    std::signal(SIGINT, SIG_IGN);  // Ctrl+C and a closed terminal reach the run,
    std::signal(SIGHUP, SIG_IGN);  // which stops the workers
    struct sigaction action {};
    action.sa_handler = on_worker_stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

// Reports each tile to `report` as it is stored (-1 - tile when it could not
// be). Never returns.
[[noreturn]] void work(const PosterPlan& plan, const std::string& dir, const std::vector<int>& tiles,
                       std::atomic<int>& next, int report) {
    prepare_worker_signals();
    for (int k = next++; k < static_cast<int>(tiles.size()); k = next++) {
        const int tile = tiles[k];
        compute_tile(plan, tile);
        const TileRect t = plan.tile(tile);
        storing = 1;
        const bool stored = work_folder::store_tile(dir, plan.identity, t, gfx::screen.pixels);
        storing = 0;
        const int message = stored ? tile : -1 - tile;
        if (write(report, &message, sizeof message) != sizeof message || stop_after_store) break;
    }
    _exit(0);
}

constexpr int idle_call_ms = 1000;

// Reads the workers' reports until every worker has ended or the run stops.
WorkEnd collect(int reports, const std::function<bool(int)>& on_stored,
                const std::function<void()>& on_idle) {
    for (;;) {
        if (interrupt::requested()) return WorkEnd::interrupted;
        pollfd waiting{reports, POLLIN, 0};
        const int ready = poll(&waiting, 1, idle_call_ms);
        if (ready < 0) continue;  // a signal: perhaps the request to stop
        if (ready == 0) {
            on_idle();
            continue;
        }
        int message = 0;
        const ssize_t got = read(reports, &message, sizeof message);
        if (got < 0 && errno == EINTR) continue;
        if (got != sizeof message) return WorkEnd::done;  // every worker has ended
        if (message < 0 || !on_stored(message)) return WorkEnd::failed;
    }
}

}  // namespace

WorkEnd compute_tiles(const PosterPlan& plan, const std::string& dir, const std::vector<int>& tiles,
                      int workers, const std::function<bool(int)>& on_stored,
                      const std::function<void()>& on_idle) {
    if (tiles.empty()) return WorkEnd::done;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    int pipe_ends[2];
    if (shared == MAP_FAILED) return WorkEnd::failed;
    if (pipe(pipe_ends) != 0) {
        munmap(shared, sizeof(std::atomic<int>));
        return WorkEnd::failed;
    }
    auto* next = new (shared) std::atomic<int>(0);
    std::vector<pid_t> pids;
    for (int w = 0; w < workers && w < static_cast<int>(tiles.size()); ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipe_ends[0]);
            work(plan, dir, tiles, *next, pipe_ends[1]);
        }
        if (pid > 0) pids.push_back(pid);
    }
    close(pipe_ends[1]);
    WorkEnd end = pids.empty() ? WorkEnd::failed : collect(pipe_ends[0], on_stored, on_idle);
    if (end != WorkEnd::done)
        for (const pid_t pid : pids) kill(pid, SIGTERM);
    for (const pid_t pid : pids) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        if (end == WorkEnd::done && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) end = WorkEnd::failed;
    }
    close(pipe_ends[0]);
    munmap(shared, sizeof(std::atomic<int>));
    return end;
}
