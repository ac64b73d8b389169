// The power-on palettes of the VGA DAC, in 6-bit components.
//
// 16-colour modes and the text mode: the 16 EGA colours. 256-colour modes:
// the VGA BIOS table, made of the 16 EGA colours, 16 greys, nine hue ramps of
// 24 colours (three brightnesses times three saturations) and 8 blacks.
#include "platform/kit/kit_state.h"

namespace gfx {

const uint8_t standard_colours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

namespace {

constexpr uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// The five component levels of each ramp, lowest to highest, in table order.
constexpr uint8_t ramp_levels[9][5] = {
    {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
};

void set_entry(int index, int red, int green, int blue) {
    screen.palette[index][0] = static_cast<uint8_t>(red);
    screen.palette[index][1] = static_cast<uint8_t>(green);
    screen.palette[index][2] = static_cast<uint8_t>(blue);
}

// One ramp walks the colour wheel from blue: red rises, blue falls, green
// rises, red falls, blue rises, green falls (24 steps, back next to blue).
void put_ramp(int start, const uint8_t (&v)[5]) {
    const int lo = v[0], hi = v[4];
    int i = start;
    set_entry(i++, lo, lo, hi);
    for (int k = 1; k <= 4; ++k) set_entry(i++, v[k], lo, hi);
    for (int k = 3; k >= 0; --k) set_entry(i++, hi, lo, v[k]);
    for (int k = 1; k <= 4; ++k) set_entry(i++, hi, v[k], lo);
    for (int k = 3; k >= 0; --k) set_entry(i++, v[k], hi, lo);
    for (int k = 1; k <= 4; ++k) set_entry(i++, lo, hi, v[k]);
    for (int k = 3; k >= 1; --k) set_entry(i++, lo, v[k], hi);
}

}  // namespace

void install_default_palette() {
    for (int i = 0; i < 256; ++i) set_entry(i, 0, 0, 0);
    for (int i = 0; i < 16; ++i)
        set_entry(i, standard_colours[i][0], standard_colours[i][1], standard_colours[i][2]);
    if (kit.colours == 256) {
        for (int i = 0; i < 16; ++i) set_entry(16 + i, greys[i], greys[i], greys[i]);
        for (int r = 0; r < 9; ++r) put_ramp(32 + 24 * r, ramp_levels[r]);
    }
    ++screen.palette_serial;
}

}  // namespace gfx
