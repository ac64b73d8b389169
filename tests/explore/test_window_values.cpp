// The window as the review shows it: the centre with the digits its pixels
// need (at least the list's own), the height in exponent form below 0.001,
// deep windows in their exact values.
#include <gtest/gtest.h>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/window_values.h"

namespace {

void window(const char* x, double height) {
    fig = FigureState{};
    fig.type = 'M';
    fig.maxx = 639;
    fig.maxy = 479;
    clear_exact_texts();
    ASSERT_TRUE(set_exact_field(ExactField::x_center, x));
    fig.height = height;
}

TEST(WindowValues, CentreGetsTheDigitsItsPixelsNeed) {
    const struct { double height; const char* centre; const char* shown; } cases[] = {
        {2.75, "-0.75", "-0.75"},
        {1e-3, "-0.7436438870371587", "-0.743643887037"},       // 12 digits are enough
        {1e-9, "-0.7436438870371587", "-0.74364388703716"},     // 14 tell its pixels apart
        {1e-30, "-0.74364388703715870475219150611477", "-7.4364388703715870475219150611477000e-01"},
    };
    for (const auto& c : cases) {
        window(c.centre, c.height);
        EXPECT_EQ(centre_text(ExactField::x_center, 12), c.shown) << c.height;
    }
}

TEST(WindowValues, HeightInExponentFormBelowAThousandth) {
    const struct { double height; const char* shown; } cases[] = {
        {2.75, "2.75"}, {0.001, "0.001"}, {0.000999, "9.99E-004"}, {0.0005, "5E-004"}, {1e-7, "1E-007"},
    };
    for (const auto& c : cases) {
        window("-0.75", c.height);
        EXPECT_EQ(height_text(12), c.shown) << c.height;
    }
}

}  // namespace
