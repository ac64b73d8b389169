// The figure header: copies to and from the figure state, the byte layout of
// the file (packed, little-endian, whatever the host), and the reader's checks.
#include "files/figure_file.h"

#include <cstring>

#include "engine/figure/figure_state.h"
#include "files/figure_extension.h"
#include "screen/screen.h"

const char figure_signature[8] = {'T', 'A', 'V', 'F', '0', '.', '9', '7'};
FigureHeader figure_header;

void header_from_state() {
    FigureHeader& h = figure_header;
    std::memcpy(h.signature, figure_signature, sizeof h.signature);
    h.type = fig.type;
    h.mode = default_mode;
    h.finished = static_cast<int16_t>(fig.finished);  // low 16 bits
    h.maxx = fig.maxx;
    h.maxy = fig.maxy;
    h.color = fig.color;
    h.connected = fig.connected;
    h.maxiter = fig.maxiter;
    h.maxperiod = fig.maxperiod;
    h.minrecur = fig.minrecur;
    h.pal = fig.pal;
    h.c_real = fig.c_real;
    h.c_imag = fig.c_imag;
    h.dx = fig.dx;
    h.dy = fig.dy;
    h.height = fig.height;
    h.runtime = fig.runtime;
    h.thickness = fig.thickness;
    h.x_center = fig.x_center;
    h.y_center = fig.y_center;
    h.xmax = fig.xmax;
    h.xmin = fig.xmin;
    h.ymax = fig.ymax;
    h.ymin = fig.ymin;
    // Without a user palette the field keeps what the record held before;
    // with one it takes at most 12 characters, zero-filled behind them.
    if (fig.pal == 3) {
        std::memset(h.map, 0, sizeof h.map);
        std::memcpy(h.map, fig.map, strnlen(fig.map, sizeof h.map));
    }
    h.image_size = fig.image_size;
}

void state_from_header() {
    const FigureHeader& h = figure_header;
    fig.type = h.type;
    fig.mode = h.mode;
    fig.finished = h.finished;  // sign-extended: 0xFFFF reads as -1
    fig.maxx = h.maxx;
    fig.maxy = h.maxy;
    fig.color = h.color;
    fig.connected = h.connected;
    fig.maxiter = h.maxiter;
    fig.maxperiod = h.maxperiod;
    fig.minrecur = h.minrecur;
    fig.pal = h.pal;
    fig.c_real = h.c_real;
    fig.c_imag = h.c_imag;
    fig.dx = h.dx;
    fig.dy = h.dy;
    fig.height = h.height;
    fig.runtime = h.runtime;
    fig.thickness = h.thickness;
    fig.x_center = h.x_center;
    fig.y_center = h.y_center;
    fig.xmax = h.xmax;
    fig.xmin = h.xmin;
    fig.ymax = h.ymax;
    fig.ymin = h.ymin;
    std::memcpy(fig.map, h.map, sizeof h.map);  // 12 characters, maybe no zero
    fig.map[sizeof h.map] = '\0';
    fig.image_size = h.image_size;
    exact_figure_from_extension();
}

HeaderCheck check_figure_header(const FigureHeader& header) {
    // The signature is compared as two groups of four bytes.
    if (std::memcmp(header.signature, figure_signature, 4) != 0 ||
        std::memcmp(header.signature + 4, figure_signature + 4, 4) != 0)
        return HeaderCheck::not_a_figure_file;
    const int index = mode_index(header.mode);
    if (index < 0 || mode_status[index] != mode_usable) return HeaderCheck::unavailable_mode;
    return HeaderCheck::ok;
}

HeaderCheck read_figure_header(FILE* file) {
    uint8_t bytes[figure_header_bytes];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return HeaderCheck::not_a_figure_file;
    figure_extension = FigureExtension{};
    header_from_bytes(bytes, figure_header);
    return check_figure_header(figure_header);
}

namespace {

struct ModeGeometry {
    int16_t mode;
    int width_px, height_px, bits_per_pixel;
};
constexpr ModeGeometry mode_geometry[] = {
    {18, 640, 480, 4},     {0x101, 640, 480, 8},  {0x102, 800, 600, 4},
    {0x103, 800, 600, 8},  {0x104, 1024, 768, 4}, {0x105, 1024, 768, 8},
};

const ModeGeometry* geometry_of(int mode) {
    for (const ModeGeometry& g : mode_geometry)
        if (g.mode == mode) return &g;
    return nullptr;
}

}  // namespace

long screen_block_bytes(int mode) {
    const ModeGeometry* g = geometry_of(mode);
    if (!g) return 0;
    // 16 colours: four bit planes of width / 8 bytes a row; 256: a byte a pixel.
    const long row_bytes = g->bits_per_pixel == 4 ? 4L * ((g->width_px + 7) / 8) : g->width_px;
    return 6 + row_bytes * g->height_px;
}

bool header_fits_mode(const FigureHeader& header) {
    const ModeGeometry* g = geometry_of(header.mode);
    return g && header.maxx == g->width_px - 1 && header.maxy == g->height_px - 1 &&
           header.image_size == screen_block_bytes(header.mode);
}
