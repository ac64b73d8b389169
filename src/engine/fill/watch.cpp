// Frames at the pace's own clock: a frame every rate / frames_a_second
// evaluations, shown when its time comes. Headless the pauses take no time,
// so what a key script sees depends on the count of evaluations alone.
#include "engine/fill/watch.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/pace.h"
#include "platform/host/host.h"
#include "platform/host/title.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"

bool watching = false;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int frames_a_second = 50;
// Evaluated points marked at once, the newest ones.
constexpr size_t min_marked = 4, max_marked = 256;
constexpr int cross_arm = 3;      // pixels on each side of a marked point
constexpr int row_tick = 8;       // pixels of the scan row marked at each edge
// The share of pixels done shows after this long, renewed this often.
constexpr Clock::duration share_after = std::chrono::seconds(1);
constexpr Clock::duration share_every = std::chrono::milliseconds(200);
// At full speed a long fill (deep figures) lets the window show the
// picture and the share of pixels done every so many points.
constexpr long long points_between_progress = 1024;
// A pace that fell behind by more than this (slow evaluations) starts over
// rather than racing to catch up.
constexpr Clock::duration most_behind = std::chrono::milliseconds(100);

struct Watch {
    bool computing = false;
    Clock::time_point begun, status_shown;
    unsigned long long evaluations_before = 0;
    long painted_before = 0;
    bool counts_shown = false;  // the title bar shows counts, not a share
    RowEnd held = RowEnd::go_on;
    Clock::duration paused{};
    // The pace's clock: evaluations since `origin` at `rate`.
    int rate = 0;
    Clock::time_point origin;
    long long paced = 0;
    long long unpaced = 0;  // points at full speed
    std::vector<uint32_t> recent;  // newest at next_recent - 1, in a ring
    size_t next_recent = 0;
    std::vector<uint32_t> marks;
    int scan_row = -1;
    std::string shown;  // the title bar's computation part
};
Watch w;

// The title bar is left alone until there is something to say.
void show(const std::string& text) {
    if (text == w.shown) return;
    w.shown = text;
    title::set(title::Part::computation, text);
}

long figure_pixels() { return static_cast<long>(fig.maxx + 1) * (fig.maxy + 1); }

long painted_pixels() {
    long painted = 0;
    const int cols = std::min(fig.maxx + 1, gfx::screen.width_px);
    const int rows = std::min(fig.maxy + 1, gfx::screen.height_px);
    for (int row = 0; row < rows; ++row) {
        const uint8_t* pixels = gfx::screen.pixels + static_cast<size_t>(row) * gfx::screen.width_px;
        painted += cols - std::count(pixels, pixels + cols, 0);
    }
    return painted;
}

// 23836 as "23,836".
std::string grouped(unsigned long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

std::string counts_text() {
    const unsigned long long evaluations = point_evaluations - w.evaluations_before;
    const long painted = std::max(0L, painted_pixels() - w.painted_before);
    std::string text = grouped(evaluations) + " evaluations for " +
                       grouped(static_cast<unsigned long long>(painted)) + " pixels";
    if (evaluations > 0) {
        const double ratio = static_cast<double>(painted) / static_cast<double>(evaluations);
        text += ": 1 in " + grouped(static_cast<unsigned long long>(ratio + 0.5));
    }
    return text;
}

void show_counts() {
    show(counts_text() + "; pace " + grouped(static_cast<unsigned long long>(w.rate)) + " a second");
    w.counts_shown = true;
}

void show_share(Clock::time_point now) {
    if (now - w.begun < share_after || now - w.status_shown < share_every) return;
    w.status_shown = now;
    const long total = figure_pixels();
    const long done = total > 0 ? painted_pixels() * 100 / total : 0;
    show(std::to_string(done) + "% of the pixels done");
}

void add_mark(int col, int row) {
    if (col < 0 || row < 0 || col > fig.maxx || row > fig.maxy || col >= gfx::screen.width_px ||
        row >= gfx::screen.height_px)
        return;
    w.marks.push_back(static_cast<uint32_t>(row) * static_cast<uint32_t>(gfx::screen.width_px) +
                      static_cast<uint32_t>(col));
}

void show_marks() {
    w.marks.clear();
    for (const uint32_t point : w.recent) {
        const int col = static_cast<int>(point & 0xFFFF), row = static_cast<int>(point >> 16);
        add_mark(col, row);
        for (int d = 1; d <= cross_arm; ++d) {
            add_mark(col - d, row);
            add_mark(col + d, row);
            add_mark(col, row - d);
            add_mark(col, row + d);
        }
    }
    for (int d = 0; d < row_tick && w.scan_row >= 0; ++d) {
        add_mark(d, w.scan_row);
        add_mark(fig.maxx - d, w.scan_row);
    }
    gfx::set_marks(w.marks);
}

void stop_watching() {
    watching = false;
    w.recent.clear();
    gfx::clear_marks();
}

// A frame: the marks, the counts, the screen shown, a key taken; then the
// pause until the frame's time.
void frame() {
    show_marks();
    show_counts();
    host::show_frame();
    const RowEnd end = take_waiting_key();
    if (end != RowEnd::go_on) {
        w.held = end;  // the rest of the row at full speed, then the end at the poll
        stop_watching();
    }
    if (!watching || w.rate == 0) return;
    const Clock::time_point due = w.origin + std::chrono::microseconds(w.paced * 1000000 / w.rate);
    const Clock::time_point now = Clock::now();
    if (now - due > most_behind) {
        w.origin = now;
        w.paced = 0;
    }
    const auto ahead = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
    if (ahead > 0) host::pause(static_cast<int>(ahead));
}

}  // namespace

void watch_begin() {
    w.computing = true;
    w.begun = w.status_shown = Clock::now();
    w.evaluations_before = point_evaluations;
    w.painted_before = pace::allowed() ? painted_pixels() : 0;
    w.counts_shown = false;
    w.held = RowEnd::go_on;
    w.paused = {};
    w.scan_row = -1;
    show("");
    watch_follow_pace();
}

void watch_follow_pace() {
    w.rate = pace::rate();
    w.origin = Clock::now();
    w.paced = 0;
    w.recent.clear();
    gfx::clear_marks();
    watching = pace::allowed() && w.computing && w.held == RowEnd::go_on;
}

RowEnd watch_between_rows() {
    if (!pace::allowed()) return RowEnd::go_on;
    if (watching && w.rate > 0) {
        const Clock::time_point entered = Clock::now();
        show_counts();
        w.paused += Clock::now() - entered;
    } else {
        show_share(Clock::now());
    }
    const RowEnd held = w.held;
    w.held = RowEnd::go_on;
    return held;
}

uint32_t watch_end() {
    stop_watching();
    w.computing = false;
    show(w.counts_shown ? counts_text() : "");
    const auto paused_ms = std::chrono::duration_cast<std::chrono::milliseconds>(w.paused).count();
    return static_cast<uint32_t>(paused_ms / 10);
}

void watch_scan_row(int row) { w.scan_row = row; }

void watch_point(int col, int row) {
    if (w.rate == 0) {
        if (++w.unpaced % points_between_progress == 0) {
            host::progress();
            show_share(Clock::now());
        }
        return;
    }
    const Clock::time_point entered = Clock::now();
    const size_t kept = std::clamp(static_cast<size_t>(w.rate / frames_a_second), min_marked, max_marked);
    const uint32_t point = static_cast<uint32_t>(row) << 16 | static_cast<uint32_t>(col);
    if (w.recent.size() != kept) {
        w.recent.assign(kept, point);
        w.next_recent = 0;
    }
    w.recent[w.next_recent] = point;
    w.next_recent = (w.next_recent + 1) % kept;
    const long long per_frame = std::max(1, w.rate / frames_a_second);
    if (++w.paced % per_frame == 0) frame();
    w.paused += Clock::now() - entered;
}
