// The keyboard between rows: stopping, abandoning, and finishing a stopped
// figure later; and screens with nothing left to compute.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/engine_fixture.h"
#include "engine/fill/disk_fill.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"

namespace {

struct KeyCase {
    const char* name;
    const char* keys;
    int result;
    int finished;
    bool runtime_kept;
};

class KeysWhileComputing : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysWhileComputing, ResultFinishedAndRuntime) {
    const KeyCase& c = GetParam();
    for (char type : {'M', 'J'}) {
        use_mode(mode_640x480x16, c.keys);
        if (type == 'M') set_mset_defaults(); else set_jset_defaults();
        fig.color = 1;
        fig.runtime = 1234.5;
        EXPECT_EQ(type == 'M' ? compute_mset() : compute_jset(), c.result) << type;
        EXPECT_EQ(fig.finished, c.finished) << type;
        EXPECT_EQ(fig.runtime == 1234.5, c.runtime_kept) << type;
        EXPECT_EQ(count_colour(0) > 0, c.finished == 0) << type;
    }
}

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.keys; }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysWhileComputing,
    ::testing::Values(KeyCase{"esc_abandons", "<hit:Esc>", 1, 0, true},
                      KeyCase{"enter_stops", "<hit:Enter>", 0, 0, false},
                      KeyCase{"enter_after_ignored_keys", "<hit:a><hit:F1><hit:Enter>", 0, 0, false},
                      KeyCase{"other_keys_ignored", "<hit:x><hit:F1>", 0, 1, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A figure stopped after its first rows and finished by a second run over
// its picture ends exactly as an uninterrupted run.
class StoppedAndFinished : public EngineTest, public ::testing::WithParamInterface<char> {
protected:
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

TEST_P(StoppedAndFinished, SamePictureAsUninterrupted) {
    setup_figure();
    ASSERT_EQ(compute(), 0);
    const std::vector<uint8_t> uninterrupted = picture();

    use_mode(mode_640x480x16, "<hit:a><hit:b><hit:Enter>");
    setup_figure();
    ASSERT_EQ(compute(), 0);
    EXPECT_EQ(fig.finished, 0);
    EXPECT_GT(count_colour(0), 0);

    host::start_headless("");
    ASSERT_EQ(compute(), 0);
    EXPECT_EQ(fig.finished, 1);
    EXPECT_TRUE(picture() == uninterrupted);
}

INSTANTIATE_TEST_SUITE_P(Types, StoppedAndFinished, ::testing::Values('M', 'J'),
                         [](const auto& param_info) { return std::string(1, param_info.param); });

// Figures painted pixel by pixel (escape-time colours, no interior disks):
// what a computation stopped at a given keyboard poll has painted shows
// exactly which passes ran, and how many points were evaluated shows that
// every mirrored pair was evaluated once.
struct PlanCase {
    const char* name;
    char type;
    double x_center, y_center;
    int row_sum, col_sum;  // col_sum only for JSet figures
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class SymmetricPasses : public EngineTest, public ::testing::WithParamInterface<PlanCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const PlanCase& c = GetParam();
        if (c.type == 'M') {
            set_mset_defaults();
            fig.height = 1.0;  // right of the set: exterior only
        } else {
            set_jset_defaults();
        }
        fig.color = 4;
        fig.x_center = c.x_center;
        fig.y_center = c.y_center;
        const int maxx = fig.maxx, maxy = fig.maxy;
        axis_row = c.row_sum / 2;
        first_row = std::max(0, c.row_sum - maxy);
        last_row = std::min(c.row_sum, maxy);
        first_col = c.type == 'M' ? 0 : std::max(0, c.col_sum - maxx);
        last_col = c.type == 'M' ? maxx : std::min(c.col_sum, maxx);
    }

    // Computes with the keyboard stopping the computation at poll `polls`.
    static int compute_until_poll(int polls) {
        std::string keys;
        for (int i = 1; i < polls; ++i) keys += "<hit:a>";
        host::start_headless((keys + "<hit:Enter>").c_str());
        return GetParam().type == 'M' ? compute_mset() : compute_jset();
    }
    // The block of pixels whose mirror lies on the screen.
    bool mirrored(int col, int row) const {
        return row >= first_row && row <= last_row && col >= first_col && col <= last_col;
    }
    // Pixels painted or not where `expected` says so.
    template <typename Expected>
    long wrongly_painted(Expected expected) const {
        long wrong = 0;
        for (int row = 0; row <= fig.maxy; ++row)
            for (int col = 0; col <= fig.maxx; ++col)
                wrong += (gfx::get_pixel(col, row) != 0) != expected(col, row);
        return wrong;
    }

    int axis_row = 0, first_row = 0, last_row = 0, first_col = 0, last_col = 0;
};

TEST_P(SymmetricPasses, KeyboardPollsEndThePasses) {
    const PlanCase& c = GetParam();
    const bool mset = c.type == 'M';
    const unsigned long long evaluations_before = point_evaluations;
    const int mirrored_rows = axis_row - first_row;
    // The rows above the axis row with their mirrors.
    ASSERT_EQ(compute_until_poll(mirrored_rows), 0);
    EXPECT_EQ(fig.mirror_row_sum, c.row_sum);
    if (!mset) {
        EXPECT_EQ(fig.mirror_col_sum, c.col_sum);
    }
    EXPECT_EQ(wrongly_painted([&](int col, int row) { return mirrored(col, row) && row != axis_row; }), 0);
    // The axis row: for a JSet its left part and the centre with their
    // mirrors, then one poll.
    ASSERT_EQ(compute_until_poll(mirrored_rows + 1), 0);
    EXPECT_EQ(wrongly_painted([&](int col, int row) { return mirrored(col, row); }), 0);
    // The first row of the pass after it.
    const int next_row = mset ? (c.row_sum < fig.maxy ? c.row_sum + 1 : 0) : first_row;
    ASSERT_EQ(compute_until_poll(mirrored_rows + 2), 0);
    EXPECT_EQ(fig.finished, 0);
    EXPECT_EQ(wrongly_painted([&](int col, int row) { return mirrored(col, row) || row == next_row; }), 0);

    host::start_headless("");
    ASSERT_EQ(mset ? compute_mset() : compute_jset(), 0);
    EXPECT_EQ(fig.finished, 1);
    EXPECT_EQ(count_colour(0), 0);
    const long all = (fig.maxx + 1L) * (fig.maxy + 1L);
    const long block = (last_row - first_row + 1L) * (last_col - first_col + 1L);
    const long axis = mset ? fig.maxx + 1L : 1L;  // evaluated without a partner
    EXPECT_EQ(point_evaluations - evaluations_before,
              static_cast<unsigned long long>((block - axis) / 2 + axis + all - block));
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SymmetricPasses,
    ::testing::Values(PlanCase{"mset_axis_high", 'M', 1.5, 0.0, 478, 0},
                      PlanCase{"mset_axis_low", 'M', 1.5, 0.3, 766, 0},
                      PlanCase{"jset_axes_high_left", 'J', 0.0, 0.0, 478, 638},
                      PlanCase{"jset_axes_high_right", 'J', -0.5, -0.5, 320, 798},
                      PlanCase{"jset_axes_low_left", 'J', 0.5, 0.5, 638, 480},
                      PlanCase{"jset_axes_low_right", 'J', -0.5, 0.5, 638, 798}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EngineTest, NothingLeftToCompute) {
    for (char type : {'M', 'J'}) {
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
    fig.y_center = fig.height / 2.0;
    fig.mirror_row_sum = -1;
    ASSERT_EQ(compute_mset(), 0);
    EXPECT_EQ(fig.ymin, 0.0);
    EXPECT_EQ(fig.mirror_row_sum, -1);
    EXPECT_EQ(count_colour(0), 0);

    use_mode(mode_640x480x16);
    set_jset_defaults();
    fig.color = 1;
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
