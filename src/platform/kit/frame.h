// What the presenters (window, snapshots) show: the current screen as an
// image of colour indices with its palette in 8-bit components. Graphics
// modes give their display memory as it is; the text mode is rendered from
// its cells with the 8 x 16 glyphs into 640 x 400 pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

struct Frame {
    int width = 0, height = 0;
    const uint8_t* indices = nullptr;  // width * height, row-major
    uint8_t rgb[256][3] = {};           // red, green, blue, 0..255
    uint32_t palette_serial = 0;        // changes whenever `rgb` does
};

// Valid until the next drawing call or mode change.
const Frame& current_frame();

// Pixels of a graphics mode shown over the screen in a bright colour that
// no other pixel of the frame has, while the screen itself stays as it is:
// marks of a computation watched at a slow pace. Each is y * width + x of
// the current mode (those beyond it are left out); the marks last until
// replaced or cleared.
void set_marks(const std::vector<uint32_t>& pixels);
void clear_marks();

// The VGA DAC drives 6-bit components; (v << 2) | (v >> 4) spreads 0..63
// over 0..255 so that 0 stays black and 63 becomes full intensity 255.
constexpr uint8_t dac_to_8bit(uint8_t v) {
    return static_cast<uint8_t>((v & 0x3F) << 2 | (v & 0x3F) >> 4);
}

// The current palette in 8-bit components: the colours a picture of the
// screen shows.
void palette_rgb(uint8_t rgb[256][3]);

// The text mode's cells as UTF-8 (code page 437 shown as Unicode), one line a
// row, trailing blanks trimmed; empty in graphics modes.
std::string text_cells_utf8();

}  // namespace gfx
