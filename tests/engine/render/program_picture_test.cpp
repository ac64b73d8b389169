// The real program, headless: a new default figure from the main menu is
// the picture the engines draw in this process, and Enter during the
// computation leaves it unfinished.
#include <string>

#include "engine/engine_fixture.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "support/run_tavix.h"

namespace {

// Rows below the band in which the figure screen writes its messages.
constexpr int first_figure_row = 60;

std::string enters(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "<Enter>";
    return keys;
}

struct ProgramCase {
    char type;
    std::string keys;  // main-menu entry and its prompts, all defaults
};

class ProgramPicture : public EngineTest, public ::testing::WithParamInterface<ProgramCase> {
protected:
    static bool run_program(const std::string& keys, Snapshot& shot) {
        ScratchDir dir;
        dir.write("bmpscrn.cfg", std::string("TAVF\x12\x00" "0.97", 10));  // mode 18
        run_tavix(dir, keys + "<snap:figure>");
        return load_snapshot(dir, "figure", shot);
    }
};

TEST_P(ProgramPicture, SameAsTheEngineInProcess) {
    Snapshot shot;
    ASSERT_TRUE(run_program(GetParam().keys, shot));
    if (GetParam().type == 'M') set_mset_defaults(); else set_jset_defaults();
    fig.color = 1;
    ASSERT_EQ(GetParam().type == 'M' ? compute_mset() : compute_jset(), 0);
    ASSERT_EQ(shot.width, 640);
    long differing = 0;
    for (int row = first_figure_row; row <= fig.maxy; ++row)
        for (int col = 0; col <= fig.maxx; ++col) differing += shot.pixel(col, row) != gfx::get_pixel(col, row);
    EXPECT_EQ(differing, 0);
}

TEST_P(ProgramPicture, EnterLeavesTheFigureUnfinished) {
    Snapshot shot;
    ASSERT_TRUE(run_program(GetParam().keys + "<hit:Enter>", shot));
    long uncomputed = 0;
    for (int row = first_figure_row; row < shot.height; ++row)
        for (int col = 0; col < shot.width; ++col) uncomputed += shot.pixel(col, row) == 0;
    EXPECT_GT(uncomputed, 0);
}

INSTANTIATE_TEST_SUITE_P(DefaultFigures, ProgramPicture,
                         ::testing::Values(ProgramCase{'M', "3" + enters(9)},
                                           ProgramCase{'J', "4" + enters(10)}),
                         [](const auto& param_info) { return std::string(1, param_info.param.type); });

}  // namespace
