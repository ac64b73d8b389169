// Helpers of the figure-screen end-to-end tests.
#include "test_figure_support.h"

#include <algorithm>

#include "engine/figure/figure_state.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/menu_box.h"
#include "screen/screen.h"

namespace figure_test {

void write_config(const ScratchDir& dir) {
    // The explicit length 10 keeps the embedded zero byte. Without it, the string would stop at
    // \x00.
    dir.write("bmpscrn.cfg", std::string("TAVF\x12\x00" "0.97", 10));
}

// A count of zero or less gives an empty string.
std::string repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
}

std::string mset_defaults() { return "3" + repeat("<Enter>", 9); }
std::string jset_defaults() { return "4" + repeat("<Enter>", 10); }

std::string and_leave(const std::string& keys) { return keys + "77"; }

namespace {

// An image block: width, height, bits per pixel, then the rows (16 colours:
// four plane rows 3, 2, 1, 0, leftmost pixel in the top bit).
bool decode_block(const std::string& block, FigureFile& figure) {
    if (block.size() < 6) return false;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(block[i]); };
    // Width, height and bits are little-endian 16-bit words, as make_figure writes them.
    figure.width = byte(0) | byte(1) << 8;
    figure.height = byte(2) | byte(3) << 8;
    const int bits = byte(4) | byte(5) << 8;
    const size_t w = static_cast<size_t>(figure.width), h = static_cast<size_t>(figure.height);
    // Pixels start at zero because the planar loop only ORs bits in.
    figure.pixels.assign(w * h, 0);
    size_t at = 6;
    if (bits == 8) {
        // Only a shortage fails. Bytes past the expected end are ignored.
        if (block.size() < at + w * h) return false;
        for (size_t i = 0; i < w * h; ++i) figure.pixels[i] = byte(at + i);
        return true;
    }
    // A width that is not a multiple of 8 is rounded up, so 641 pixels take 81 bytes per plane.
    // Any bits value other than 8 is read as planar.
    const size_t plane_bytes = (w + 7) / 8;
    if (block.size() < at + h * 4 * plane_bytes) return false;
    // Each row consumes four plane rows, read plane 3 first, with at advancing after each plane.
    for (size_t y = 0; y < h; ++y)
        for (int plane = 3; plane >= 0; --plane, at += plane_bytes)
            for (size_t x = 0; x < w; ++x)
                if (byte(at + x / 8) & (0x80 >> (x % 8)))
                    figure.pixels[y * w + x] |= static_cast<uint8_t>(1 << plane);
    return true;
}

}  // namespace

FigureFile read_figure(const ScratchDir& dir, const std::string& name) {
    FigureFile figure;
    const std::string bytes = dir.read(name);
    // A file shorter than a header is returned without decoding anything.
    if (bytes.size() < figure_header_bytes) return figure;
    header_from_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), figure.header);
    figure.ok = decode_block(bytes.substr(figure_header_bytes), figure);
    return figure;
}

::testing::AssertionResult shows(const Snapshot& snapshot, int row, int column,
                                 const std::string& text) {
    const std::string cells = snapshot.text_at(row, column);
    // Only a prefix has to match, so trailing cells on the row are not checked. A failure prints
    // the whole row as found.
    if (cells.compare(0, text.size(), text) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " shows '" << cells << "'";
}

bool same_pixels(const Snapshot& a, const Snapshot& b) {
    // Sizes are compared first, so pictures of different sizes are unequal whatever their pixels
    // hold.
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

bool same_pixels(const Snapshot& a, const FigureFile& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

bool same_rows(const Snapshot& a, const Snapshot& b, int first, int last) {
    if (a.width != b.width) return false;
    // Compares rows first up to, but not including, last, at one byte per pixel. Heights are not
    // compared.
    const auto from = static_cast<size_t>(first * a.width), to = static_cast<size_t>(last * a.width);
    return std::equal(a.pixels.begin() + from, a.pixels.begin() + to, b.pixels.begin() + from);
}

namespace {

std::vector<uint8_t> screen_rows(int rows) {
    const auto* p = gfx::screen.pixels;
    // Copies the first rows lines of the in-process screen, one byte per pixel, the same layout as
    // snapshot_rows.
    return {p, p + static_cast<size_t>(rows) * gfx::screen.width_px};
}

void start_screen() {
    // Each reference drawing first restarts the headless host and sets mode 18, so it is drawn in
    // the same mode each time.
    host::start_headless("", nullptr);
    set_mode(18);
}

}  // namespace

// Draws the expected menu box in process, so a test can compare it with the rows of a snapshot
// from the running program.
std::vector<uint8_t> menu_box_rows(const std::string& text, int rows) {
    start_screen();
    draw_menu_box(text.c_str());
    return screen_rows(rows);
}

std::vector<uint8_t> readout_rows(const std::string& text, int rows) {
    start_screen();
    gfx::set_color(2);
    gfx::draw_vector_text(0, char_height, text.c_str());
    return screen_rows(rows);
}

std::vector<uint8_t> name_prompt_rows(const std::string& typed, int rows) {
    start_screen();
    draw_top_box(3 * char_height);
    gfx::draw_vector_text(char_width, char_height, "Enter Filename for saving >>  ");
    gfx::set_char_spacing(0);
    // Typed text starts at character column 27 with no extra spacing. The underscore cursor
    // follows the last character, so after "AB" it is at 29 * char_width.
    const int x0 = 27 * char_width;
    gfx::draw_vector_text(static_cast<gfx::coord>(x0), char_height, typed.c_str());
    const auto cursor_x = static_cast<gfx::coord>(x0 + static_cast<int>(typed.size()) * char_width);
    gfx::draw_vector_text(cursor_x, char_height, "_");
    return screen_rows(rows);
}

std::vector<uint8_t> snapshot_rows(const Snapshot& snapshot, int rows) {
    // Takes rows * width pixels from the top, which is directly comparable with menu_box_rows and
    // the other rendered rows.
    return {snapshot.pixels.begin(), snapshot.pixels.begin() + static_cast<long>(rows) * snapshot.width};
}

}  // namespace figure_test
