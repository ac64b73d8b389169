// The window of a figure, its shift onto the axes, and the constants derived
// from the pixel size.
#include <cmath>
#include <limits>

#include "engine/engine_fixture.h"
#include "engine/figure/window_shift.h"

namespace {

// The six window values that expect_window compares field by field, each to within four units in
// the last place (EXPECT_DOUBLE_EQ).
struct WindowValues {
    double xmin, xmax, ymin, ymax, dx, dy;
};

void expect_window(const WindowValues& w) {
    EXPECT_DOUBLE_EQ(fig.xmin, w.xmin);
    EXPECT_DOUBLE_EQ(fig.xmax, w.xmax);
    EXPECT_DOUBLE_EQ(fig.ymin, w.ymin);
    EXPECT_DOUBLE_EQ(fig.ymax, w.ymax);
    EXPECT_DOUBLE_EQ(fig.dx, w.dx);
    EXPECT_DOUBLE_EQ(fig.dy, w.dy);
}

// The width is 1.3333333333 times the height, not 4/3 of it.
TEST_F(EngineTest, DefaultMsetWindowBeforeAndAfterShift) {
    set_mset_defaults();
    set_window_from_center();
    // With the default height of 2.75, the width is 2.75 * 1.3333333333 = 3.666666666575, so xmin
    // = -0.75 - 1.8333333332875; dx spreads that width over 639 pixel steps (maxx) and dy spreads
    // the height over 479.
    const double dx = 3.666666666575 / 639, dy = 2.75 / 479;
    expect_window({-2.5833333332875, 1.0833333332875, -1.375, 1.375, dx, dy});
    // ymax = 1.375 lies 239.5 rows of dy above 0, so the shift lowers ymin and ymax by half a
    // pixel, 0.00287056..., to put row 239 exactly on the real axis; dx and dy are unchanged.
    EXPECT_EQ(shift_to_real_axis(), 239);
    expect_window({-2.5833333332875, 1.0833333332875, -1.3778705636743216, 1.3721294363256784,
                   dx, dy});
    EXPECT_NEAR(fig.ymax - 239 * fig.dy, 0.0, 1e-15);
    EXPECT_EQ(shift_to_imaginary_axis(), 450);  // its point lies 0.2 of a pixel left of 0
}

TEST_F(EngineTest, DefaultJsetAxisRowAndColumn) {
    set_jset_defaults();
    set_window_from_center();
    expect_window({-1.99999999995, 1.99999999995, -1.5, 1.5, 3.9999999999 / 639, 3.0 / 479});
    // As in the MSet window, 1.5 / dy and 1.99999999995 / dx are both 239.5 and 319.5 pixels, so
    // the window moves half a pixel on each axis.
    EXPECT_EQ(shift_to_real_axis(), 239);
    EXPECT_EQ(shift_to_imaginary_axis(), 319);
    EXPECT_NEAR(fig.xmin + 319 * fig.dx, 0.0, 1e-15);
    EXPECT_NEAR(fig.ymax - 239 * fig.dy, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(fig.xmax - fig.xmin, 3.9999999999);  // the shift keeps the width
}

// Windows that only touch an axis at an edge, or miss it, are not shifted.
TEST_F(EngineTest, NoShiftWithoutAxisInside) {
    // In the first case xmin and ymin come out as 0, and in the second xmax and ymax do, so the
    // axes lie only on edges; the third window is far from both axes.
    const struct {
        double x_center, y_center;
    } cases[] = {{aspect_ratio * 2.0 / 2.0, 1.0}, {-aspect_ratio * 2.0 / 2.0, -1.0}, {5.0, 7.0}};
    for (const auto& c : cases) {
        fig.x_center = c.x_center;
        fig.y_center = c.y_center;
        fig.height = 2.0;
        set_window_from_center();
        const WindowValues before{fig.xmin, fig.xmax, fig.ymin, fig.ymax, fig.dx, fig.dy};
        EXPECT_EQ(shift_to_real_axis(), -1) << c.y_center;
        EXPECT_EQ(shift_to_imaginary_axis(), -1) << c.x_center;
        expect_window(before);
    }
}

TEST_F(EngineTest, FigureConstants) {
    set_mset_defaults();
    set_window_from_center();
    prepare_figure_constants();
    EXPECT_DOUBLE_EQ(fig.dx2, fig.dx * fig.dx);
    EXPECT_DOUBLE_EQ(fig.four_dx, 0.0229525299942097);
    // (2 * 538.5 * ln 538.5 / (four_dx * thickness))^2
    EXPECT_NEAR(fig.deriv_limit2 / 1393234119894.5874, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(fig.period_tol2, (2.75 * 5e-06) * (2.75 * 5e-06));

    // With zero thickness the divisor of the limit above is zero, so the limit becomes infinite.
    fig.thickness = 0.0;
    prepare_figure_constants();
    EXPECT_EQ(fig.deriv_limit2, std::numeric_limits<double>::infinity());
}

TEST_F(EngineTest, ProvisionalDxIsTheComingWindowsDx) {
    set_jset_defaults();
    set_provisional_dx();
    const double provisional = fig.dx;
    set_window_from_center();
    // The values are compared exactly, not approximately.
    EXPECT_EQ(provisional, fig.dx);
}

TEST_F(EngineTest, DefaultFigures) {
    set_mset_defaults();
    EXPECT_EQ(fig.type, 'M');
    EXPECT_EQ(fig.x_center, -0.75);
    EXPECT_EQ(fig.height, 2.75);
    EXPECT_EQ(fig.thickness, 0.25);
    EXPECT_EQ(fig.maxiter, 126);
    EXPECT_EQ(fig.maxperiod, 10);
    EXPECT_EQ(fig.minrecur, 2);
    set_jset_defaults();
    EXPECT_EQ(fig.type, 'J');
    EXPECT_EQ(fig.x_center, 0.0);
    EXPECT_EQ(fig.y_center, 0.0);
    EXPECT_EQ(fig.height, 3.0);
    EXPECT_EQ(fig.thickness, 0.3);
    EXPECT_EQ(fig.maxiter, 50);
    EXPECT_EQ(fig.minrecur, 1);
    EXPECT_EQ(fig.c_real, 0.0);
    EXPECT_EQ(fig.c_imag, 1.0);
}

}  // namespace
