// The poster's tile grid and window, and tiles as the engines compute them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/figure_state.h"
#include "engine/jset.h"
#include "engine/mset.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "poster/poster_plan.h"

namespace {

struct GridCase {
    int width_px, height_px, cols, rows;
};

class TileGrid : public ::testing::TestWithParam<GridCase> {};

// The tiles cover the poster exactly, row by row, each at least the least
// tile size unless the poster itself is smaller.
TEST_P(TileGrid, CoversThePosterWithTilesOfAtLeastTheLeastSize) {
    const GridCase c = GetParam();
    set_mset_defaults();
    const PosterPlan plan = plan_poster(c.width_px, c.height_px, 16);
    ASSERT_EQ(plan.tile_cols, c.cols);
    ASSERT_EQ(plan.tile_rows, c.rows);
    std::vector<uint8_t> covered(static_cast<size_t>(c.width_px) * c.height_px, 0);
    for (int k = 0; k < plan.tile_count(); ++k) {
        const TileRect t = plan.tile(k);
        EXPECT_EQ(t.row * plan.tile_cols + t.col, k);
        EXPECT_GE(t.width_px, std::min(c.width_px, tile_min_width_px));
        EXPECT_GE(t.height_px, std::min(c.height_px, tile_min_height_px));
        for (int y = t.first_row; y < t.first_row + t.height_px; ++y)
            for (int x = t.first_col; x < t.first_col + t.width_px; ++x)
                ++covered[static_cast<size_t>(y) * c.width_px + x];
    }
    for (const uint8_t n : covered) ASSERT_EQ(n, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TileGrid,
                         ::testing::Values(GridCase{2, 2, 1, 1}, GridCase{640, 480, 1, 1},
                                           GridCase{2047, 1535, 1, 1}, GridCase{2048, 1536, 2, 2},
                                           GridCase{3000, 800, 2, 1}, GridCase{7680, 5760, 7, 7},
                                           GridCase{1000, 3000, 1, 3}));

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

}  // namespace
