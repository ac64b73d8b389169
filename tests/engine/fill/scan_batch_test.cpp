// Several MSet points evaluated side by side give, bit for bit, what one at
// a time gives; and the scan that evaluates the pixels ahead on its row
// paints the very picture of the scan that evaluates each pixel as the fill
// reaches it.
#include "engine/engine_fixture.h"
#include "engine/figure/window_shift.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/render_plan.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"

namespace {

struct BatchCase {
    const char* name;
    int scheme;
    double x_center, y_center, height;
    int maxiter = 126, maxperiod = 10, minrecur = 1;
    double thickness = 0.25;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

void plain_fill(int col, int row) { disk_fill(col, row, evaluate_mset_point, no_mirror); }

void plain_fill_mirrored(int col, int row) {
    disk_fill(col, row, evaluate_mset_point, Mirror{true, 1, 0, fig.mirror_row_sum});
}

class MsetBatch : public EngineTest, public ::testing::WithParamInterface<BatchCase> {
protected:
    void SetUp() override {
        use_mode(mode_640x480x256);
        const BatchCase& c = GetParam();
        set_mset_defaults();
        fig.color = c.scheme;
        fig.x_center = c.x_center, fig.y_center = c.y_center, fig.height = c.height;
        fig.maxiter = c.maxiter, fig.maxperiod = c.maxperiod, fig.minrecur = c.minrecur;
        fig.thickness = c.thickness;
        set_window_from_center();
        axis_row = shift_to_real_axis();
        prepare_figure_constants();
    }
    // The scan through the rows above the real axis (mirrored below it) and
    // then the rest, with the batched fills and with the plain ones.
    std::vector<uint8_t> scanned_picture(PixelFill fill, PixelFill fill_mirrored) {
        gfx::clear_screen();
        int first_row = 0;
        if (axis_row > 0 && 2 * axis_row <= fig.maxy) {
            fig.mirror_row_sum = 2 * axis_row;
            fill_rows(0, axis_row - 1, 0, fig.maxx, fill_mirrored);
            first_row = axis_row;
        }
        fill_rows(first_row, fig.maxy, 0, fig.maxx, fill);
        return picture();
    }

    int axis_row = -1;
};

// Every pixel of a row at a time, and in runs of 1 to 7 points, which leave
// lanes idle and refill them at every possible moment; in the widest vectors
// the processor has and in vectors of two lanes.
TEST_P(MsetBatch, PointsSideBySideAsOneByOne) {
    std::vector<int> cols(static_cast<size_t>(fig.maxx + 1));
    for (int col = 0; col <= fig.maxx; ++col) cols[static_cast<size_t>(col)] = col;
    std::vector<PointResult> results(cols.size());
    for (const bool two_lanes : {false, true}) {
        evaluate_mset_points_in_two_lanes(two_lanes);
        for (int row = 0; row <= fig.maxy; row += 7) {
            for (int run = 0, start = 0; start <= fig.maxx; start += run) {
                run = row == 0 ? fig.maxx + 1 : std::min(1 + start % 7, fig.maxx + 1 - start);
                evaluate_mset_points(&cols[static_cast<size_t>(start)], run, row,
                                     &results[static_cast<size_t>(start)]);
            }
            for (int col = 0; col <= fig.maxx; ++col) {
                const int radius = evaluate_mset_point(col, row);
                const PointResult& r = results[static_cast<size_t>(col)];
                ASSERT_EQ(r.radius, radius) << col << " " << row << (two_lanes ? " in two lanes" : "");
                ASSERT_EQ(r.colour, gfx::get_color()) << col << " " << row << (two_lanes ? " in two lanes" : "");
            }
        }
    }
    evaluate_mset_points_in_two_lanes(false);
}

TEST_P(MsetBatch, ScanPaintsThePictureOfThePlainScan) {
    const std::vector<uint8_t> plain = scanned_picture(plain_fill, plain_fill_mirrored);
    EXPECT_TRUE(scanned_picture(fill_mset_pixel, fill_mset_pixel_mirrored) == plain);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MsetBatch,
    ::testing::Values(BatchCase{"default_solid", 1, -0.75, 0.0, 2.75},
                      BatchCase{"default_distance_disks", 2, -0.75, 0.0, 2.75},
                      BatchCase{"default_escape_time", 4, -0.75, 0.0, 2.75},
                      BatchCase{"default_periods", 6, -0.75, 0.0, 2.75},
                      BatchCase{"binary_decomposition", 5, -0.75, 0.1, 2.75},
                      BatchCase{"seahorse_valley", 1, -0.743643887, 0.131825904, 0.0001, 1000, 20},
                      BatchCase{"few_steps", 1, -0.75, 0.0, 2.75, 3},
                      BatchCase{"one_step", 6, -0.75, 0.0, 2.75, 1},
                      BatchCase{"no_steps", 1, -0.75, 0.0, 2.75, 0},
                      BatchCase{"no_recursion", 2, -0.75, 0.0, 2.75, 126, 10, 100000},
                      BatchCase{"no_thickness", 1, -1.4, 0.0, 0.5, 200, 10, 1, 0.0},
                      // Chaotic orbits on the real axis: cycle searches of
                      // thousands of steps whose derivative overflows.
                      BatchCase{"long_cycle_searches", 6, -1.6, 0.0, 0.001, 200, 3000}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
