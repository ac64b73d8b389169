// The palette registers: the VGA DAC holds 6-bit red, green and blue per
// colour index; the bits above 6 of a component are not stored. In the text
// mode the first 16 entries are the attribute colours.
#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

void store(int index, uint32_t colour) {
    screen.palette[index][0] = static_cast<uint8_t>(colour & 0x3F);
    screen.palette[index][1] = static_cast<uint8_t>(colour >> 8 & 0x3F);
    screen.palette[index][2] = static_cast<uint8_t>(colour >> 16 & 0x3F);
}

}  // namespace

void remap_palette(int index, uint32_t colour) {
    if (index < 0 || index >= kit.colours) return;
    store(index, colour);
    ++screen.palette_serial;
}

void remap_all_palette(const uint32_t* colours) {
    if (!colours) return;
    for (int i = 0; i < kit.colours; ++i) store(i, colours[i]);
    ++screen.palette_serial;
}

}  // namespace gfx
