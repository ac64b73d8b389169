// The graphics kit's own state beside the public `gfx::screen`: the mode set
// last, the text cells and cursor of the video BIOS, the pen of move_to /
// line_to and the vector-text settings. Shared by the kit's source files
// only; the rest of the program goes through graphics.h and bios.h.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/graphics.h"

namespace gfx {

struct TextCell {
    uint8_t character = ' ';
    uint8_t attribute = 7;
};

struct VectorTextStyle {
    int height_px = 0;
    int width_px = 0;
    int spacing_px = 0;
    HAlign horizontal = HAlign::left;
    VAlign vertical = VAlign::top;
};

struct KitState {
    int mode = text_mode;
    int colours = 16;
    int bits_per_pixel = 4;  // layout of image blocks; the text mode uses the planar one
    int text_columns = 80;
    int text_rows = 25;
    int cursor_row = 0;      // the BIOS cursor, 0-based
    int cursor_column = 0;
    uint8_t text_colour = 7; // colour of output_text
    coord pen_x = 0;
    coord pen_y = 0;
    VectorTextStyle vector_text;
    std::vector<uint8_t> pixels;                                 // graphics modes
    std::vector<TextCell> cells = std::vector<TextCell>(80 * 25);  // text mode
};
extern KitState kit;

inline bool in_text_mode() { return kit.mode == text_mode; }

// The 16 standard EGA / VGA colours: the default of the 16-colour modes, the
// first 16 entries of the 256-colour default and the text attribute colours.
extern const uint8_t standard_colours[16][3];
// Loads the power-on palette of the current mode into screen.palette.
void install_default_palette();

// Fills the clipped span x0..x1 of row y in the current colour.
void fill_span(int y, int x0, int x1);
// A line of ints (beyond the 16-bit range of the public calls), clipped.
void draw_line(int x0, int y0, int x1, int y1);

}  // namespace gfx
