// platform/kit: the graphics kit the screens draw with, on a software
// display: video modes, pixels, shapes, ellipses, flood fill, image blocks,
// palette registers, vector and cell text, fonts, and the frame presenters
// read. The host attaches the display (attach_display). Uses the layers
// below: platform/process, platform/dos.
//
// The graphics kit: video modes, the software display, drawing, image blocks,
// palette registers and vector-font text.
//
// The display is an array of colour indices in the size of the current mode
// plus a 256-entry palette of 6-bit VGA DAC components. Everything draws into
// that array; presenters (window, headless) only read it. Coordinates are
// 16-bit as on the original hardware; everything is clipped at the screen
// edges. In the start-up text mode (-1) the pixel operations do nothing and
// the text cells of bios.h hold the screen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dos/pointer.h"

namespace gfx {

using coord = int16_t;

constexpr int text_mode = -1;  // the start-up text mode, 80 x 25 cells

struct VideoConfig {
    int16_t x_pixels = 0;  // 0 in the text mode
    int16_t y_pixels = 0;
    int16_t text_columns = 0;
    int16_t text_rows = 0;
    int16_t colours = 0;
    int16_t bits_per_pixel = 0;
    int16_t pages = 0;
    int16_t mode = 0;      // 3 for the text mode, else the mode number
    int16_t adapter = 0;   // 7 Super VGA; -1 no display at all
    int16_t monitor = 0;   // 6 analog colour
    int16_t memory_kb = 0;
};

// The display memory of the current mode. The engines read and write it
// directly through the inline functions below (the hot path: no calls).
struct Screen {
    uint8_t* pixels = nullptr;  // width_px * height_px colour indices, row-major
    int width_px = 0;           // 0 in the text mode
    int height_px = 0;
    int colour_mask = 15;       // number of colours - 1
    uint8_t draw_colour = 0;    // the current colour, already masked
    uint8_t palette[256][3] = {};  // red, green, blue, each 0..63
    uint32_t palette_serial = 0;   // bumped on every palette change
};
extern Screen screen;

// Sets a graphics mode (18, 0x101 .. 0x105) cleared to colour 0 with its
// default palette, or the text mode (-1). Resets colour, position and the
// vector-text settings (size, spacing 0, alignment left/top).
// Returns non-zero when the mode could be set.
int set_video_mode(int mode);
void get_video_config(VideoConfig& config);
// An off-screen drawing surface of any size within the 16-bit coordinates,
// with the colours of a mode of `colours` (16 or 256), cleared to colour 0.
// The palette stays and no presenter shows it: large pictures are computed
// on it part by part.
void set_surface_mode(int width_px, int height_px, int colours);

// The display the host attaches to the kit: whether there is one at all
// (without one only the text mode can be set, and the video configuration
// reports no adapter) and what the host does once a mode is set (the first
// opens the window). Until the host attaches one, there is none.
struct Display {
    bool (*present)();
    void (*mode_set)();
};
void attach_display(const Display& display);

void set_color(int colour);  // kept modulo the mode's number of colours
int get_color();

inline int get_pixel(int x, int y) {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(screen.width_px) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(screen.height_px))
        return -1;
    return screen.pixels[static_cast<size_t>(y) * screen.width_px + x];
}
inline void set_pixel(int x, int y) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(screen.width_px) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(screen.height_px))
        screen.pixels[static_cast<size_t>(y) * screen.width_px + x] = screen.draw_colour;
}

enum class Fill { border, interior };

void move_to(coord x, coord y);
void line_to(coord x, coord y);  // from the current position, which moves to (x, y)
void rectangle(Fill fill, coord x1, coord y1, coord x2, coord y2);
// The ellipse inscribed in the box (x1, y1)-(x2, y2); symmetric, never
// outside the box. A filled ellipse is drawn span by span.
void ellipse(Fill fill, coord x1, coord y1, coord x2, coord y2);
// Fills from (x, y) in the current colour up to pixels of the boundary colour.
void flood_fill(coord x, coord y, int boundary_colour);
// Graphics modes: every pixel 0. Text mode: every cell blank, attribute 7.
// The text position goes to the top-left cell.
void clear_screen();

// Cell text of the kit: 1-based row and column; output_text writes at that
// position in the text colour and advances it. It shares the cursor of bios.h.
void set_text_position(int row, int column);
void output_text(const char* text);
void set_text_color(int colour);

// Vector-font text drawn with lines in the current colour.
enum class HAlign { left, centre, right };
enum class VAlign { top, cap, half, base, bottom };
void set_char_size(int height_px, int width_px);
void set_char_spacing(int spacing_px);
void set_text_align(HAlign horizontal, VAlign vertical);
void draw_vector_text(coord x, coord y, const char* text);
// The cells, a whole em high, of `count` characters from character `first`
// of `text` drawn at (x, y) with the current settings.
pointer::Area vector_text_area(coord x, coord y, const char* text, int first, int count);

// Image blocks: width, height and bits per pixel as little-endian 16-bit
// words, then the rows (16-colour modes: four plane rows 3, 2, 1, 0 of
// ceil(width / 8) bytes, leftmost pixel in the top bit; 256-colour modes: one
// byte per pixel). This is the figure files' image format.
long image_size(coord x1, coord y1, coord x2, coord y2);
void get_image(coord x1, coord y1, coord x2, coord y2, uint8_t* block);
// Draws a block with its top-left corner at (x, y), replacing the pixels
// under it. Never reads beyond block_bytes; a block shorter than its own
// width and height promise is drawn as far as its bytes go.
void put_image(coord x, coord y, const uint8_t* block, size_t block_bytes);

// Palette registers. Colour words: red in bits 0-7, green 8-15, blue 16-23,
// each component 0..63.
constexpr uint32_t colour_word(int red, int green, int blue) {
    return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue) << 16;
}
void remap_palette(int index, uint32_t colour);
void remap_all_palette(const uint32_t* colours);  // as many as the mode has colours

}  // namespace gfx
