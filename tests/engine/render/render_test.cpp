// The renderers on real figures: completeness, symmetry, boundary pixels,
// and what the keyboard does between rows.
#include <algorithm>

#include "engine/engine_fixture.h"
#include "engine/fill/disk_fill.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"

namespace {

struct FigureCase {
    const char* name;
    void (*setup)();
    int mirror_row_sum;  // expected after the computation, or unset
    int mirror_col_sum;
};

constexpr int unset = -12345;

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

bool is_mset() { return fig.type == 'M'; }

int compute() { return is_mset() ? compute_mset() : compute_jset(); }

// The colour the evaluation gives pixel (col, row), without painting it.
int evaluated_colour(int col, int row) {
    if (is_mset()) {
        evaluate_mset_point(col, row);
    } else {
        evaluate_jset_point(col, row);
    }
    return gfx::get_color();
}

bool on_screen(int col, int row) {
    return col >= 0 && col <= fig.maxx && row >= 0 && row <= fig.maxy;
}

class RenderedFigure : public EngineTest, public ::testing::WithParamInterface<FigureCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GetParam().setup();
        fig.mirror_row_sum = unset;
        fig.mirror_col_sum = unset;
        ASSERT_EQ(compute(), 0);
    }
    // The mirror of (col, row) in the plan that ran, or false without one.
    static bool mirror_of(int col, int row, int& mirror_col, int& mirror_row) {
        if (fig.mirror_row_sum == unset || (is_mset() && fig.color == 5)) return false;
        mirror_col = is_mset() ? col : fig.mirror_col_sum - col;
        mirror_row = fig.mirror_row_sum - row;
        return true;
    }
};

TEST_P(RenderedFigure, EveryPixelComputedAndAxesAsExpected) {
    EXPECT_EQ(fig.finished, 1);
    EXPECT_EQ(count_colour(0), 0);
    EXPECT_EQ(fig.mirror_row_sum, GetParam().mirror_row_sum);
    EXPECT_EQ(fig.mirror_col_sum, GetParam().mirror_col_sum);
}

// Disks of the passes without mirrors may reach into the mirrored rows, so
// the figures here use schemes whose disks all have the colour they cover.
TEST_P(RenderedFigure, MirroredPixelsAgree) {
    long pairs = 0;
    for (int row = 0; row <= fig.maxy; ++row)
        for (int col = 0; col <= fig.maxx; ++col) {
            int mc, mr;
            if (!mirror_of(col, row, mc, mr) || !on_screen(mc, mr)) continue;
            ++pairs;
            ASSERT_EQ(gfx::get_pixel(col, row), gfx::get_pixel(mc, mr)) << col << "," << row;
        }
    if (fig.mirror_row_sum != unset && fig.color != 5) {
        EXPECT_GT(pairs, 0);
    }
}

// A disk never paints the boundary colour: every boundary pixel is one that
// its own evaluation, or that of the pixel it mirrors, calls boundary.
TEST_P(RenderedFigure, BoundaryPixelsAreEvaluatedBoundary) {
    const std::vector<uint8_t> shown = picture();
    long boundary = 0;
    for (int row = 0; row <= fig.maxy; ++row)
        for (int col = 0; col <= fig.maxx; ++col) {
            if (shown[static_cast<size_t>(row) * (fig.maxx + 1) + col] != 2) continue;
            ++boundary;
            int mc, mr;
            const bool own = evaluated_colour(col, row) == 2;
            const bool mirrored = !own && mirror_of(col, row, mc, mr) && evaluated_colour(mc, mr) == 2;
            ASSERT_TRUE(own || mirrored) << col << "," << row;
        }
    EXPECT_GT(boundary, 0);
}

void mset_scheme(int scheme) {
    set_mset_defaults();
    fig.color = scheme;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RenderedFigure,
    ::testing::Values(
        // Axis row 239: rows 0..238 mirrored onto 478..240, then 239, then 479.
        FigureCase{"mset_default_solid", [] { mset_scheme(1); }, 478, unset},
        FigureCase{"mset_default_distance_points", [] { mset_scheme(3); }, 478, unset},
        FigureCase{"mset_default_periods", [] { mset_scheme(6); }, 478, unset},
        // Shifted, but mirrors would change the colours: plain plan.
        FigureCase{"mset_default_binary", [] { mset_scheme(5); }, 478, unset},
        // Axis in the lower half: the rows with no mirror are at the top.
        FigureCase{"mset_axis_low", [] { mset_scheme(1); fig.y_center = 0.5; }, 654, unset},
        FigureCase{"mset_no_recursion",
                   [] { mset_scheme(1); fig.minrecur = 100000; }, 478, unset},
        FigureCase{"mset_off_axis",
                   [] {
                       mset_scheme(1);
                       fig.x_center = -0.5;
                       fig.y_center = 0.9;
                       fig.height = 0.6;
                   },
                   unset, unset},
        // Axis row 239 and column 319: the centre pixel is the point 0.
        FigureCase{"jset_default", [] { set_jset_defaults(); fig.color = 1; }, 478, 638},
        FigureCase{"jset_default_binary", [] { set_jset_defaults(); fig.color = 5; }, 478, 638},
        // The other three cases of the plan: RY and CX beyond maxy, maxx.
        FigureCase{"jset_axes_low_left",
                   [] { set_jset_defaults(); fig.color = 1; fig.x_center = 0.5; fig.y_center = 0.5; },
                   638, 480},
        FigureCase{"jset_axes_low_right",
                   [] { set_jset_defaults(); fig.color = 1; fig.x_center = -0.5; fig.y_center = 0.5; },
                   638, 798},
        FigureCase{"jset_axes_high_right",
                   [] { set_jset_defaults(); fig.color = 1; fig.x_center = -0.5; fig.y_center = -0.5; },
                   320, 798},
        // The imaginary axis outside: shifted vertically only, plain plan.
        FigureCase{"jset_real_axis_only",
                   [] { set_jset_defaults(); fig.color = 1; fig.x_center = 2.5; }, unset, unset},
        // Interior painted pixel by pixel: the Douady rabbit.
        FigureCase{"jset_rabbit",
                   [] {
                       set_jset_defaults();
                       fig.color = 3;
                       fig.c_real = -0.1225611668766536;
                       fig.c_imag = 0.7448617666197442;
                   },
                   478, 638}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Far from the set: one evaluation whose disk (millions of pixels, beyond
// the kit's 16-bit coordinates) covers the screen. Further out the distance
// no longer fits 32 bits: no disk, and every pixel is evaluated alone.
TEST_F(EngineTest, DisksBeyondSixteenBitCoordinates) {
    const struct {
        double centre;
        unsigned long long evaluations;
    } cases[] = {{1000.0, 1}, {1e12, 640ULL * 480}};
    for (const auto& c : cases) {
        use_mode(mode_640x480x16);
        set_mset_defaults();
        fig.color = 1;
        fig.x_center = fig.y_center = c.centre;
        fig.height = 1.0;
        const unsigned long long before = point_evaluations;
        ASSERT_EQ(compute_mset(), 0);
        EXPECT_EQ(point_evaluations - before, c.evaluations) << c.centre;
        EXPECT_EQ(count_colour(1), 640L * 480) << c.centre;
    }
}

}  // namespace
