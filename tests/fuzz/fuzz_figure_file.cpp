// Figure files from outside: the header checks, the copy into the figure
// state, the palette file it names, and drawing as much block as exists.
#include <memory>
#include <vector>

#include "engine/figure_state.h"
#include "files/figure_file.h"
#include "fuzz_scratch.h"
#include "palette/palette.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_fuzz_scratch_dir(argc, argv);
    write_input("MY.PAL", reinterpret_cast<const uint8_t*>("0,0,252\n"), 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("F.BMP", data, size);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen("F.BMP", "rb"), std::fclose);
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
