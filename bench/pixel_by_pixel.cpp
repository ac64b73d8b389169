// The baseline of the side-by-side benchmark (side_by_side.sh): a whole
// process that evaluates every pixel of a 1024 x 768 figure once, on one
// thread, with the program's own point evaluation, and writes nothing.
// Usage: bench_pixel_by_pixel M|J X_CENTER Y_CENTER HEIGHT MAXITER [C_REAL C_IMAG]
#include <cstdio>
#include <cstdlib>

#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"

int main(int argc, char** argv) {
    if (argc != 6 && argc != 8) {
        std::fprintf(stderr, "usage: %s M|J X_CENTER Y_CENTER HEIGHT MAXITER [C_REAL C_IMAG]\n", argv[0]);
        return 2;
    }
    const bool mset = argv[1][0] == 'M';
    host::start_headless("");
    gfx::set_video_mode(0x105);
    mset ? set_mset_defaults() : set_jset_defaults();
    fig.maxx = 1023;
    fig.maxy = 767;
    fig.num_colors = 256;
    fig.escape_colors = 253;
    fig.color = 2;
    fig.x_center = std::atof(argv[2]);
    fig.y_center = std::atof(argv[3]);
    fig.height = std::atof(argv[4]);
    fig.maxiter = std::atoi(argv[5]);
    if (argc == 8) {
        fig.c_real = std::atof(argv[6]);
        fig.c_imag = std::atof(argv[7]);
    }
    set_window_from_center();
    prepare_figure_constants();
    for (int row = 0; row <= fig.maxy; ++row)
        for (int col = 0; col <= fig.maxx; ++col) {
            mset ? evaluate_mset_point(col, row) : evaluate_jset_point(col, row);
            gfx::set_pixel(col, row);
        }
    return 0;
}
