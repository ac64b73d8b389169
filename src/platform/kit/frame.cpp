// The presented frame: indices plus an 8-bit palette, converted when asked.
#include "platform/kit/frame.h"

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

}  // namespace

const Frame& current_frame() {
    static Frame frame;
    static std::vector<uint8_t> text_image;
    if (in_text_mode()) {
        render_text_cells(text_image);
        frame.width = text_width_px;
        frame.height = text_height_px;
        frame.indices = text_image.data();
    } else {
        frame.width = screen.width_px;
        frame.height = screen.height_px;
        frame.indices = screen.pixels;
    }
    palette_rgb(frame.rgb);
    return frame;
}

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
