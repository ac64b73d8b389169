// Helpers for tests of figure files: a recognisable figure on the screen
// and the bytes of files read back.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "files/figure_file.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

// Sets the mode and paints every pixel with a pattern of all its colours.
inline std::vector<uint8_t> paint_pattern(int mode) {
    set_mode(mode);
    const size_t count = static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px;
    for (size_t i = 0; i < count; ++i)
        gfx::screen.pixels[i] = static_cast<uint8_t>((i * 7 + i / 1000) & gfx::screen.colour_mask);
    return std::vector<uint8_t>(gfx::screen.pixels, gfx::screen.pixels + count);
}

// Parameters that differ from every default, so a lost field shows.
inline void set_distinct_parameters() {
    fig.type = 'J';
    fig.x_center = -0.123456789012345, fig.y_center = 0.987654321098765;
    fig.height = 1.5e-7, fig.thickness = 0.375;
    fig.maxiter = 12345, fig.maxperiod = 77, fig.minrecur = 3;
    fig.c_real = -0.75, fig.c_imag = 0.1;
    fig.color = 6, fig.pal = 3;
    std::strcpy(fig.map, "ABCDEFGH.PAL");
    fig.xmin = -2.5, fig.xmax = 1.25, fig.ymin = -1.375, fig.ymax = 1.375;
    fig.dx = 0.0057, fig.dy = 0.0058;
    fig.finished = 1, fig.runtime = 42.25, fig.connected = -1;
}

inline std::string slurp_file(const char* name) {
    std::string bytes;
    if (FILE* file = std::fopen(name, "rb")) {
        char chunk[65536];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
        std::fclose(file);
    }
    return bytes;
}
