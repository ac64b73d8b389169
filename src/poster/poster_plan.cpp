// The poster's window and tile grid, and one tile computed by the engines.
#include "poster/poster_plan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/deep/perturbation.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/figure/window_shift.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "platform/kit/graphics.h"

namespace {

// Start of part k when `total` pixels are cut into `parts` nearly equal parts.
int part_start(int total, int parts, int k) {
    return static_cast<int>(static_cast<int64_t>(total) * k / parts);
}


// The program's window for a screen of the poster's size: for 4:3 sizes
// exactly the program's; for others the width keeps the program's pixel
// shape. A poster of several tiles puts a row (and for JSet figures a
// column) on the axes once for all its tiles, as the renderers do for a
// screen, so that the tiles meet without a seam; a poster of one tile
// leaves that to the renderer, as a screen does.
void set_poster_window(int width_px, int height_px, bool several_tiles) {
    fig.maxx = width_px - 1;
    fig.maxy = height_px - 1;
    set_window_from_center();
    if (3 * width_px != 4 * height_px) {
        const double width = aspect_ratio * fig.height * (3.0 * width_px) / (4.0 * height_px);
        fig.xmin = fig.x_center - width / 2.0;
        fig.xmax = fig.x_center + width / 2.0;
        fig.dx = width / fig.maxx;
    }
    if (!several_tiles) return;
    shift_to_real_axis();
    if (fig.type == 'J') shift_to_imaginary_axis();
}

// The poster's pixel spacing in many bits, from the exact height as
// set_poster_window takes it from the double; for 4:3 sizes the program's.
void set_exact_spacing(PosterPlan& plan) {
    BigReal height(exact_window_bits);
    exact_field_value(ExactField::height, height);
    mpfr_ptr dx = plan.exact_dx.get();
    mpfr_mul_d(dx, height.get(), aspect_ratio, MPFR_RNDN);
    if (3 * plan.width_px != 4 * plan.height_px) {
        mpfr_mul_si(dx, dx, 3L * plan.width_px, MPFR_RNDN);
        mpfr_div_si(dx, dx, 4L * plan.height_px, MPFR_RNDN);
    }
    mpfr_div_si(dx, dx, plan.width_px - 1, MPFR_RNDN);
    mpfr_div_si(plan.exact_dy.get(), height.get(), plan.height_px - 1, MPFR_RNDN);
}

// FNV-1a, 64 bits.
uint64_t text_hash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

bool poster_is_deep(const PosterPlan& plan) {
    BigReal x(exact_window_bits), y(exact_window_bits);
    exact_field_value(ExactField::x_center, x);
    exact_field_value(ExactField::y_center, y);
    return spacing_is_deep(x, y, plan.exact_dx);
}

// A deep tile: its centre pixel's exact point, at the poster's spacing.
void compute_deep_tile(const PosterPlan& plan, const TileRect& t) {
    DeepPart part;
    exact_field_value(ExactField::x_center, part.x_center);
    exact_field_value(ExactField::y_center, part.y_center);
    part.dx = plan.exact_dx;
    part.dy = plan.exact_dy;
    const double cols = t.first_col + (t.width_px - 1) / 2.0 - (plan.width_px - 1) / 2.0;
    const double rows = t.first_row + (t.height_px - 1) / 2.0 - (plan.height_px - 1) / 2.0;
    BigReal step(exact_window_bits);
    mpfr_mul_d(step.get(), part.dx.get(), cols, MPFR_RNDN);
    mpfr_add(part.x_center.get(), part.x_center.get(), step.get(), MPFR_RNDN);
    mpfr_mul_d(step.get(), part.dy.get(), rows, MPFR_RNDN);
    mpfr_sub(part.y_center.get(), part.y_center.get(), step.get(), MPFR_RNDN);
    if (fig.type == 'J')
        compute_jset_deep(&part);
    else
        compute_mset_deep(&part);
}

}  // namespace

TileRect PosterPlan::tile(int index) const {
    TileRect t{};
    t.row = index / tile_cols;
    t.col = index % tile_cols;
    t.first_col = part_start(width_px, tile_cols, t.col);
    t.first_row = part_start(height_px, tile_rows, t.row);
    t.width_px = part_start(width_px, tile_cols, t.col + 1) - t.first_col;
    t.height_px = part_start(height_px, tile_rows, t.row + 1) - t.first_row;
    return t;
}

TileGrid choose_grid(int width_px, int height_px, int64_t budget_px, int least_tiles) {
    const int most_cols = std::max(1, width_px / 2), most_rows = std::max(1, height_px / 2);
    const int64_t least = std::min<int64_t>(least_tiles, int64_t{most_cols} * most_rows);
    TileGrid best{most_cols, most_rows};
    int64_t best_count = int64_t{most_cols} * most_rows, best_edges = INT64_MAX;
    for (int rows = 1; rows <= most_rows; ++rows) {
        const int64_t tile_height = (height_px + rows - 1) / rows;
        const int64_t widest = budget_px / tile_height;
        if (widest < std::min(2, width_px)) continue;
        const int64_t cols = std::max((width_px + widest - 1) / widest, (least + rows - 1) / rows);
        if (cols > most_cols) continue;
        const int64_t count = cols * rows;
        const int64_t edges = (cols - 1) * height_px + int64_t{rows - 1} * width_px;
        if (count < best_count || (count == best_count && edges < best_edges)) {
            best = TileGrid{static_cast<int>(cols), rows};
            best_count = count;
            best_edges = edges;
        }
    }
    return best;
}

PosterPlan plan_poster(int width_px, int height_px, int colours, TileGrid grid) {
    PosterPlan plan;
    plan.width_px = width_px;
    plan.height_px = height_px;
    plan.tile_cols = grid.cols;
    plan.tile_rows = grid.rows;
    plan.colours = colours;
    set_poster_window(width_px, height_px, plan.tile_count() > 1);
    plan.xmin = fig.xmin, plan.xmax = fig.xmax, plan.ymin = fig.ymin, plan.ymax = fig.ymax;
    plan.dx = fig.dx, plan.dy = fig.dy;
    set_exact_spacing(plan);
    plan.deep = poster_is_deep(plan);
    plan.identity = text_hash(poster_record(plan));
    return plan;
}

// The tile's window on the poster's pixel grid; edges on the poster's edges
// are the poster's own.
void compute_tile(const PosterPlan& plan, int index) {
    const TileRect t = plan.tile(index);
    const int last_col = t.first_col + t.width_px - 1, last_row = t.first_row + t.height_px - 1;
    gfx::set_surface_mode(t.width_px, t.height_px, plan.colours);
    fig.maxx = t.width_px - 1;
    fig.maxy = t.height_px - 1;
    fig.num_colors = static_cast<int16_t>(plan.colours);
    fig.escape_colors = static_cast<int16_t>(plan.colours - 3);
    if (plan.deep) {
        compute_deep_tile(plan, t);
        return;
    }
    fig.dx = plan.dx;
    fig.dy = plan.dy;
    fig.xmin = plan.xmin + t.first_col * plan.dx;
    fig.xmax = last_col == plan.width_px - 1 ? plan.xmax : plan.xmin + last_col * plan.dx;
    fig.ymax = plan.ymax - t.first_row * plan.dy;
    fig.ymin = last_row == plan.height_px - 1 ? plan.ymin : plan.ymax - last_row * plan.dy;
    if (fig.type == 'J')
        compute_jset_in_window();
    else
        compute_mset_in_window();
}

std::string poster_record(const PosterPlan& plan) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "size %dx%d\ncolours %d\ntiles %dx%d\ntype %c\nloc %.17g %.17g %.17g\npoint %.17g %.17g\n"
                  "thick %.17g\nmaxiter %d\nmaxperiod %d\nminrecur %d\ncolor %d\n",
                  plan.width_px, plan.height_px, plan.colours, plan.tile_cols, plan.tile_rows, fig.type,
                  fig.x_center, fig.y_center, fig.height, fig.c_real, fig.c_imag, fig.thickness, fig.maxiter, fig.maxperiod,
                  fig.minrecur, fig.color);
    if (!figure_has_exact_texts()) return text;
    return text + ("exact loc " + exact_field_text(ExactField::x_center) + " " +
                   exact_field_text(ExactField::y_center) + " " + exact_field_text(ExactField::height) +
                   "\nexact point " + exact_field_text(ExactField::c_real) + " " +
                   exact_field_text(ExactField::c_imag) + "\n");
}
