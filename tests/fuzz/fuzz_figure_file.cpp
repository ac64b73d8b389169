// Figure files from outside: the header checks, the copy into the figure
// state, the palette file it names, and drawing as much block as exists.
#include <cstring>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "files/figure_file.h"
#include "fuzz_scratch.h"
#include "palette/palette.h"
#include "platform/dos/file_handle.h"
#include "platform/kit/graphics.h"

namespace {

// A figure file that passes every check, cut a few rows into its block.
std::string seed_figure(int16_t mode, int width, int height, int bits, int32_t pal) {
    FigureHeader h{};
    std::memcpy(h.signature, figure_signature, sizeof h.signature);
    h.type = 'M';
    h.mode = mode;
    h.finished = 1;
    h.maxx = width - 1, h.maxy = height - 1;
    h.color = 2, h.pal = pal;
    std::memcpy(h.map, "MY.PAL", 6);
    h.image_size = static_cast<int32_t>(screen_block_bytes(mode));
    uint8_t bytes[figure_header_bytes];
    header_to_bytes(h, bytes);
    std::string file(reinterpret_cast<char*>(bytes), sizeof bytes);
    for (int word : {width, height, bits}) {
        file += static_cast<char>(word & 0xFF);
        file += static_cast<char>(word >> 8);
    }
    for (int k = 0; k < 512; ++k) file += static_cast<char>(k * 37);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_fuzz_scratch_dir(argc, argv,
                           {seed_figure(18, 640, 480, 4, 1), seed_figure(0x103, 800, 600, 8, 3)});
    write_input("MY.PAL", reinterpret_cast<const uint8_t*>("0,0,252\n"), 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("F.BMP", data, size);
    FileHandle file(std::fopen("F.BMP", "rb"));
    if (!file || read_figure_header(file.get()) != HeaderCheck::ok) return 0;
    state_from_header();
    if (fig.pal == 3) load_palette_file(fig.map);
    if (!header_fits_mode(figure_header)) return 0;
    std::vector<uint8_t> block(static_cast<size_t>(figure_header.image_size));
    const size_t got = std::fread(block.data(), 1, block.size(), file.get());
    set_mode(figure_header.mode);
    apply_palette();
    gfx::put_image(0, 0, block.data(), got);
    return 0;
}
