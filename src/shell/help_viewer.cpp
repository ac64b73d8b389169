// The help viewer: the pages of TAVIX.HLP, forward with any key, back with
// Up or PageUp, left with Esc.
#include <cstdint>

#include "platform/dos/data_path.h"
#include "platform/dos/file_handle.h"
#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/help_file.h"
#include "shell/viewers.h"

namespace {

constexpr int key_esc = 27;
constexpr int scan_up = 0x48, scan_page_up = 0x49;

void report_missing_help_file() {
    gfx::clear_screen();
    put_text(10, 24, 14, "Can't Find Help File: TAVIX.HLP.");
    draw_frame();
    put_text(last_row, 21, 10, "  Press Any Key to Return to the MENU  ");
    read_raw_or_click();
}

// The program ends here. The start-up mode is restored first, so that the
// message reaches the process's own output, where the user still sees it
// once the screen is gone.
[[noreturn]] void refuse_help_file() {
    gfx::set_video_mode(gfx::text_mode);
    host::close_screen();
    console::out("\nhelp file is not a valid TAVIX v. 0.97 helpfile\n");
    host::exit_program(-1);
}

// The title of a page, cut to the cells between its column and the frame.
void show_title(const char* title) {
    char cut[80] = {};
    const int room = last_col - 8;
    for (int i = 0; i < room && i < static_cast<int>(sizeof cut) - 1 && title[i]; ++i)
        cut[i] = title[i];
    put_text(2, 8, 12, cut);
}

// Shows one page; its body goes through standard error from the cursor on,
// under the frame drawn afterwards.
void show_page(FILE* file, int32_t page) {
    char text[help_page_chars + 1];
    read_help_page(file, page, text);
    clear_text_screen();
    const char* title = nullptr;
    const char* body = nullptr;
    split_help_page(text, title, body);
    if (title) {
        show_title(title);
        set_cursor(4, 0);
    } else {
        set_cursor(2, 0);
    }
    console::err("%s", body);
    console::flush_err();
    draw_frame();
    put_text(last_row, 16, 10, "  Use PageUp for last screen, any key for next  ");
}

}  // namespace

void show_help() {
    FileHandle file(data_path::open_data_file(help_file_name, "rb"));
    if (!file) {
        report_missing_help_file();
        return;
    }
    int32_t pages = 0;
    if (!read_help_header(file.get(), pages)) {
        file.reset();
        refuse_help_file();
    }
    for (int32_t page = 0; page < pages; ++page) {
        show_page(file.get(), page);
        const int key = read_key_or_click();
        if (key == key_esc) break;
        if (key == scan_up || key == scan_page_up) {
            page -= 2;
            if (page < 0) {
                console::err("\a");  // back from the first page: the bell, then the first page again
                console::flush_err();
                page = -1;
            }
        }
    }
}
