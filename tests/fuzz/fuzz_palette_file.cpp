// Palette files from outside: every line, piece and number of them.
#include "engine/figure/figure_state.h"
#include "fuzz_scratch.h"
#include "palette/palette.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_fuzz_scratch_dir(argc, argv, {"0,0,0\n252,128,4\n 16, 32 ,64\n300,-4\n"});
    set_mode(0x101);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("P.PAL", data, size);
    if (load_palette_file("P.PAL") != 0) std::abort();  // an existing file always loads
    fig.pal = 3;
    apply_palette();
    return 0;
}
