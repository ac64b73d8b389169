// The keyboard between rows: stopping, abandoning, and finishing a stopped
// figure later; and screens with nothing left to compute.
#include <cstring>

#include "engine/disk_fill.h"
#include "engine/jset.h"
#include "engine/mset.h"
#include "engine_fixture.h"

namespace {

// One scripted key sequence and what both engines must report for it. fig.runtime is preset to
// 1234.5, so runtime_kept tells whether the run left it alone.
struct KeyCase {
    const char* keys;
    int result;
    int finished;
    bool runtime_kept;
};

class KeysWhileComputing : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysWhileComputing, ResultFinishedAndRuntime) {
    const KeyCase& c = GetParam();
    // use_mode is called again for each type with the same keys, so the MSet and JSet runs each
    // get the whole sequence.
    for (char type : {'M', 'J'}) {
        use_mode(mode_640x480x16, c.keys);
        if (type == 'M') set_mset_defaults(); else set_jset_defaults();
        fig.color = 1;
        fig.runtime = 1234.5;
        EXPECT_EQ(type == 'M' ? compute_mset() : compute_jset(), c.result) << type;
        EXPECT_EQ(fig.finished, c.finished) << type;
        EXPECT_EQ(fig.runtime == 1234.5, c.runtime_kept) << type;
        // Pixels still at colour 0 were never painted, so they must appear exactly when the figure
        // is unfinished.
        EXPECT_EQ(count_colour(0) > 0, c.finished == 0) << type;
    }
}

// Esc abandons the run: it returns 1 and keeps the old runtime. Enter, with or without keys before
// it (F1 included), stops the run with 0 and a new runtime. x then F1 with no Enter lets the
// figure finish.
INSTANTIATE_TEST_SUITE_P(Keys, KeysWhileComputing,
                         ::testing::Values(KeyCase{"<hit:Esc>", 1, 0, true},
                                           KeyCase{"<hit:Enter>", 0, 0, false},
                                           KeyCase{"<hit:a><hit:F1><hit:Enter>", 0, 0, false},
                                           KeyCase{"<hit:x><hit:F1>", 0, 1, false}));

// A figure stopped after its first rows and finished by a second run over
// its picture ends exactly as an uninterrupted run.
class StoppedAndFinished : public EngineTest, public ::testing::WithParamInterface<char> {
protected:
    // Static because GetParam is static. It is called before each compute, so every run starts
    // from the same figure.
    static void setup_figure() {
        if (GetParam() == 'M') {
            set_mset_defaults();
            fig.color = 2;
        } else {
            set_jset_defaults();
            fig.color = 1;
            fig.c_real = -0.1225611668766536;  // an interior to fill too
            fig.c_imag = 0.7448617666197442;
        }
    }
    static int compute() { return GetParam() == 'M' ? compute_mset() : compute_jset(); }
};

// The first run gets no keys from the fixture, and its bytes are the reference.
TEST_P(StoppedAndFinished, SamePictureAsUninterrupted) {
    setup_figure();
    ASSERT_EQ(compute(), 0);
    const std::vector<uint8_t> uninterrupted = picture();

    // Two keys and then Enter stop the run early. finished 0 and leftover colour-0 pixels show
    // that the picture is partial.
    use_mode(mode_640x480x16, "<hit:a><hit:b><hit:Enter>");
    setup_figure();
    ASSERT_EQ(compute(), 0);
    EXPECT_EQ(fig.finished, 0);
    EXPECT_GT(count_colour(0), 0);

    // The host restarts with no keys, so the second run is not interrupted. Starting from the
    // partial screen, it must end with the same bytes as the uninterrupted run.
    host::start_headless("");
    ASSERT_EQ(compute(), 0);
    EXPECT_EQ(fig.finished, 1);
    EXPECT_TRUE(picture() == uninterrupted);
}

INSTANTIATE_TEST_SUITE_P(Types, StoppedAndFinished, ::testing::Values('M', 'J'));

TEST_F(EngineTest, NothingLeftToCompute) {
    for (char type : {'M', 'J'}) {
        // With every pixel set to 1, no colour-0 pixel is left. The engines must then make no
        // point evaluations, mark the figure finished and take under a second.
        std::memset(gfx::screen.pixels, 1, static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px);
        if (type == 'M') set_mset_defaults(); else set_jset_defaults();
        const unsigned long long evaluations = point_evaluations;
        EXPECT_EQ(type == 'M' ? compute_mset() : compute_jset(), 0);
        EXPECT_EQ(point_evaluations, evaluations);
        EXPECT_EQ(fig.finished, 1);
        EXPECT_LT(fig.runtime, 1.0);
    }
}

// A window that touches the axis only at its edge is not shifted and gets
// the plain plan.
TEST_F(EngineTest, WindowsTouchingAnAxisUseThePlainPlan) {
    set_mset_defaults();
    fig.color = 1;
    // y_center = height / 2 puts ymin exactly on the real axis. mirror_row_sum is preset to -1 and
    // must stay there, which shows that no mirrored row plan was made.
    fig.y_center = fig.height / 2.0;
    fig.mirror_row_sum = -1;
    ASSERT_EQ(compute_mset(), 0);
    EXPECT_EQ(fig.ymin, 0.0);
    EXPECT_EQ(fig.mirror_row_sum, -1);
    EXPECT_EQ(count_colour(0), 0);

    use_mode(mode_640x480x16);
    set_jset_defaults();
    fig.color = 1;
    // aspect_ratio * height / 2 puts xmin exactly on the imaginary axis. The columns keep the
    // plain plan, but the JSet's rows are still shifted.
    fig.x_center = aspect_ratio * fig.height / 2.0;
    fig.mirror_row_sum = fig.mirror_col_sum = -1;
    ASSERT_EQ(compute_jset(), 0);
    EXPECT_EQ(fig.xmin, 0.0);
    EXPECT_NEAR(fig.ymax - 239 * fig.dy, 0.0, 1e-15);  // rows are still shifted
    EXPECT_EQ(fig.mirror_row_sum, -1);
    EXPECT_EQ(fig.mirror_col_sum, -1);
    EXPECT_EQ(count_colour(0), 0);
}

}  // namespace
