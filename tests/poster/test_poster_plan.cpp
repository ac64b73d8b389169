// The poster's tile grid and window, and tiles as the engines compute them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "poster/poster_plan.h"

namespace {

struct GridCase {
    int width_px, height_px;
    int64_t budget_px;
    int least_tiles, cols, rows;
};

class GridChoice : public ::testing::TestWithParam<GridCase> {};

// The fewest tiles within the budget, at least one a share, the shortest
// edges among as many; the tiles cover the poster exactly, row by row.
TEST_P(GridChoice, TheFewestTilesThatFitCoverThePoster) {
    const GridCase c = GetParam();
    const TileGrid grid = choose_grid(c.width_px, c.height_px, c.budget_px, c.least_tiles);
    ASSERT_EQ(grid.cols, c.cols);
    ASSERT_EQ(grid.rows, c.rows);
    set_mset_defaults();
    const PosterPlan plan = plan_poster(c.width_px, c.height_px, 16, grid);
    std::vector<uint8_t> covered(static_cast<size_t>(c.width_px) * c.height_px, 0);
    for (int k = 0; k < plan.tile_count(); ++k) {
        const TileRect t = plan.tile(k);
        EXPECT_EQ(t.row * plan.tile_cols + t.col, k);
        EXPECT_LE(int64_t{t.width_px} * t.height_px, c.budget_px);
        EXPECT_GE(std::min(t.width_px, t.height_px), 2);
        for (int y = t.first_row; y < t.first_row + t.height_px; ++y)
            for (int x = t.first_col; x < t.first_col + t.width_px; ++x)
                ++covered[static_cast<size_t>(y) * c.width_px + x];
    }
    for (const uint8_t n : covered) ASSERT_EQ(n, 1);
}

constexpr int64_t mebibyte = 1 << 20;

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridChoice,
    ::testing::Values(GridCase{2, 2, mebibyte, 1, 1, 1}, GridCase{640, 480, mebibyte, 1, 1, 1},
                      GridCase{7680, 5760, 7680 * 5760, 1, 1, 1},        // just fits
                      GridCase{7680, 5760, 7680 * 5760 - 1, 1, 2, 1},    // just does not
                      GridCase{2100, 1600, mebibyte, 1, 2, 2},           // 4 x 1 has longer edges
                      GridCase{3100, 1600, mebibyte, 1, 5, 1},
                      GridCase{2100, 1600, 1000 * mebibyte, 4, 2, 2},    // one tile a share
                      GridCase{64, 48, 1000 * mebibyte, 1 << 20, 32, 24}));  // tiles of 2 x 2 at least

TEST(PosterWindow, KeepsCentreAndHeightAndThePixelShape) {
    set_mset_defaults();
    const PosterPlan wide = plan_poster(1000, 400, 16);  // one tile: not shifted
    EXPECT_DOUBLE_EQ(wide.ymax - wide.ymin, 2.75);
    EXPECT_DOUBLE_EQ((wide.xmax + wide.xmin) / 2, -0.75);
    EXPECT_DOUBLE_EQ(wide.xmax - wide.xmin, aspect_ratio * 2.75 * 3000.0 / 1600.0);
    set_mset_defaults();
    const PosterPlan screen = plan_poster(640, 480, 16);
    EXPECT_EQ(screen.dx, aspect_ratio * 2.75 / 639);
    EXPECT_EQ(screen.dy, 2.75 / 479);
}

std::vector<uint8_t> surface_pixels() {
    const gfx::Screen& s = gfx::screen;
    return {s.pixels, s.pixels + static_cast<size_t>(s.width_px) * s.height_px};
}

// A poster of one screen's size is the program's figure of that screen.
TEST(PosterTile, OneTileOfAScreenSizeIsTheProgramsFigure) {
    for (const char type : {'M', 'J'}) {
        host::start_headless(nullptr);
        ASSERT_NE(gfx::set_video_mode(0x101), 0);
        fig = FigureState{};
        type == 'M' ? set_mset_defaults() : set_jset_defaults();
        fig.color = 2;
        fig.maxx = 639, fig.maxy = 479, fig.num_colors = 256, fig.escape_colors = 253;
        const FigureState start = fig;
        type == 'M' ? compute_mset() : compute_jset();
        const std::vector<uint8_t> program = surface_pixels();

        fig = start;
        const PosterPlan plan = plan_poster(640, 480, 256);
        compute_tile(plan, 0);
        EXPECT_EQ(surface_pixels(), program) << type;
    }
}

// A deep MSet figure next to the Misiurewicz point i.
void set_deep_mset(const char* height) {
    fig = FigureState{};
    clear_exact_texts();
    set_mset_defaults();
    fig.maxiter = 50, fig.color = 2;
    ASSERT_TRUE(set_exact_field(ExactField::x_center, "0.0000000000000000000000000000000123"));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, "1.0000000000000000000000000000000456"));
    ASSERT_TRUE(set_exact_field(ExactField::height, height));
}

struct DepthCase {
    const char* height;
    int width_px, height_px;
    bool deep;
};

class PosterDepth : public ::testing::TestWithParam<DepthCase> {};

// The poster's own pixel spacing decides: a figure the screen shows in
// doubles may need perturbation as a large poster.
TEST_P(PosterDepth, IsDecidedByThePostersSpacing) {
    const DepthCase c = GetParam();
    set_deep_mset(c.height);
    EXPECT_EQ(plan_poster(c.width_px, c.height_px, 16).deep, c.deep);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PosterDepth,
                         ::testing::Values(DepthCase{"1e-9", 640, 480, false},
                                           DepthCase{"1e-9", 65535, 49152, true},
                                           DepthCase{"1e-11", 640, 480, true},
                                           DepthCase{"1e-30", 2, 2, true},
                                           DepthCase{"1e-30", 3000, 800, true}));

// The pixel of a deep tile is the poster's pixel: the tile's corner points,
// from its own exact centre, are the poster's corner points of that tile to
// far less than a pixel.
TEST(PosterTile, DeepTilesSitOnThePostersExactPixels) {
    host::start_headless(nullptr);
    set_deep_mset("1e-30");
    const PosterPlan plan = plan_poster(2100, 800, 16, TileGrid{2, 1});
    ASSERT_TRUE(plan.deep);
    ASSERT_EQ(plan.tile_count(), 2);
    BigReal x0(exact_window_bits), y0(exact_window_bits), want(exact_window_bits);
    BigReal x(exact_window_bits), y(exact_window_bits);
    exact_field_value(ExactField::x_center, x0);
    exact_field_value(ExactField::y_center, y0);
    // |a - b| / spacing as a double.
    const auto pixels_apart = [](const BigReal& a, const BigReal& b, const BigReal& spacing) {
        BigReal gap(exact_window_bits);
        mpfr_sub(gap.get(), a.get(), b.get(), MPFR_RNDN);
        mpfr_div(gap.get(), gap.get(), spacing.get(), MPFR_RNDN);
        return std::fabs(gap.to_double());
    };
    for (int k = 0; k < plan.tile_count(); ++k) {
        compute_tile(plan, k);
        const TileRect t = plan.tile(k);
        for (const int corner : {0, 1}) {
            const int col = corner * (t.width_px - 1), row = corner * (t.height_px - 1);
            deep_pixel_point(col, row, x, y);
            mpfr_mul_d(want.get(), plan.exact_dx.get(), t.first_col + col - (plan.width_px - 1) / 2.0,
                       MPFR_RNDN);
            mpfr_add(want.get(), want.get(), x0.get(), MPFR_RNDN);
            EXPECT_LT(pixels_apart(x, want, plan.exact_dx), 1e-9) << "tile " << k;
            mpfr_mul_d(want.get(), plan.exact_dy.get(), (plan.height_px - 1) / 2.0 - t.first_row - row,
                       MPFR_RNDN);
            mpfr_add(want.get(), want.get(), y0.get(), MPFR_RNDN);
            EXPECT_LT(pixels_apart(y, want, plan.exact_dy), 1e-9) << "tile " << k;
        }
    }
    EXPECT_EQ(gfx::screen.width_px, 1050);
}

}  // namespace
