// Standard output and standard error of the system. While a screen exists
// they behave like the DOS console on the video BIOS: characters appear at
// the text cursor in colour 7 and the cursor moves on; otherwise they go to
// the process's own streams.
#include "platform/host/console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/dos/bios.h"
#include "platform/host/session.h"

namespace console {
namespace {

constexpr uint8_t plain_attribute = 7;
constexpr int tab_width = 8;

// Moves the whole character grid up one row, blanking the last row, as
// the BIOS teletype does at the bottom of the screen.
void scroll_up() {
    const bios::Window grid{0, 0, bios::text_rows() - 1, bios::text_columns() - 1};
    bios::scroll_up(1, grid, plain_attribute);
}

void next_line(int& row, int& column) {
    column = 0;
    if (row + 1 < bios::text_rows())
        ++row;
    else
        scroll_up();
}

void put_char(char c, int& row, int& column) {
    switch (c) {
        case '\a': host::ring_bell(); return;
        case '\n': next_line(row, column); return;
        case '\r': column = 0; return;
        case '\b': if (column > 0) --column; return;
        case '\t':
            do put_char(' ', row, column); while (column % tab_width != 0);
            return;
        default: break;
    }
    bios::set_cursor(row, column);
    bios::write_char(static_cast<uint8_t>(c), plain_attribute);
    if (++column >= bios::text_columns()) next_line(row, column);
}

void write_to_screen(const char* text, size_t length) {
    int row = 0, column = 0;
    bios::get_cursor(row, column);
    for (size_t i = 0; i < length; ++i) put_char(text[i], row, column);
    bios::set_cursor(row, column);
}

void write_to_stream(FILE* stream, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (text[i] == '\a') host::ring_bell();
    std::fwrite(text, 1, length, stream);
}

void write(FILE* stream, const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    char small[256];
    const int length = std::vsnprintf(small, sizeof small, format, args);
    if (length < 0) {
        va_end(again);
        return;
    }
    std::vector<char> large;
    const char* text = small;
    if (static_cast<size_t>(length) >= sizeof small) {
        large.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text = large.data();
    }
    va_end(again);
    if (host::session().screen_open)
        write_to_screen(text, static_cast<size_t>(length));
    else
        write_to_stream(stream, text, static_cast<size_t>(length));
}

}  // namespace

void out(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(stdout, format, args);
    va_end(args);
}

void err(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(stderr, format, args);
    va_end(args);
}

void flush_out() { std::fflush(stdout); }
void flush_err() { std::fflush(stderr); }

}  // namespace console
