// The document viewer: TAVIX.DOC, 21 lines a page, forward only.
#include <cstdio>

#include "platform/dos/data_path.h"
#include "platform/dos/file_handle.h"
#include "platform/host/console.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/viewers.h"

namespace {

constexpr int key_esc = 27;
constexpr int page_lines = 21;
constexpr int line_bytes = 100;  // a longer line is read, and counted, in pieces

void wait_for_return_to_menu() {
    draw_frame();
    put_text(last_row, 20, 10, "  Press Any Key to Return to the MENU  ");
    read_raw_or_click();
}

// Writes the next page through standard output; false when the file ended
// before the page was full.
bool show_page(FILE* file) {
    console::out("\n\n");
    char line[line_bytes];
    for (int i = 0; i < page_lines; ++i) {
        if (!std::fgets(line, sizeof line, file)) return false;
        console::out("%s", line);
    }
    return true;
}

}  // namespace

void show_doc() {
    FileHandle file(data_path::open_data_file("TAVIX.DOC", "r"));
    if (!file) {
        gfx::clear_screen();
        put_text(10, 25, 14, "Can't Find Documentation File.");
        wait_for_return_to_menu();
        return;
    }
    gfx::clear_screen();
    for (;;) {
        if (!show_page(file.get())) {
            file.reset();
            wait_for_return_to_menu();
            return;
        }
        draw_frame();
        put_text(last_row, 17, 10, "  Press Any Key to Continue or ESC to Exit  ");
        const int key = read_raw_or_click();
        gfx::clear_screen();
        if (key == key_esc) return;
    }
}
