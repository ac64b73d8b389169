// The minibrot search against known landmarks: from a point near a nucleus
// it finds the nucleus's period, the nucleus itself (compared with a Newton
// solve of this test's own, from the same point), a framing height about
// its size, and the period that Measure's search finds there. From 1 to
// 659, shallow and far below the double range.
#include <cmath>
#include <string>

#include "engine/deep/deep_period.h"
#include "engine/deep/deep_window.h"
#include "engine/deep/minibrot.h"
#include "engine/engine_fixture.h"
#include "engine/figure/exact_figure.h"

namespace {

// Newton's method on z_p(c) = 0 from (x, y): z by the orbit's step,
// dz/dc = 2 z dz + 1 beside it; 40 full steps.
void independent_nucleus(const std::string& x, const std::string& y, int period, long bits,
                         BigReal& cr, BigReal& ci) {
    cr.set(x);
    ci.set(y);
    BigReal dr(bits), di(bits), t(bits), u(bits), n(bits);
    for (int step = 0; step < 40; ++step) {
        BigOrbit z(bits);
        dr.set(0.0);
        di.set(0.0);
        for (int k = 0; k < period; ++k) {
            // d = 2 (z d) + 1
            mpfr_mul(t.get(), z.x.get(), dr.get(), MPFR_RNDN);
            mpfr_mul(u.get(), z.y.get(), di.get(), MPFR_RNDN);
            mpfr_sub(t.get(), t.get(), u.get(), MPFR_RNDN);
            mpfr_mul(u.get(), z.x.get(), di.get(), MPFR_RNDN);
            mpfr_mul(n.get(), z.y.get(), dr.get(), MPFR_RNDN);
            mpfr_add(u.get(), u.get(), n.get(), MPFR_RNDN);
            mpfr_mul_2ui(dr.get(), t.get(), 1, MPFR_RNDN);
            mpfr_add_ui(dr.get(), dr.get(), 1, MPFR_RNDN);
            mpfr_mul_2ui(di.get(), u.get(), 1, MPFR_RNDN);
            z.step(cr, ci);
        }
        // c -= z / d = z conj(d) / |d|^2
        mpfr_mul(n.get(), dr.get(), dr.get(), MPFR_RNDN);
        mpfr_mul(t.get(), di.get(), di.get(), MPFR_RNDN);
        mpfr_add(n.get(), n.get(), t.get(), MPFR_RNDN);
        mpfr_mul(t.get(), z.x.get(), dr.get(), MPFR_RNDN);
        mpfr_mul(u.get(), z.y.get(), di.get(), MPFR_RNDN);
        mpfr_add(t.get(), t.get(), u.get(), MPFR_RNDN);
        mpfr_div(t.get(), t.get(), n.get(), MPFR_RNDN);
        mpfr_mul(u.get(), z.y.get(), dr.get(), MPFR_RNDN);
        mpfr_mul(z.t.get(), z.x.get(), di.get(), MPFR_RNDN);
        mpfr_sub(u.get(), u.get(), z.t.get(), MPFR_RNDN);
        mpfr_div(u.get(), u.get(), n.get(), MPFR_RNDN);
        mpfr_sub(cr.get(), cr.get(), t.get(), MPFR_RNDN);
        mpfr_sub(ci.get(), ci.get(), u.get(), MPFR_RNDN);
    }
}

// |a - b| in pixels of a 1024 x 768 window of the height, however small.
double pixels_apart(const std::string& a, const BigReal& b, const std::string& height) {
    BigReal d(b.bits()), h(64);
    d.set(a);
    h.set(height);
    mpfr_sub(d.get(), d.get(), b.get(), MPFR_RNDN);
    mpfr_mul_ui(d.get(), d.get(), 768, MPFR_RNDN);
    mpfr_div(d.get(), d.get(), h.get(), MPFR_RNDN);
    return std::abs(d.to_double());
}

// log10 of a decimal, however small.
double log10_of(const std::string& decimal) {
    BigReal v(64);
    v.set(decimal);
    mpfr_log10(v.get(), v.get(), MPFR_RNDN);
    return v.to_double();
}

struct Landmark {
    const char* name;
    const char* x;
    const char* y;
    const char* radius;
    int period;
    double log10_height;  // of the framing height, to within 1
    bool measured;        // whether Measure's search finds a period at the nucleus
};

// The nucleus of the minibrot of period 659 on the real axis next to -2,
// about 2e-402 wide; the search starts 1e-420 off it. Its orbit passes
// from next to -2 to next to 2, farther than Measure's search lets an orbit
// wander from where it settled.
#define NUCLEUS_659                                                                                 \
    "-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264308" \
    "430900870720578491102528130347664055497498144321364924296015056016059349016280829480784623133" \
    "700260683635997031298189767950468230231393025233804469639289367344595191373920023087751103037" \
    "960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837" \
    "233895480720500338902231425033499683704516334290381728483027"

// The nucleus of period 401 next to i (a minibrot about 1e-298 wide).
#define NUCLEUS_401_X                                                                              \
    "1.37274527415043024922627428966243386926854417843801635437621779574746534091822806545533"     \
    "3358244360919444440586174684667642883430956507894483172151029969522232952270014076352778"     \
    "1568523925867528932255216836479510094839361048501645510358175832754225366685363129104614"     \
    "41227277798194263859689891190505371449365437400561054692725477522122366008515321159217e-151"
#define NUCLEUS_401_Y                                                                              \
    "0.99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"     \
    "9999999999999999999999999999999999999999999999999999999999999999589285501426060276090443"     \
    "1194530624021532769538336029899846141475070116986890211554428872991302517437811358233560"     \
    "934883705261724896708403969505261066281748012737784179995534945893832466386471217952722"

const Landmark landmarks[] = {
    {"main_cardioid", "0.01", "0.02", "0.05", 1, 0.9, true},
    {"period_2_disk", "-1.01", "0.02", "0.05", 2, 0.4, true},
    {"period_3_bulb", "-0.12", "0.75", "0.01", 3, -0.5, true},
    {"period_3_minibrot", "-1.754", "0.0003", "0.005", 3, -0.8, true},
    // Two pixels from the cusp of that minibrot in its own framing: a deeper one.
    {"next_to_its_cusp", "-1.7436", "0.0004", "0.0004", 23, -5.8, true},
    {"seahorse_valley", "-0.7436", "0.1318", "0.0005", 37, -4.7, true},
    {"period_401_next_to_i", NUCLEUS_401_X, NUCLEUS_401_Y "1", "1e-302", 401, -299.7, true},
    {"period_659_beyond_doubles", NUCLEUS_659, "1e-420", "1e-405", 659, -401, false},
};

class MinibrotSearchTest : public EngineTest, public ::testing::WithParamInterface<Landmark> {};

TEST_P(MinibrotSearchTest, FindsTheNucleusTheHeightAndMeasuresPeriod) {
    const Landmark& l = GetParam();
    MinibrotFound found;
    ASSERT_EQ(find_minibrot(l.x, l.y, l.radius, 10000, found), MinibrotSearch::found);
    EXPECT_EQ(found.period, l.period);
    EXPECT_NEAR(log10_of(found.height), l.log10_height, 1.0) << found.height;
    const long bits = static_cast<long>(3.4 * -log10_of(found.height)) + 200;
    BigReal cr(bits), ci(bits);
    independent_nucleus(l.x, l.y, found.period, bits, cr, ci);
    EXPECT_LT(pixels_apart(found.x, cr, found.height), 1e-3) << found.x;
    EXPECT_LT(pixels_apart(found.y, ci, found.height), 1e-3) << found.y;

    use_mode(mode_640x480x256);
    set_mset_defaults();
    fig.maxiter = 20000;
    fig.maxperiod = 1000;
    ASSERT_TRUE(set_exact_field(ExactField::x_center, found.x));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, found.y));
    ASSERT_TRUE(set_exact_field(ExactField::height, found.height));
    ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    const int measured = find_mset_period_deep(fig.maxx / 2, fig.maxy / 2);
    EXPECT_EQ(measured, l.measured ? found.period : 0);
}

INSTANTIATE_TEST_SUITE_P(Landmarks, MinibrotSearchTest, ::testing::ValuesIn(landmarks),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Far outside, or nonsense: no period. In the Seahorse Valley a disk of
// 1e-5 has images that hold 0 from period 94 on, but Newton's method finds
// no nucleus inside it for 8 periods.
TEST(MinibrotSearch, FindsNoneFarOutsideOrForNonsense) {
    MinibrotFound found;
    EXPECT_EQ(find_minibrot("-0.7436", "0.1318", "0.00001", 10000, found), MinibrotSearch::no_nucleus);
    EXPECT_EQ(find_minibrot("3", "3", "0.01", 10000, found), MinibrotSearch::no_period);
    EXPECT_EQ(find_minibrot("0.5", "0.5", "0.001", 10000, found), MinibrotSearch::no_period);
    EXPECT_EQ(find_minibrot("x", "0", "0.01", 100, found), MinibrotSearch::no_period);
    EXPECT_EQ(find_minibrot("0", "0", "0", 100, found), MinibrotSearch::no_period);
    EXPECT_EQ(found.period, 0);
}

}  // namespace
