// The helpers take the rows just below the scan row, nearest first, each
// from its right end; the drawing thread meets them from the left. A helper
// works from a copy of its row's pixels, renewed whenever the scan moves on,
// and gives the row up when the scan reaches it.
#include "engine/look_ahead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/point_colour.h"
#include "platform/core_count.h"
#include "platform/graphics.h"

namespace {

// A pixel's result, tagged with its row: taken by a thread that evaluates
// it, or ready with its colour and radius. A result tagged with another row
// counts as none. Radii are kept up to radius_limit: a disk that large
// covers every screen whatever its radius.
using Result = uint64_t;
constexpr Result taken = 1u << 30;
constexpr Result ready = 1u << 31;
constexpr int colour_shift = 22;
constexpr uint32_t radius_limit = (1u << colour_shift) - 1;

Result tag(int row) { return static_cast<Result>(row + 1) << 32; }
bool tagged(Result result, int row) { return (result & ~Result{0xFFFFFFFF}) == tag(row); }
Result ready_result(int row, int colour, int radius) {
    const uint32_t kept = std::min(static_cast<uint32_t>(radius), radius_limit);
    return tag(row) | ready | static_cast<Result>(colour & 0xFF) << colour_shift | kept;
}
int colour_of(Result result) { return static_cast<int>(result >> colour_shift & 0xFF); }
int radius_of_result(Result result) { return static_cast<int>(result & radius_limit); }

// The rows below the scan that the helpers may take, with their pixels as
// they were when the scan last moved on.
struct Band {
    int pass = 0;  // counts the scans: a new one starts when the plan moves to another block
    int scan_row = -1, scan_last_row = -1, first_col = 0, last_col = -1;
    int first_row = 0, last_row = -1;
    int next_row = 0;  // the nearest row no helper has taken yet
    std::vector<uint8_t> pixels;  // rows first_row..last_row, columns first_col..last_col

    int row_width() const { return last_col - first_col + 1; }
    void copy_row(int row, std::vector<uint8_t>& out) const {
        const auto start = pixels.begin() + static_cast<long>(row - first_row) * row_width();
        out.assign(start, start + row_width());
    }
};

struct Pool {
    PointEvaluation evaluate = nullptr;
    int width = 0;
    int depth = 0;  // rows of the band

    // The results of the scan row and the band's rows, a row of the ring
    // each: rows far enough apart share a ring row, and the tags tell their
    // results apart.
    int ring_rows = 0;
    std::unique_ptr<std::atomic<Result>[]> ring;

    std::mutex mutex;
    std::condition_variable band_moved;
    Band band;
    bool stopping = false;
    int waiting = 0;  // helpers waiting for rows: only they need waking
    std::atomic<unsigned> band_serial{0};  // changes whenever the band does
    std::vector<std::thread> helpers;

    std::atomic<Result>& result(int col, int row) {
        return ring[static_cast<size_t>(row % ring_rows) * width + col];
    }
};

Pool pool;
bool helping = false;  // a LookAhead with helpers runs

// A helper's row: its pixels as the band showed them at `serial`.
struct Task {
    int pass = 0, row = 0, first_col = 0;
    unsigned serial = 0;
    std::vector<uint8_t> pixels;
};

bool take_row(Task& task) {
    std::unique_lock<std::mutex> lock(pool.mutex);
    Band& band = pool.band;
    while (!pool.stopping && band.next_row > band.last_row) {
        ++pool.waiting;
        pool.band_moved.wait(lock);
        --pool.waiting;
    }
    if (pool.stopping) return false;
    task.pass = band.pass;
    task.row = band.next_row++;
    task.first_col = band.first_col;
    task.serial = pool.band_serial.load(std::memory_order_relaxed);
    band.copy_row(task.row, task.pixels);
    return true;
}

// Takes the newer pixels of the task's row; false when the scan has reached
// the row or left the block, so that the rest of the row is of no use.
bool refresh(Task& task) {
    const std::lock_guard<std::mutex> lock(pool.mutex);
    const Band& band = pool.band;
    if (band.pass != task.pass || task.row < band.first_row) return false;
    task.serial = pool.band_serial.load(std::memory_order_relaxed);
    band.copy_row(task.row, task.pixels);
    return true;
}

void evaluate_row(Task& task) {
    for (int i = static_cast<int>(task.pixels.size()) - 1; i >= 0; --i) {
        if (pool.band_serial.load(std::memory_order_relaxed) != task.serial && !refresh(task)) return;
        if (task.pixels[i] != 0) continue;
        const int col = task.first_col + i;
        std::atomic<Result>& result = pool.result(col, task.row);
        Result seen = result.load(std::memory_order_relaxed);
        if (tagged(seen, task.row)) continue;  // taken or ready already
        Result claim = tag(task.row) | taken;
        if (!result.compare_exchange_strong(seen, claim, std::memory_order_relaxed)) continue;
        const int radius = pool.evaluate(col, task.row);
        // Dropped when the drawing thread has taken the place for another row.
        result.compare_exchange_strong(claim, ready_result(task.row, last_point_colour(), radius),
                                       std::memory_order_release, std::memory_order_relaxed);
    }
}

void help() {
    record_point_colours_only();
    Task task;
    while (take_row(task)) evaluate_row(task);
}

}  // namespace

LookAhead::LookAhead(PointEvaluation evaluate) {
    const int helpers = cores::computing_threads() - 1;
    if (helpers <= 0) return;
    pool.evaluate = evaluate;
    pool.width = gfx::screen.width_px;
    pool.depth = helpers + 1;
    pool.ring_rows = pool.depth + 1;
    pool.ring = std::make_unique<std::atomic<Result>[]>(static_cast<size_t>(pool.ring_rows) * pool.width);
    pool.band = Band();
    pool.stopping = false;
    for (int i = 0; i < helpers; ++i) pool.helpers.emplace_back(help);
    helping = true;
}

LookAhead::~LookAhead() {
    if (!helping) return;
    {
        const std::lock_guard<std::mutex> lock(pool.mutex);
        pool.stopping = true;
    }
    pool.band_moved.notify_all();
    for (std::thread& helper : pool.helpers) helper.join();
    pool.helpers.clear();
    helping = false;
}

void look_ahead_of_row(int row, int last_row, int first_col, int last_col) {
    if (!helping) return;
    bool wake = false;
    {
        // The drawing thread never waits for a helper that holds the band
        // (and may have lost its core): the band then moves at the next row.
        const std::unique_lock<std::mutex> lock(pool.mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;
        Band& band = pool.band;
        const bool same_scan = row > band.scan_row && last_row == band.scan_last_row &&
                               first_col == band.first_col && last_col == band.last_col;
        if (!same_scan) ++band.pass;
        band.scan_row = row;
        band.scan_last_row = last_row;
        band.first_col = first_col;
        band.last_col = last_col;
        band.first_row = row + 1;
        band.last_row = std::min(row + pool.depth, last_row);
        band.next_row = same_scan ? std::max(band.next_row, band.first_row) : band.first_row;
        const int width = band.row_width();
        band.pixels.resize(static_cast<size_t>(std::max(0, band.last_row - band.first_row + 1)) * width);
        for (int r = band.first_row; r <= band.last_row; ++r)
            std::memcpy(&band.pixels[static_cast<size_t>(r - band.first_row) * width],
                        &gfx::screen.pixels[static_cast<size_t>(r) * gfx::screen.width_px + first_col],
                        static_cast<size_t>(width));
        pool.band_serial.fetch_add(1, std::memory_order_relaxed);
        wake = pool.waiting > 0;
    }
    if (wake) pool.band_moved.notify_all();
}

int evaluate_with_help(int col, int row, PointEvaluation evaluate) {
    // Only the drawing thread writes the band, so it reads it unlocked.
    if (!helping || row < pool.band.scan_row || row > pool.band.last_row) return evaluate(col, row);
    std::atomic<Result>& result = pool.result(col, row);
    Result seen = result.load(std::memory_order_acquire);
    if (tagged(seen, row) && (seen & ready)) {
        gfx::set_color(colour_of(seen));
        return radius_of_result(seen);
    }
    // Evaluated here also when a helper is at it: never wait for a helper
    // that may not be running. Taking the place keeps the helpers off it.
    if (!tagged(seen, row)) result.compare_exchange_strong(seen, tag(row) | taken, std::memory_order_relaxed);
    return evaluate(col, row);
}
