// Palette files: text lines "blue,green,red" of 0..255 into user_palette.
#include <cstdio>
#include <cstring>

#include "engine/figure/figure_state.h"
#include "palette/palette.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_handle.h"
#include "platform/dos/file_names.h"
#include "platform/dos/text_scan.h"
#include "platform/host/console.h"
#include "platform/kit/graphics.h"

namespace {

constexpr int line_buffer_bytes = 100;  // longer lines are read in pieces of 99
constexpr uint32_t dark_grey = gfx::colour_word(21, 21, 21);

// "%d,%d,%d": stops at the first number or comma that is not there; the
// numbers not read keep what they held.
void scan_triple(const char* line, int values[3]) {
    for (int k = 0; k < 3; ++k) {
        if (k > 0 && *line++ != ',') return;
        if (!text_scan::scan_int(line, values[k])) return;
    }
}

// 0..255 to a 6-bit component; values outside are clamped first.
int component(int value) {
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    return value >> 2;
}

int read_palette_file(const char* name, bool may_open) {
    FileHandle file(may_open ? dosfs::open_file(name, "r") : nullptr);
    if (!file) {
        console::err("Could not load color map %s\n", file_names::on_one_line(name).c_str());
        return -1;
    }
    int values[3] = {0, 0, 0};  // blue, green, red of the line before
    char line[line_buffer_bytes];
    int entry = 0;
    while (entry < 256 && std::fgets(line, sizeof line, file.get())) {
        scan_triple(line, values);
        user_palette[entry++] =
            gfx::colour_word(component(values[2]), component(values[1]), component(values[0]));
    }
    file.reset();
    for (; entry < 256; ++entry) user_palette[entry] = dark_grey;
    palette_file_loaded = 1;
    // The name may be fig.map itself (a figure's stored palette file).
    const size_t length = strnlen(name, 12);
    std::memmove(fig.map, name, length);
    std::memset(fig.map + length, 0, sizeof fig.map - length);
    return 0;
}

}  // namespace

int load_palette_file(const char* name) {
    return read_palette_file(name, dosfs::is_plain_name(name) && !file_names::has_control_character(name));
}

int load_chosen_palette_file(const char* name) { return read_palette_file(name, true); }
