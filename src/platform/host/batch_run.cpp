#include "platform/host/batch_run.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/dos/pending_file.h"
#include "platform/host/timer.h"
#include "platform/kit/graphics.h"

namespace batch_run {
namespace {

constexpr int interrupted_status = 130;  // 128 + SIGINT, as shells report it
constexpr uint32_t redraw_cs = 25;       // four times a second at most

bool showing_progress = false;
uint32_t last_drawn_cs = 0;
volatile sig_atomic_t line_shown = 0;
// Back to the start of the line and erase it (the terminal's "erase in line").
constexpr char clear_line[] = "\r\033[K";

void write_all(const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// Only async-signal-safe calls from here on.
void on_interrupt(int) {
    if (line_shown) write_all(clear_line, sizeof clear_line - 1);
    remove_pending_file_now();
    _exit(interrupted_status);
}

// Rows in which no pixel is left at colour 0: the disk fills paint ahead of
// the scan, so this is what is really done.
int rows_done() {
    const gfx::Screen& s = gfx::screen;
    if (!s.pixels) return 0;
    int done = 0;
    for (int row = 0; row < s.height_px; ++row) {
        const uint8_t* pixel = s.pixels + static_cast<size_t>(row) * s.width_px;
        done += std::memchr(pixel, 0, static_cast<size_t>(s.width_px)) == nullptr;
    }
    return done;
}

}  // namespace

void start(bool show_progress) {
    showing_progress = show_progress;
    struct sigaction action {};
    sigaction(SIGINT, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;  // started in the background: Ctrl+C is not for it
    action = {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void show_progress() {
    if (!showing_progress || gfx::screen.height_px == 0) return;
    const uint32_t now = timer::ticks_cs();
    if (line_shown && now - last_drawn_cs < redraw_cs) return;  // the first line at once
    last_drawn_cs = now;
    const int percent = rows_done() * 100 / gfx::screen.height_px;
    const unsigned seconds = now / 100;
    char line[80];
    const int length = std::snprintf(line, sizeof line, "\rtavix: %d%% of rows done, %u:%02u elapsed\033[K",
                                     percent, seconds / 60, seconds % 60);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof line) return;
    line_shown = 1;
    write_all(line, static_cast<size_t>(length));
}

void clear_progress() {
    if (line_shown) write_all(clear_line, sizeof clear_line - 1);
    line_shown = 0;
}

}  // namespace batch_run
