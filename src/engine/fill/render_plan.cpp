/*
 * Drives a computation row by row. begin_computation starts the clock and the watch, fill_rows
 * hands each row's colour-0 pixels to the fill and polls the keyboard after the row, and
 * end_computation turns the RowEnd into the result and the runtime. A key ends a computation only
 * between rows.
 */
#include "engine/fill/render_plan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/figure/figure_state.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/pace.h"
#include "engine/fill/watch.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/timer.h"
#include "platform/kit/graphics.h"

namespace {
constexpr int key_enter = 13;
constexpr int key_esc = 27;
}  // namespace

void begin_computation() {
    fig.finished = 0;
    fig.start_ticks = timer::ticks_cs();
    watch_begin();
}

RowEnd poll_keyboard() {
    host::progress();
    // A key the watch took during the row's fill comes first, and a key still waiting is left for
    // the next poll.
    const RowEnd held = watch_between_rows();
    if (held != RowEnd::go_on) return held;
    return take_waiting_key();
}

RowEnd take_waiting_key() {
    if (!keyboard::key_waiting()) return RowEnd::go_on;
    const int key = keyboard::read_raw();
    if (key == 0) {  // an extended key: its scan code belongs to it
        keyboard::read_raw();
        return RowEnd::go_on;
    }
    if (key == key_esc) return RowEnd::abandon;
    if (key == key_enter) return RowEnd::stop;
    if (pace::take_key(key)) watch_follow_pace();
    return RowEnd::go_on;
}

int next_uncomputed(int row, int col, int last_col) {
    // memchr, many pixels a step: on a large figure nearly every pixel is
    // painted by the time the scan passes.
    if (col > last_col) return col;
    const uint8_t* pixels = gfx::screen.pixels + static_cast<size_t>(row) * gfx::screen.width_px;
    const void* zero = std::memchr(pixels + col, 0, static_cast<size_t>(last_col - col + 1));
    return zero ? static_cast<int>(static_cast<const uint8_t*>(zero) - pixels) : last_col + 1;
}

void fill_span(int row, int first_col, int last_col, PixelFill fill) {
    if (row < 0 || row >= gfx::screen.height_px) return;
    last_col = std::min(last_col, gfx::screen.width_px - 1);
    watch_scan_row(row);
    // Each step searches again from col + 1, so pixels the fill has painted meanwhile, such as a
    // disk, are skipped.
    for (int col = next_uncomputed(row, std::max(first_col, 0), last_col); col <= last_col;
         col = next_uncomputed(row, col + 1, last_col)) {
        look_ahead_scan_at(row, col);
        fill(col, row);
    }
}

RowEnd fill_rows(int first_row, int last_row, int first_col, int last_col, PixelFill fill) {
    for (int row = first_row; row <= last_row; ++row) {
        // The helpers hear of the row before its fill starts, so they can work on the rows below
        // it meanwhile.
        look_ahead_of_row(row, last_row, first_col, last_col);
        fill_span(row, first_col, last_col, fill);
        const RowEnd end = poll_keyboard();
        if (end != RowEnd::go_on) return end;
    }
    return RowEnd::go_on;
}

int end_computation(RowEnd end) {
    const uint32_t paused_cs = watch_end();
    if (end == RowEnd::abandon) return 1;
    // Stop (Enter) leaves finished at 0 but still sets the runtime.
    if (end == RowEnd::go_on) fig.finished = 1;
    const uint32_t elapsed_cs = timer::ticks_cs() - fig.start_ticks;  // wraps like the DOS clock
    // Pauses are clamped to the elapsed time, so the runtime is never negative: 250 hundredths
    // elapsed with 40 paused give 2.1 seconds.
    fig.runtime = (elapsed_cs - std::min(paused_cs, elapsed_cs)) / 100.0;
    return 0;
}
