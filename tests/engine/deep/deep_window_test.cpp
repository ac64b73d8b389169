// The deep window: when it takes over, the exact values it keeps, and the
// zoom box's new window computed from them.
#include <cmath>
#include <limits>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/engine_fixture.h"
#include "engine/figure/exact_figure.h"

namespace {

class DeepWindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clear_exact_texts();
        set_mset_defaults();
    }
};

TEST_F(DeepWindowTest, TakesOverWhenAPixelNearsDoubleResolution) {
    struct Case {
        double x, height;
        bool deep;
    } cases[] = {
        {-0.75, 2.75, false},   {-1.25, 1e-6, false}, {-1.25, 1e-9, false},
        {-1.25, 1e-10, true},   {0.0, 1e-9, false},   {0.0, 1e-10, true},
        {-1.75, 1e-13, true},   {300.0, 1e-7, true},
    };
    for (const Case& c : cases) {
        fig.x_center = c.x;
        fig.height = c.height;
        EXPECT_EQ(window_is_deep(), c.deep) << c.x << " " << c.height;
    }
}

TEST_F(DeepWindowTest, ExactTextsStandOnlyForTheirDouble) {
    ASSERT_TRUE(set_exact_field(ExactField::x_center, "-1.250000000000000000000000000001"));
    EXPECT_EQ(fig.x_center, -1.25);
    EXPECT_EQ(exact_field_text(ExactField::x_center), "-1.250000000000000000000000000001");
    fig.x_center = -1.5;  // a parameter screen sets another value
    EXPECT_EQ(exact_field_text(ExactField::x_center), "-1.5");
    EXPECT_FALSE(set_exact_field(ExactField::x_center, "1e400"));
    EXPECT_FALSE(set_exact_field(ExactField::x_center, "0x10"));
    EXPECT_EQ(fig.x_center, -1.5);
}

// Accepted at once, the box's centre pixel (maxx / 2, maxy / 2) becomes the
// centre: exactly its point, half a pixel left of and above the old centre
// as in shallow figures, and the height is the box's 2 * (maxy / 8) + 1 rows.
TEST_F(DeepWindowTest, ZoomBoxGivesTheExactPointOfItsCentre) {
    const std::string x = "-1.7499576837060935036022145060706997072711057972625207793024283782";
    ASSERT_TRUE(set_exact_field(ExactField::x_center, x));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, "0.5"));
    ASSERT_TRUE(set_exact_field(ExactField::height, "3e-50"));
    const int rows = 2 * (fig.maxy / 8) + 1;
    zoom_deep_window(fig.maxx / 2, fig.maxy / 2, rows);

    const long bits = 400;
    BigReal expected(bits), half_pixel(bits), got(bits);
    expected.set(x);
    half_pixel.set(std::string("3e-50"));
    mpfr_mul_d(half_pixel.get(), half_pixel.get(), aspect_ratio, MPFR_RNDN);
    mpfr_div_si(half_pixel.get(), half_pixel.get(), 2 * fig.maxx, MPFR_RNDN);
    mpfr_sub(expected.get(), expected.get(), half_pixel.get(), MPFR_RNDN);
    got.set(exact_field_text(ExactField::x_center));
    mpfr_sub(got.get(), got.get(), expected.get(), MPFR_RNDN);
    mpfr_div(got.get(), got.get(), half_pixel.get(), MPFR_RNDN);
    EXPECT_LT(std::fabs(got.to_double()), 1e-15);  // within 1e-15 of a pixel

    BigReal height(bits);
    height.set(exact_field_text(ExactField::height));
    mpfr_mul_d(height.get(), height.get(), fig.maxy / (3e-50 * rows), MPFR_RNDN);
    EXPECT_NEAR(height.to_double(), 1.0, 1e-15);
    EXPECT_TRUE(window_is_deep());
}

TEST_F(DeepWindowTest, HeightsBelowTheDeepestAreBounded) {
    ASSERT_TRUE(set_exact_field(ExactField::height, "1e-5000"));
    EXPECT_EQ(exact_field_text(ExactField::height), "1e-1000");
    // Below the double range the header keeps the smallest positive double.
    EXPECT_EQ(fig.height, std::numeric_limits<double>::denorm_min());
    fig.type = 'J';  // JSet windows have the same bound
    ASSERT_TRUE(set_exact_field(ExactField::height, "1e-400"));
    EXPECT_EQ(exact_field_text(ExactField::height), "1e-400");
    ASSERT_TRUE(set_exact_field(ExactField::height, "3e-1001"));
    EXPECT_EQ(exact_field_text(ExactField::height), "1e-1000");
}

// maxiter and maxperiod at their limits: the reference orbit stays bounded
// (a million steps and the longest search), and setting it up ends.
TEST_F(DeepWindowTest, IterationLimitsAtDepthAreBounded) {
    fig.maxiter = 2147483647;
    fig.maxperiod = 2147483647;
    ASSERT_TRUE(set_exact_field(ExactField::y_center, "1"));
    ASSERT_TRUE(set_exact_field(ExactField::x_center, "0"));
    ASSERT_TRUE(set_exact_field(ExactField::height, "1e-20"));
    ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    EXPECT_EQ(deep.maxiter, 1000000);
    EXPECT_LE(deep.centre.re.size(), 1100003u);

    fig.maxiter = -5;  // no escape stage; the cycle search still has its reference
    fig.maxperiod = 30;
    ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    EXPECT_GE(deep.centre.last(), 32);
}

}  // namespace
