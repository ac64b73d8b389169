// Vector-font text: Hershey stroke glyphs scaled into character cells of
// the size set with set_char_size and drawn with lines in the current colour.
//
// Layout: every character takes a cell of `width_px`, with `spacing_px`
// between cells (negative spacing draws them closer), like the kit's
// monospaced vector fonts. The font's em is 32 units tall (y -16 .. 16) and
// 20 units wide, with the capital tops at -12 and the baseline at 9; the
// vertical alignments name these lines: top -16, cap -12, half (midway
// between cap and baseline), base 9, bottom 16.
#include <cmath>
#include <cstring>

#include "platform/kit/fonts.h"
#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

constexpr double em_height = 32, em_width = 20, em_top = -16;

double baseline_offset(VAlign vertical) {
    switch (vertical) {
    case VAlign::top: return -16;
    case VAlign::cap: return -12;
    case VAlign::half: return -1.5;
    case VAlign::base: return 9;
    case VAlign::bottom: return 16;
    }
    return em_top;
}

long text_width_px(long length, const VectorTextStyle& style) {
    return length == 0 ? 0 : length * style.width_px + (length - 1) * style.spacing_px;
}

struct Cell {
    double left, top;  // pixel position of the em's top-left corner
    double sx, sy;     // pixels per font unit
};

int to_px(double v) { return static_cast<int>(std::lround(std::fmax(std::fmin(v, 1e9), -1e9))); }

void draw_glyph(const Cell& cell, char character) {
    const int code = static_cast<unsigned char>(character) - fonts::vector_first_char;
    if (code < 0 || code >= fonts::vector_char_count) return;
    const fonts::VectorGlyph& glyph = fonts::vector_glyphs[code];
    bool pen_down = false;
    int last_x = 0, last_y = 0;
    for (unsigned i = 0; i < glyph.count; ++i) {
        const int8_t* point = fonts::vector_points[glyph.first + i];
        if (point[0] == fonts::vector_pen_up) {
            pen_down = false;
            continue;
        }
        const int x = to_px(cell.left + (point[0] + em_width / 2) * cell.sx);
        const int y = to_px(cell.top + (point[1] - em_top) * cell.sy);
        if (pen_down) draw_line(last_x, last_y, x, y);
        last_x = x;
        last_y = y;
        pen_down = true;
    }
}

// The first character's cell of `text` drawn at (x, y).
Cell first_cell(coord x, coord y, const char* text) {
    const VectorTextStyle& style = kit.vector_text;
    const auto width = static_cast<double>(text_width_px(static_cast<long>(std::strlen(text)), style));
    double left = x;
    if (style.horizontal == HAlign::centre) left -= width / 2.0;
    if (style.horizontal == HAlign::right) left -= width;
    Cell cell{left, 0, style.width_px / em_width, style.height_px / em_height};
    cell.top = y - (baseline_offset(style.vertical) - em_top) * cell.sy;
    return cell;
}

}  // namespace

void set_char_size(int height_px, int width_px) {
    kit.vector_text.height_px = height_px;
    kit.vector_text.width_px = width_px;
}

void set_char_spacing(int spacing_px) { kit.vector_text.spacing_px = spacing_px; }

void set_text_align(HAlign horizontal, VAlign vertical) {
    kit.vector_text.horizontal = horizontal;
    kit.vector_text.vertical = vertical;
}

void draw_vector_text(coord x, coord y, const char* text) {
    if (!text || !screen.pixels) return;
    const VectorTextStyle& style = kit.vector_text;
    Cell cell = first_cell(x, y, text);
    for (; *text; ++text) {
        draw_glyph(cell, *text);
        cell.left += style.width_px + style.spacing_px;
    }
}

pointer::Area vector_text_area(coord x, coord y, const char* text, int first, int count) {
    const VectorTextStyle& style = kit.vector_text;
    const Cell cell = first_cell(x, y, text);
    const double left = cell.left + first * (style.width_px + style.spacing_px);
    const double right = left + static_cast<double>(text_width_px(count, style));
    return {to_px(left), to_px(cell.top), to_px(right) - 1, to_px(cell.top + style.height_px) - 1};
}

}  // namespace gfx
