// The exact angle of a ray over a deep figure: the simplest fraction that
// agrees with the angle to its 16th decimal, the most a field can hold.
#include <gtest/gtest.h>

#include "explore/rays.h"
#include "screen/field_editing.h"

namespace {

struct AngleCase {
    double t;
    uint64_t p, q;
};

TEST(RayAngle, IsTheSimplestFractionWithinTheSixteenthDecimal) {
    const AngleCase cases[] = {
        {0.0, 0, 1},
        {0.5, 1, 2},
        {1.0 / 6.0, 1, 6},                         // lands at i
        {0.07000000000000001, 7, 100},             // an angle grown step by step
        {0.1234, 617, 5000},
        {0.5000000149011616, 16777216, 33554431},  // 2^24 / (2^25 - 1), typed to 16 decimals
        {1.25, 1, 4},                              // whole turns drop out
        {-0.25, 3, 4},
        {0.99999999999999999, 0, 1},
        {1.0 / 3.0 + 1e-15, 109289617486340, 327868852459019},  // not 1/3
    };
    for (const AngleCase& c : cases) {
        const RayAngle a = exact_ray_angle(c.t);
        EXPECT_EQ(a.p, c.p) << c.t;
        EXPECT_EQ(a.q, c.q) << c.t;
    }
}

}  // namespace

// A fraction typed into an angle field is the angle of the deep ray itself,
// up to the largest denominator the field takes.
TEST(RayAngle, TypedFractionsComeBackWhole) {
    const struct { const char* typed; uint64_t p, q; } cases[] = {
        {"1/3", 1, 3}, {"7/15", 7, 15}, {"-1/3", 2, 3}, {"4/3", 1, 3},
        {"1234567/9999991", 1234567, 9999991}, {"9999990/9999991", 9999990, 9999991},
    };
    for (const auto& c : cases) {
        field::Text text;
        for (const char* k = c.typed; *k; ++k) field::apply_angle_key(text, *k);
        ASSERT_TRUE(field::angle_text_stands(text)) << c.typed;
        const RayAngle a = exact_ray_angle(field::angle_value(text));
        EXPECT_EQ(a.p, c.p) << c.typed;
        EXPECT_EQ(a.q, c.q) << c.typed;
    }
}
