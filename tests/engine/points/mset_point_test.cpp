// The MSet point evaluation: colour and radius of known points of the plane
// with the pixel size of the default figure on a 640 x 480 screen.
#include <cmath>

#include "engine/engine_fixture.h"
#include "engine/points/mset.h"
#include "engine/points/period.h"

namespace {

constexpr int any_radius = -1;

struct PointCase {
    const char* name;
    double x, y;
    int scheme;
    int colour;
    int radius;
    // The default figure's, unless a case needs others.
    int maxiter = 126;
    int maxperiod = 10;
    double thickness = 0.25;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class MsetPoint : public EngineTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(MsetPoint, ColourAndRadius) {
    const PointCase& c = GetParam();
    default_mset_window(c.scheme);
    fig.maxiter = c.maxiter;
    fig.maxperiod = c.maxperiod;
    fig.thickness = c.thickness;
    prepare_figure_constants();
    put_pixel_zero_at(c.x, c.y);
    const int radius = evaluate_mset_point(0, 0);
    EXPECT_EQ(gfx::get_color(), c.colour);
    if (c.radius != any_radius) {
        EXPECT_EQ(radius, c.radius);
    }
}

// four_dx is 0.0229525...: the cardioid's centre has the interior estimate
// 0.5 (21.78 pixels), the period-2 centre 0.25 (10.89 pixels); c = 30
// escapes at once with a pixel distance of 8891.04 (band 555 of 16 pixels).
INSTANTIATE_TEST_SUITE_P(
    KnownPoints, MsetPoint,
    ::testing::Values(
        PointCase{"cardioid_centre_periods", 0.0, 0.0, 6, 3, 21},
        PointCase{"cardioid_centre_solid", 0.0, 0.0, 1, 3, 21},
        PointCase{"period2_centre_periods", -1.0, 0.0, 6, 4, 10},
        PointCase{"period2_centre_solid", -1.0, 0.0, 1, 3, 10},
        PointCase{"period3_nucleus", -0.1225611668766536, 0.7448617666197442, 6, 5, any_radius},
        PointCase{"period3_real_nucleus", -1.7548776662466927, 0.0, 6, 5, any_radius},
        PointCase{"tip_scheme1", -2.0, 0.0, 1, 2, 0},
        PointCase{"tip_scheme2", -2.0, 0.0, 2, 2, 0},
        PointCase{"tip_scheme3", -2.0, 0.0, 3, 2, 0},
        PointCase{"tip_scheme4", -2.0, 0.0, 4, 2, 0},
        PointCase{"tip_scheme5", -2.0, 0.0, 5, 2, 0},
        PointCase{"tip_scheme6", -2.0, 0.0, 6, 2, 0},
        PointCase{"escape_at_step0_escape_time", 30.0, 0.0, 4, 3, 0},
        PointCase{"far_solid", 30.0, 0.0, 1, 1, 8891},
        PointCase{"far_solid_periods", 30.0, 0.0, 6, 1, 8891},
        PointCase{"far_distance_disks", 30.0, 0.0, 2, 7, 8891},
        PointCase{"far_distance_points", 30.0, 0.0, 3, 7, 0},
        PointCase{"binary_above", 0.0, 30.0, 5, 1, 0},
        PointCase{"binary_on_axis", 30.0, 0.0, 5, 4, 0},
        PointCase{"binary_below", 0.0, -30.0, 5, 4, 0},
        PointCase{"unknown_scheme_is_binary", 0.0, 30.0, 9, 1, 0},
        // The interior stage's ways out. c = 1 after one step: r0 = 1, then
        // 2 and 5, which lies more than sqrt(10) away at i = 1: colour 4.
        PointCase{"left_too_far_periods", 1.0, 0.0, 6, 4, 0, 1},
        PointCase{"left_too_far_solid", 1.0, 0.0, 1, 3, 0, 1},
        // The 2-cycle closes at i = 1 = maxperiod: no period, no disk.
        PointCase{"cycle_closing_at_maxperiod", -1.0, 0.0, 6, 4, 0, 126, 1},
        PointCase{"cycle_closing_below_maxperiod", -1.0, 0.0, 6, 4, 10, 126, 2},
        // c = i lands on the repelling 2-cycle -1 + i, -i (multiplier 4 + 4i):
        // no estimate, and colour 3 rather than the period colour 4.
        PointCase{"repelling_cycle_periods", 0.0, 1.0, 6, 3, 0, 126, 10, 0.0},
        // Multiplier 0.97: after 126 steps the orbit is within a pixel of
        // its fixed point but not within period_tol2; the attracting test
        // finds period 1 (colour 3) where the tolerance alone would run
        // through all steps (colour 14).
        PointCase{"weakly_attracting_fixed_point", 0.249775, 0.0, 6, 3, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Landmarks: nuclei of known periods, as the period search finds them.
TEST_F(EngineTest, MsetPeriodOfNuclei) {
    const struct {
        double x, y;
        int period;
    } nuclei[] = {{0.0, 0.0, 1},
                  {-1.0, 0.0, 2},
                  {-0.1225611668766536, 0.7448617666197442, 3},
                  {-1.7548776662466927, 0.0, 3}};
    default_mset_window(1);
    for (const auto& n : nuclei) {
        put_pixel_zero_at(n.x, n.y);
        EXPECT_EQ(find_mset_period(0, 0), n.period) << n.x << " " << n.y;
    }
    put_pixel_zero_at(1.0, 0.0);
    EXPECT_EQ(find_mset_period(0, 0), -1);  // escapes while settling
}

// Schemes 2 and 3 differ only when the band number needs more than 16 bits:
// at pixel distance 51017.96 (256 colours: band 51017) and 5101796.07
// (16 colours: band 318862); below that they agree. Band 65532 cut to 16
// bits is -4, which would give colour 4 - 4 = 0, an uncomputed pixel: it is
// painted as interior. Distances beyond 32 bits keep cycling through the
// bands (5.1e10 with 256 colours, band 318862254530 with 16).
struct BandCase {
    const char* name;
    int mode;
    double dx;
    int disks_colour, points_colour;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class DistanceBands : public EngineTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(DistanceBands, SixteenBitCutOfPointScheme) {
    const BandCase& c = GetParam();
    use_mode(c.mode);
    default_mset_window(2);
    fig.dx = c.dx;
    prepare_figure_constants();
    put_pixel_zero_at(30.0, 0.0);
    evaluate_mset_point(0, 0);
    EXPECT_EQ(gfx::get_color(), c.disks_colour);
    fig.color = 3;
    EXPECT_EQ(evaluate_mset_point(0, 0), 0);
    EXPECT_EQ(gfx::get_color(), c.points_colour);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, DistanceBands,
    ::testing::Values(BandCase{"cut_256_colours", mode_640x480x256, 1e-3, 201, 105},
                      BandCase{"below_cut_256_colours", mode_640x480x256, 0.02, 118, 118},
                      BandCase{"cut_16_colours", mode_640x480x16, 1e-5, 14, 10},
                      BandCase{"below_cut_16_colours", mode_640x480x16, 1e-3, 12, 12},
                      BandCase{"cut_onto_colour_0", mode_640x480x16, 4.8657117389207965e-05, 4, 3},
                      BandCase{"beyond_32_bits_256_colours", mode_640x480x256, 1e-9, 84, 52},
                      BandCase{"beyond_32_bits_16_colours", mode_640x480x16, 1e-11, 6, 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A point whose orbit has not settled after 10 steps (c = 0.2499, next to
// the cusp) runs through the period search of maxperiod 12: period colour
// 16, which the 16-colour kit would fold onto colour 0.
TEST_F(EngineTest, PeriodColourNeverFoldsOntoUncomputed) {
    for (int mode : {mode_640x480x16, mode_640x480x256}) {
        use_mode(mode);
        default_mset_window(6);
        fig.maxiter = 10;
        fig.maxperiod = 12;
        fig.dx = 1e-9;
        fig.height = 1e-6;
        prepare_figure_constants();
        put_pixel_zero_at(0.2499, 0.0);
        EXPECT_EQ(evaluate_mset_point(0, 0), 0);
        EXPECT_EQ(gfx::get_color(), mode == mode_640x480x16 ? 3 : 16) << mode;
    }
}

// Without a thickness the derivative limit is infinite: the tip of the
// axis, whose derivative explodes, stays inside (a repelling fixed point).
TEST_F(EngineTest, ThicknessZeroNeverMakesBoundary) {
    default_mset_window(1);
    fig.thickness = 0.0;
    prepare_figure_constants();
    EXPECT_TRUE(std::isinf(fig.deriv_limit2));
    put_pixel_zero_at(-2.0, 0.0);
    EXPECT_EQ(evaluate_mset_point(0, 0), 0);
    EXPECT_EQ(gfx::get_color(), 3);
    put_pixel_zero_at(0.3, 0.0);  // exterior right next to the cusp
    evaluate_mset_point(0, 0);
    EXPECT_EQ(gfx::get_color(), 1);
}

}  // namespace
