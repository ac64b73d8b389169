// The JSet point evaluation and the period searches of z^2 + c.
#include "engine/engine_fixture.h"
#include "engine/points/jset.h"
#include "engine/points/period.h"

namespace {

class JsetPoint : public EngineTest {
protected:
    // The default JSet's pixel size, for the constant c and `scheme`.
    static void jset_window(double c_real, double c_imag, int scheme) {
        set_jset_defaults();
        fig.c_real = c_real;
        fig.c_imag = c_imag;
        fig.color = scheme;
        set_window_from_center();
        prepare_figure_constants();
    }
    static int evaluate_at(double x, double y) {
        put_pixel_zero_at(x, y);
        return evaluate_jset_point(0, 0);
    }
};

// For c = i the critical orbit 0, i, -1 + i, -i, -1 + i, ... is periodic
// exactly in floating point: 0 never escapes and is interior.
TEST_F(JsetPoint, CriticalOrbitOfCEqualsI) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        jset_window(0.0, 1.0, scheme);
        EXPECT_EQ(evaluate_at(0.0, 0.0), 0) << scheme;
        EXPECT_EQ(gfx::get_color(), 3) << scheme;
    }
}

// For c = 1 every orbit escapes. One that starts within 0.1 of the critical
// point, or passes within 0.1 of it later, gets no disk in the disk schemes;
// one that stays further away does. Its colour is still that of its pixel
// distance: (0.01, 1) steps to (0.0001, 0.02) and escapes some 1000 pixels
// away from the set.
TEST_F(JsetPoint, NearCriticalOrbitsGetNoDisk) {
    const struct {
        double x, y;
        bool disk;
    } starts[] = {{0.05, 0.0, false}, {0.5, 0.0, true}, {0.01, 1.0, false}, {0.3, 1.0, true}};
    for (int scheme : {1, 2}) {
        for (const auto& start : starts) {
            jset_window(1.0, 0.0, scheme);
            EXPECT_EQ(evaluate_at(start.x, start.y) > 0, start.disk) << scheme << " " << start.x;
            const int colour = gfx::get_color();
            EXPECT_TRUE(scheme == 1 ? colour == 1 : colour >= 4) << scheme << " " << start.x;
        }
    }
}

TEST_F(JsetPoint, EscapeTimeAndBinaryColours) {
    jset_window(0.0, 1.0, 4);
    EXPECT_EQ(evaluate_at(30.0, 0.0), 0);  // |30^2 + i|^2 >= 535.5 at step 0
    EXPECT_EQ(gfx::get_color(), 3);
    const struct {
        int scheme;
        double x, y;
        int colour;
    } binary[] = {{5, 30.0, 0.0, 1},    // z = 900 + i: above the axis
                  {5, 0.0, 30.0, 1},    // z = -900 + i: still above
                  {6, 30.0, 0.0, 1},    // scheme 6 paints like 5 here
                  {5, 20.0, 20.0, 1},   // z = 801i
                  {5, 20.0, -20.0, 4}}; // z = -799i
    for (const auto& b : binary) {
        jset_window(0.0, 1.0, b.scheme);
        EXPECT_EQ(evaluate_at(b.x, b.y), 0);
        EXPECT_EQ(gfx::get_color(), b.colour) << b.x << " " << b.y;
    }
}

// The critical orbit decides connectivity: a period of 1 or more means a
// connected Julia set.
TEST_F(JsetPoint, CriticalPeriods) {
    const struct {
        double c_real, c_imag;
        int period;
    } cases[] = {{0.0, 1.0, 2}, {0.0, 0.0, 1}, {-1.0, 0.0, 2}, {-2.0, 0.0, 1}, {1.0, 0.0, -2},
                 {-0.1225611668766536, 0.7448617666197442, 3}, {-1.7548776662466927, 0.0, 3}};
    for (const auto& c : cases) {
        jset_window(c.c_real, c.c_imag, 1);
        set_provisional_dx();
        prepare_figure_constants();
        EXPECT_EQ(find_c_period(0.0, 0.0), c.period) << c.c_real << " " << c.c_imag;
    }
}

// Each way a period search can fail, on orbits whose fate is known.
TEST_F(JsetPoint, PeriodSearchFailures) {
    const struct {
        double c_real, c_imag, zr, zi, thickness, height;
        int result;
    } cases[] = {
        {-2.0, 0.0, 0.5, 0.0, 0.3, 3.0, -1},   // on the segment [-2, 2]: the derivative doubles
        {0.0, 1.0, 0.5, 0.5, 0.3, 3.0, -2},    // escapes after four steps
        {-2.0, 0.0, 0.3, 0.0, 0.0, 3.0, -3},   // chaotic on [-2, 2], no derivative limit
        {0.25, 0.0, 0.0, 0.0, 0.3, 1e-12, -4}, // creeps towards the parabolic point 0.5
    };
    for (const auto& c : cases) {
        jset_window(c.c_real, c.c_imag, 1);
        fig.thickness = c.thickness;
        fig.height = c.height;
        set_provisional_dx();
        prepare_figure_constants();
        EXPECT_EQ(find_c_period(c.zr, c.zi), c.result) << c.c_real << " " << c.zr;
    }
}

}  // namespace
