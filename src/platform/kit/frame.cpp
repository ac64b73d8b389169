// The presented frame: indices plus an 8-bit palette, converted when asked.
#include "platform/kit/frame.h"

#include <cstring>
#include <vector>

#include "platform/dos/cp437.h"
#include "platform/kit/fonts.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

constexpr int text_width_px = 640, text_height_px = 400;

// Each cell: foreground attr & 15 where the glyph has ink, background
// attr >> 4 & 7 elsewhere (bit 7, blinking, is not shown).
void render_text_cells(std::vector<uint8_t>& image) {
    image.assign(static_cast<size_t>(text_width_px) * text_height_px, 0);
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 80; ++column) {
            const TextCell& cell = kit.cells[static_cast<size_t>(row) * 80 + column];
            const uint8_t* glyph = fonts::text_8x16[cell.character];
            const auto ink = static_cast<uint8_t>(cell.attribute & 15);
            const auto paper = static_cast<uint8_t>(cell.attribute >> 4 & 7);
            for (int r = 0; r < 16; ++r) {
                uint8_t* pixel = image.data() + static_cast<size_t>(row * 16 + r) * text_width_px + column * 8;
                for (int c = 0; c < 8; ++c) pixel[c] = (glyph[r] & 0x80 >> c) ? ink : paper;
            }
        }
}

std::vector<uint32_t> marks;

// Colours for the marks, brightest first: the first that no colour of the
// picture has.
constexpr uint8_t mark_colours[][3] = {{255, 255, 255}, {255, 0, 255}, {0, 255, 255},
                                       {255, 255, 0},   {255, 0, 0},   {0, 255, 0}};

// The screen with the marks over it: an index the picture does not use
// (beyond the mode's colours where there is one) in a colour of its own.
void draw_marks(Frame& frame, std::vector<uint8_t>& image) {
    const size_t count = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height);
    image.assign(screen.pixels, screen.pixels + count);
    bool used[256] = {};
    for (size_t i = 0; i < count; ++i) used[image[i]] = true;
    int index = screen.colour_mask + 1;
    if (index > 255) {
        index = 255;
        while (index > 0 && used[index]) --index;
    }
    const uint8_t* colour = mark_colours[0];
    for (const uint8_t* candidate : mark_colours) {
        bool taken = false;
        for (int i = 0; i < 256 && !taken; ++i)
            taken = used[i] && std::memcmp(frame.rgb[i], candidate, 3) == 0;
        if (!taken) {
            colour = candidate;
            break;
        }
    }
    std::memcpy(frame.rgb[index], colour, 3);
    for (const uint32_t pixel : marks)
        if (pixel < count) image[pixel] = static_cast<uint8_t>(index);
    frame.indices = image.data();
}

// Counts the changes of the frame's colours, for presenters that convert them.
void note_palette(Frame& frame) {
    static uint8_t last[256][3] = {};
    if (std::memcmp(last, frame.rgb, sizeof last) == 0) return;
    std::memcpy(last, frame.rgb, sizeof last);
    ++frame.palette_serial;
}

}  // namespace

const Frame& current_frame() {
    static Frame frame;
    static std::vector<uint8_t> image;  // the text mode's, or the screen with its marks
    palette_rgb(frame.rgb);
    if (in_text_mode()) {
        render_text_cells(image);
        frame.width = text_width_px;
        frame.height = text_height_px;
        frame.indices = image.data();
    } else {
        frame.width = screen.width_px;
        frame.height = screen.height_px;
        frame.indices = screen.pixels;
        if (!marks.empty()) draw_marks(frame, image);
    }
    note_palette(frame);
    return frame;
}

void set_marks(const std::vector<uint32_t>& pixels) { marks = pixels; }

void clear_marks() { marks.clear(); }

void palette_rgb(uint8_t rgb[256][3]) {
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) rgb[i][k] = dac_to_8bit(screen.palette[i][k]);
}

std::string text_cells_utf8() {
    std::string text;
    if (!in_text_mode()) return text;
    for (int row = 0; row < kit.text_rows; ++row) {
        std::string line;
        for (int column = 0; column < kit.text_columns; ++column)
            cp437::append_utf8(line, kit.cells[static_cast<size_t>(row) * kit.text_columns + column].character);
        const size_t end = line.find_last_not_of(' ');
        text += line.substr(0, end == std::string::npos ? 0 : end + 1);
        text += '\n';
    }
    return text;
}

}  // namespace gfx
