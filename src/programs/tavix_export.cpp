// tavix-export: a figure file as an indexed PNG in the colours it shows on
// screen, or (--info) its header as readable lines.
//
//   tavix-export FIG.BMP [OUT.PNG]     default OUT: FIG.png
//   tavix-export --info FIG.BMP
#include <png.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "files/figure_file.h"
#include "palette/palette.h"
#include "platform/dos/file_handle.h"
#include "platform/host/host.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "poster/output_file.h"
#include "screen/screen.h"

namespace {

struct Figure {
    FigureHeader header{};
    std::vector<uint8_t> block;
};

int fail(const std::string& name, const char* problem) {
    std::fprintf(stderr, "tavix-export: %s: %s\n", name.c_str(), problem);
    return 1;
}

// Reads and checks the header and, with `with_block`, the whole image block.
// Returns an error text, or nullptr when the figure is usable.
const char* read_figure(const std::string& name, bool with_block, Figure& figure) {
    FileHandle file(std::fopen(name.c_str(), "rb"));
    if (!file) return "cannot open the file";
    uint8_t bytes[figure_header_bytes];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes)
        return "not a TAVIX figure file (shorter than a header)";
    header_from_bytes(bytes, figure.header);
    if (std::memcmp(figure.header.signature, figure_signature, sizeof figure_signature) != 0)
        return "not a TAVIX figure file";
    if (!with_block) return nullptr;
    if (mode_index(figure.header.mode) < 0) return "not a TAVIX figure file (unknown video mode)";
    if (!header_fits_mode(figure.header))
        return "inconsistent figure file (size does not fit its video mode)";
    figure.block.resize(static_cast<size_t>(figure.header.image_size));
    if (std::fread(figure.block.data(), 1, figure.block.size(), file.get()) != figure.block.size())
        return "figure file shorter than its header promises";
    return nullptr;
}

void print_info(const FigureHeader& h) {
    const std::string map(h.map, strnlen(h.map, sizeof h.map));
    std::printf("type: %c\nmode: 0x%X\nfinished: %d\n", h.type, static_cast<unsigned>(h.mode & 0xFFFF),
                h.finished);
    std::printf("maxx: %d\nmaxy: %d\ncolor: %d\nconnected: %d\n", h.maxx, h.maxy, h.color, h.connected);
    std::printf("maxiter: %d\nmaxperiod: %d\nminrecur: %d\npal: %d\n", h.maxiter, h.maxperiod,
                h.minrecur, h.pal);
    std::printf("c_real: %.17g\nc_imag: %.17g\ndx: %.17g\ndy: %.17g\n", h.c_real, h.c_imag, h.dx, h.dy);
    std::printf("height: %.17g\nruntime: %.2f\nthickness: %.17g\n", h.height, h.runtime, h.thickness);
    std::printf("x_center: %.17g\ny_center: %.17g\n", h.x_center, h.y_center);
    std::printf("xmax: %.17g\nxmin: %.17g\nymax: %.17g\nymin: %.17g\n", h.xmax, h.xmin, h.ymax, h.ymin);
    std::printf("map: %s\nimage_size: %d\n", map.c_str(), h.image_size);
}

// Draws the figure on the headless screen in its mode and palette.
void show_figure(Figure& figure) {
    figure_header = figure.header;
    state_from_header();
    host::start_headless(nullptr);
    set_mode(figure.header.mode);
    apply_palette();
    gfx::put_image(0, 0, figure.block.data(), figure.block.size());
}

// Writes the PNG to `out` (poster/output_file.h); an error text, empty when
// it was written.
std::string write_png(const std::string& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(gfx::screen.width_px);
    image.height = static_cast<png_uint_32>(gfx::screen.height_px);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(gfx::screen.colour_mask + 1);
    uint8_t colormap[256][3];
    gfx::palette_rgb(colormap);
    png_alloc_size_t bytes = 0;
    const char* const cannot = "cannot write the PNG file";
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, gfx::screen.pixels, 0, colormap))
        return cannot;
    std::vector<uint8_t> png(bytes);
    if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, gfx::screen.pixels, 0,
                                   colormap))
        return cannot;
    OutputFile file(out);
    if (file.write(png.data(), bytes) && file.commit()) return {};
    return file.problem().empty() ? cannot : std::string(cannot) + ": " + file.problem();
}

std::string default_output(const std::string& name) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? name.substr(0, dot) : name) + ".png";
}

int usage() {
    std::fprintf(stderr, "usage: tavix-export FIG.BMP [OUT.PNG] | tavix-export --info FIG.BMP\n");
    return 2;
}

int export_figure(const std::string& name, const std::string& out) {
    Figure figure;
    if (const char* problem = read_figure(name, true, figure)) return fail(name, problem);
    // The palette file is read before the screen exists, so that its message
    // reaches the process's own stderr.
    if (figure.header.pal == 3) {
        const std::string map(figure.header.map, strnlen(figure.header.map, sizeof figure.header.map));
        if (load_palette_file(map.c_str()) != 0) return 1;
    }
    show_figure(figure);
    const std::string problem = write_png(out);
    return problem.empty() ? 0 : fail(out, problem.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a pipe closed early is a failed write, reported
    if (argc == 3 && std::strcmp(argv[1], "--info") == 0) {
        Figure figure;
        if (const char* problem = read_figure(argv[2], false, figure)) return fail(argv[2], problem);
        print_info(figure.header);
        return 0;
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') return usage();
    return export_figure(argv[1], argc == 3 ? argv[2] : default_output(argv[1]));
}
