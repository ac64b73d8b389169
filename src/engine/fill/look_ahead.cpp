// The helpers take rows from the scan row down, nearest first, each from
// its right end; the drawing thread meets them from the left. A helper works
// from a copy of its row's pixels and gives the row up where the scan
// reaches it. The band of rows they may take moves with the scan; while a
// long fill holds the scan in its row, the drawing thread renews the copies
// now and then (the fill paints over them) and offers rows further down to
// helpers that run out, so that they keep evaluating what the scan would
// otherwise evaluate itself later. The results are kept for the rows near
// the scan, in a ring of rows. Where points can be evaluated several at a
// time (the MSet), a helper takes them so, a batch of a row at a time.
#include "engine/fill/look_ahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "engine/fill/pace.h"
#include "engine/points/point_colour.h"
#include "platform/kit/graphics.h"
#include "platform/process/core_count.h"

namespace {

// Rows the band offers each helper beyond the rows already taken, up to
// max_rows_ahead below the scan row: the helpers keep busy while a long fill
// holds the scan, but never run so far ahead that most of what they
// evaluate is painted over by then (or, when there are more threads than
// cores, take the drawing thread's core for that).
constexpr int rows_per_helper = 2;
constexpr int max_rows_ahead = 48;

// Points the drawing thread takes or evaluates while the scan stays in one
// row before it renews the copies of the band's rows.
constexpr int points_between_copies = 256;

// A pixel's result, tagged with its row: none yet, taken by a thread that
// evaluates it, or ready with its colour and radius. Radii are kept up to
// radius_limit, the largest disk the fill paints.
using Result = uint32_t;
constexpr int tag_shift = 24;
constexpr Result ready = 1u << 23;
constexpr Result taken = 1u << 22;
constexpr int colour_shift = 14;
constexpr uint32_t radius_limit = (1u << colour_shift) - 1;
static_assert(radius_limit >= 16383, "a result holds every radius the fill paints");

// The results of the rows the helpers may take, ring_rows rows in a ring:
// more than the band's rows, so that a row stays in the ring until the scan
// has left it. Each result carries a tag of its row (row / ring_rows, in
// 8 bits), so that a result of a row that has left the ring is never taken
// for one of the row now in its place; screens up to max_helped_rows high
// are computed with helpers.
constexpr int ring_rows = 64;
constexpr int max_helped_rows = ring_rows << 8;
static_assert(ring_rows > max_rows_ahead, "the ring holds the band");

Result none(int row) { return static_cast<Result>(row / ring_rows & 0xFF) << tag_shift; }
bool belongs_to(Result result, int row) { return result >> tag_shift == none(row) >> tag_shift; }
Result ready_result(int row, int colour, int radius) {
    const uint32_t kept = std::min(static_cast<uint32_t>(radius), radius_limit);
    return none(row) | ready | static_cast<Result>(colour & 0xFF) << colour_shift | kept;
}
int colour_of(Result result) { return static_cast<int>(result >> colour_shift & 0xFF); }
int radius_of_result(Result result) { return static_cast<int>(result & radius_limit); }

// Where the scan is, row and column (from -1) in one word, so that a helper
// sees at once whether the scan has reached a pixel.
using Position = uint64_t;
Position position(int row, int col) {
    return static_cast<Position>(static_cast<uint32_t>(row)) << 32 | static_cast<uint32_t>(col + 1);
}

// The rows the helpers may take, with their pixels as they were when the
// band last moved.
struct Band {
    int pass = 0;  // counts the scans: a new one starts when the plan moves to another block
    int scan_row = -1, scan_last_row = -1, first_col = 0, last_col = -1;
    int first_row = 0, last_row = -1;  // the rows copied
    int next_row = 0;                  // the nearest row no helper has taken yet
    std::vector<uint8_t> pixels;       // rows first_row..last_row, columns first_col..last_col

    int row_width() const { return last_col - first_col + 1; }
    int furthest_row() const { return std::min(scan_row + max_rows_ahead, scan_last_row); }
    bool holds(int row) const { return row >= first_row && row <= last_row; }
    void copy_row(int row, std::vector<uint8_t>& out) const {
        const auto start = pixels.begin() + static_cast<long>(row - first_row) * row_width();
        out.assign(start, start + row_width());
    }
};

struct Pool {
    PointEvaluation evaluate = nullptr;
    PointsEvaluation evaluate_several = nullptr;
    int helpers = 0;
    // ring_rows rows of the screen's width, written in full when the helpers
    // start: a page that a thread reads before any has written it, written
    // to later, costs a flush on every core that runs a helper.
    std::unique_ptr<std::atomic<Result>[]> results;
    int ring_row_of[ring_rows] = {};  // the row each place of the ring holds; by the drawing thread

    std::mutex mutex;
    std::condition_variable band_moved;
    Band band;
    bool stopping = false;
    std::atomic<unsigned> band_serial{0};  // changes whenever the band does
    int points_since_copy = 0;             // by the drawing thread
    // Helpers waiting for rows; read by the drawing thread at every point.
    alignas(64) std::atomic<int> waiting{0};
    // Written by the drawing thread at every fill it starts from the scan;
    // read only by a helper on the scan row.
    alignas(64) std::atomic<Position> scan{0};
    alignas(64) std::vector<std::thread> threads;

    std::atomic<Result>& result(int col, int row) {
        return results[static_cast<size_t>(row % ring_rows) * gfx::screen.width_px + col];
    }

    // Puts `row` in the ring, its results none yet, unless it is there. By
    // the drawing thread, before a helper may take the row.
    void hold_row(int row) {
        int& held = ring_row_of[row % ring_rows];
        if (held == row) return;
        held = row;
        for (int col = 0; col < gfx::screen.width_px; ++col)
            result(col, row).store(none(row), std::memory_order_relaxed);
    }
};

Pool pool;
bool helping = false;  // a LookAhead with helpers runs

// Copies the band's rows from the screen: the rows the helpers hold and
// the next ones. Called by the drawing thread with the mutex held.
void copy_band(Band& band) {
    band.last_row =
        std::min(std::max(band.scan_row, band.next_row) + rows_per_helper * pool.helpers, band.furthest_row());
    band.first_row = std::min(std::max(band.scan_row, band.next_row - pool.helpers), band.last_row + 1);
    const int width = band.row_width();
    band.pixels.resize(static_cast<size_t>(std::max(0, band.last_row - band.first_row + 1)) * width);
    for (int r = band.first_row; r <= band.last_row; ++r) {
        pool.hold_row(r);
        std::memcpy(&band.pixels[static_cast<size_t>(r - band.first_row) * width],
                    &gfx::screen.pixels[static_cast<size_t>(r) * gfx::screen.width_px + band.first_col],
                    static_cast<size_t>(width));
    }
    pool.band_serial.fetch_add(1, std::memory_order_relaxed);
    pool.points_since_copy = 0;
}

// A helper's row: its pixels as the band showed them at `serial`.
struct Task {
    int pass = 0, row = 0, first_col = 0;
    bool on_scan_row = false;
    unsigned serial = 0;
    std::vector<uint8_t> pixels;
};

bool take_row(Task& task) {
    std::unique_lock<std::mutex> lock(pool.mutex);
    Band& band = pool.band;
    while (!pool.stopping && band.next_row > band.last_row) {
        pool.waiting.fetch_add(1, std::memory_order_relaxed);
        pool.band_moved.wait(lock);
        pool.waiting.fetch_sub(1, std::memory_order_relaxed);
    }
    if (pool.stopping) return false;
    task.pass = band.pass;
    task.row = band.next_row++;
    task.first_col = band.first_col;
    task.on_scan_row = task.row == band.scan_row;
    task.serial = pool.band_serial.load(std::memory_order_relaxed);
    band.copy_row(task.row, task.pixels);
    return true;
}

// Takes the newer pixels of the task's row, when the band still holds it;
// false when the scan has left the row or the block, so that the rest of
// the row is of no use.
bool refresh(Task& task) {
    const std::lock_guard<std::mutex> lock(pool.mutex);
    const Band& band = pool.band;
    if (band.pass != task.pass || task.row < band.scan_row) return false;
    task.on_scan_row = task.row == band.scan_row;
    task.serial = pool.band_serial.load(std::memory_order_relaxed);
    if (band.holds(task.row)) band.copy_row(task.row, task.pixels);
    return true;
}

// Points a helper takes at a time when it can evaluate several at once:
// enough to keep the lanes busy, few enough that the scan seldom reaches
// points a helper has taken and not yet finished.
constexpr int points_a_batch = 16;

// Takes the point for this helper, unless another thread has it.
bool take_point(int col, int row) {
    std::atomic<Result>& result = pool.result(col, row);
    Result expected = none(row);
    return result.load(std::memory_order_relaxed) == expected &&
           result.compare_exchange_strong(expected, expected | taken, std::memory_order_relaxed);
}

void evaluate_taken_points(const int* cols, int count, int row) {
    if (count == 0) return;
    PointResult results[points_a_batch];
    if (pool.evaluate_several) {
        pool.evaluate_several(cols, count, row, results);
    } else {
        for (int k = 0; k < count; ++k) {
            results[k].radius = pool.evaluate(cols[k], row);
            results[k].colour = last_point_colour();
        }
    }
    for (int k = 0; k < count; ++k) {
        Result expected = none(row) | taken;  // unless the row has left the ring meanwhile
        pool.result(cols[k], row)
            .compare_exchange_strong(expected, ready_result(row, results[k].colour, results[k].radius),
                                     std::memory_order_release, std::memory_order_relaxed);
    }
}

void evaluate_row(Task& task) {
    const int batch = pool.evaluate_several ? points_a_batch : 1;
    int cols[points_a_batch];
    int count = 0;
    for (int i = static_cast<int>(task.pixels.size()) - 1; i >= 0; --i) {
        if (pool.band_serial.load(std::memory_order_relaxed) != task.serial && !refresh(task)) break;
        if (task.pixels[i] != 0) continue;
        const int col = task.first_col + i;
        if (task.on_scan_row && pool.scan.load(std::memory_order_relaxed) >= position(task.row, col)) break;
        if (!take_point(col, task.row)) continue;
        cols[count++] = col;
        if (count < batch) continue;
        evaluate_taken_points(cols, count, task.row);
        count = 0;
    }
    evaluate_taken_points(cols, count, task.row);  // taken, so finished whatever the scan does
}

void help() {
    record_point_colours_only();
    Task task;
    while (take_row(task)) evaluate_row(task);
}

// While the scan stays in its row for a long fill: renews the copies of the
// helpers' rows, which the fill paints over, and offers helpers that wait
// rows further down.
void renew_band() {
    bool wake = false;
    {
        // The drawing thread never waits for a helper that holds the band
        // (and may have lost its core): it tries again at the next point.
        const std::unique_lock<std::mutex> lock(pool.mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;
        Band& band = pool.band;
        if (band.scan_row < 0) return;  // not yet moved to the scan (its first move found the band held)
        const bool more_rows = band.next_row > band.last_row && band.last_row < band.furthest_row();
        if (pool.points_since_copy < points_between_copies && !more_rows) return;
        wake = more_rows;
        copy_band(band);
    }
    if (wake) pool.band_moved.notify_all();
}

// Helpers join a computation once it has run this long: a figure done
// sooner on one core would only wait for threads to start and for the
// pages of their results. TAVIX_THREADS has them start at once.
using Clock = std::chrono::steady_clock;
constexpr Clock::duration helpers_join_after = std::chrono::milliseconds(4);
Clock::time_point pending_start;
bool helpers_pending = false;  // a LookAhead whose helpers have not started yet
int points_pending = 0;        // evaluated while they have not
constexpr int points_between_clock_reads = 256;

// The rows the scan goes through: look_ahead_of_row's.
struct ScanRows {
    int row, last_row, first_col, last_col;
};
ScanRows scan_rows{};

void start_helpers() {
    helpers_pending = false;
    pool.results.reset(new (std::nothrow) std::atomic<Result>[static_cast<size_t>(ring_rows) * gfx::screen.width_px]());
    if (!pool.results) return;
    for (int place = 0; place < ring_rows; ++place) pool.ring_row_of[place] = place;  // none yet
    pool.band = Band();
    pool.stopping = false;
    pool.scan.store(0, std::memory_order_relaxed);
    for (int i = 0; i < pool.helpers; ++i) pool.threads.emplace_back(help);
    helping = true;
}

void start_helpers_when_due() {
    if (helpers_pending && Clock::now() >= pending_start) start_helpers();
}

// Moves the band to the scan's rows.
void move_band() {
    look_ahead_scan_at(scan_rows.row, scan_rows.first_col - 1);
    bool wake = false;
    {
        // Never waits for a helper that holds the band (and may have lost
        // its core): the band then moves at the next row.
        const std::unique_lock<std::mutex> lock(pool.mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;
        Band& band = pool.band;
        const auto [row, last_row, first_col, last_col] = scan_rows;
        const bool same_scan = row > band.scan_row && last_row == band.scan_last_row &&
                               first_col == band.first_col && last_col == band.last_col;
        if (!same_scan) ++band.pass;
        band.scan_row = row;
        band.scan_last_row = last_row;
        band.first_col = first_col;
        band.last_col = last_col;
        band.next_row = same_scan ? std::max(band.next_row, row) : row;
        copy_band(band);
        wake = pool.waiting.load(std::memory_order_relaxed) > 0;
    }
    if (wake) pool.band_moved.notify_all();
}

}  // namespace

LookAhead::LookAhead(PointEvaluation evaluate, PointsEvaluation evaluate_several) {
    // Watched at a slow pace, the fill has no need of points evaluated ahead.
    const int helpers = pace::rate() > 0 ? 0 : cores::computing_threads() - 1;
    if (helpers <= 0 || gfx::screen.height_px > max_helped_rows) return;
    pool.evaluate = evaluate;
    pool.evaluate_several = evaluate_several;
    pool.helpers = helpers;
    pending_start = Clock::now() + (cores::thread_count_named() ? Clock::duration{} : helpers_join_after);
    helpers_pending = true;
}

LookAhead::~LookAhead() {
    helpers_pending = false;
    if (!helping) return;
    {
        const std::lock_guard<std::mutex> lock(pool.mutex);
        pool.stopping = true;
    }
    pool.band_moved.notify_all();
    for (std::thread& thread : pool.threads) thread.join();
    pool.threads.clear();
    pool.results.reset();
    helping = false;
}

void look_ahead_scan_at(int row, int col) {
    if (helping) pool.scan.store(position(row, col), std::memory_order_relaxed);
}

bool look_ahead_has(int col, int row) {
    if (!helping) return false;
    const Result result = pool.result(col, row).load(std::memory_order_relaxed);
    return belongs_to(result, row) && result != none(row);
}

void look_ahead_of_row(int row, int last_row, int first_col, int last_col) {
    scan_rows = ScanRows{row, last_row, first_col, last_col};
    start_helpers_when_due();
    if (helping) move_band();
}

int evaluate_with_help(int col, int row, PointEvaluation evaluate) {
    if (!helping) {
        // The helpers may also join within a long fill.
        if (helpers_pending && ++points_pending % points_between_clock_reads == 0) {
            start_helpers_when_due();
            if (helping) move_band();
        }
        if (!helping) return evaluate(col, row);
    }
    // Only the drawing thread moves the band, so it reads the band's rows unlocked.
    const Band& band = pool.band;
    if (++pool.points_since_copy >= points_between_copies ||
        (pool.waiting.load(std::memory_order_relaxed) > 0 && band.last_row < band.furthest_row()))
        renew_band();
    std::atomic<Result>& result = pool.result(col, row);
    Result seen = result.load(std::memory_order_acquire);
    if (!belongs_to(seen, row)) return evaluate(col, row);  // a row not in the ring
    if (seen & ready) {
        gfx::set_color(colour_of(seen));
        return radius_of_result(seen);
    }
    // Evaluated here also when a helper is at it: never wait for a helper
    // that may not be running. Taking the place keeps the helpers off it.
    if (seen == none(row)) result.compare_exchange_strong(seen, seen | taken, std::memory_order_relaxed);
    return evaluate(col, row);
}
