// engine/figure: the figure being computed: its parameters, its window of
// the plane and the exact texts of deep values, and the shifts that put
// mirror images on whole pixels. Uses platform and engine/numbers.
//
// The record of the current figure: its parameters, the window of the plane
// it shows on the current screen, the constants derived from them, and the
// status of its computation. There is one, `fig`, zero-filled at start.
#pragma once

#include <cstdint>

constexpr double aspect_ratio = 1.3333333333;  // window width / height, not 4/3
constexpr double escape_bound = 535.5;         // |z|^2 at which an orbit has escaped

struct FigureState {
    // Parameters.
    char type;          // 'M' or 'J'
    double x_center, y_center, height, thickness;
    int maxiter, maxperiod, minrecur;
    double c_real, c_imag;
    int color, pal;
    char map[13];       // palette file name, at most 12 characters
    int16_t mode;       // video mode of a figure read from a file

    // Screen geometry, copied by set_mode after every mode change.
    int maxx, maxy;
    int16_t num_colors, escape_colors;

    // Window.
    double xmin, xmax, ymin, ymax, dx, dy;

    // Derived constants (prepare_figure_constants).
    double dx2, four_dx, deriv_limit2, period_tol2;

    // Status.
    int finished;
    double runtime;
    int connected;
    int image_size;

    // Working values of the renderers.
    int mirror_row_sum, mirror_col_sum;
    uint32_t start_ticks;
};

extern FigureState fig;

void set_mset_defaults();   // the whole MSet: centre -0.75, height 2.75, ...
void set_jset_defaults();   // the whole JSet for c = i

// Window from centre and height for the current maxx, maxy.
void set_window_from_center();
// dx as the coming window set-up will give it, for find_c_period beforehand.
void set_provisional_dx();
void prepare_figure_constants();
