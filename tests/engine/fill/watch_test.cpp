// Computations watched at a slow pace: the pace keys and TAVIX_PACE, the
// final picture byte for byte the one of full speed, the marks over a
// picture in progress and gone at the end, and the counts of the title bar.
#include <string>

#include "engine/engine_fixture.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/pace.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "platform/host/title.h"
#include "platform/kit/frame.h"
#include "support/run_tavix.h"

namespace {

class Watched : public EngineTest {
protected:
    void TearDown() override { pace::allow(nullptr); }

    // A figure of `type` and `scheme` on the top left `cols` x `rows`
    // pixels of the screen.
    static void set_figure(char type, int scheme, int cols = 640, int rows = 480) {
        if (type == 'M') set_mset_defaults(); else set_jset_defaults();
        fig.color = scheme;
        fig.maxx = cols - 1;
        fig.maxy = rows - 1;
    }
    static int compute(char type) { return type == 'M' ? compute_mset() : compute_jset(); }

    static std::string repeated(const std::string& key, int times) {
        std::string keys;
        for (int i = 0; i < times; ++i) keys += key;
        return keys;
    }
};

TEST_F(Watched, PaceKeysStepAndStayAtTheEnds) {
    pace::allow(nullptr);
    EXPECT_EQ(pace::rate(), 0);
    EXPECT_TRUE(pace::take_key('+'));
    EXPECT_EQ(pace::rate(), 0);  // full speed is the fastest
    const int slower[] = {100000, 25000, 6000, 1500, 400, 100, 25, 6, 6, 6};
    for (const int expected : slower) {
        EXPECT_TRUE(pace::take_key('-'));
        EXPECT_EQ(pace::rate(), expected);
    }
    for (const int expected : {25, 100, 400, 1500, 6000, 25000, 100000, 0, 0}) {
        EXPECT_TRUE(pace::take_key('+'));
        EXPECT_EQ(pace::rate(), expected);
    }
    pace::allow("3000");
    EXPECT_TRUE(pace::take_key('-'));
    EXPECT_EQ(pace::rate(), 1500);
    EXPECT_TRUE(pace::take_key('0'));
    EXPECT_EQ(pace::rate(), 0);
    EXPECT_FALSE(pace::take_key('x'));
}

TEST_F(Watched, BadSettingsAreReportedAndLeaveFullSpeed) {
    for (const char* setting : {"0", "-25", "1000001", "99999999999999999999", "fast", "25x", ""}) {
        ::testing::internal::CaptureStderr();
        pace::allow(setting);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(pace::rate(), 0) << setting;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << setting;
        EXPECT_NE(err.find("TAVIX_PACE"), std::string::npos) << setting;
    }
    ::testing::internal::CaptureStderr();
    pace::allow("6");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(pace::rate(), 6);
}

struct PaceCase {
    const char* name;
    char type;
    int scheme;
    int rate;
    int cols, rows;  // the figure's size: small at the slowest paces
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class PacedPicture : public Watched, public ::testing::WithParamInterface<PaceCase> {};

// Finished, and stopped at the first row then finished, the picture of
// every pace is the one of full speed.
TEST_P(PacedPicture, AsAtFullSpeed) {
    const PaceCase& c = GetParam();
    pace::allow(nullptr);
    set_figure(c.type, c.scheme, c.cols, c.rows);
    ASSERT_EQ(compute(c.type), 0);
    const std::vector<uint8_t> full_speed = picture();
    use_mode(mode_640x480x16, "<hit:Enter>");
    set_figure(c.type, c.scheme, c.cols, c.rows);
    ASSERT_EQ(compute(c.type), 0);
    const std::vector<uint8_t> stopped_at_full_speed = picture();

    pace::allow(std::to_string(c.rate).c_str());
    use_mode(mode_640x480x16);
    set_figure(c.type, c.scheme, c.cols, c.rows);
    ASSERT_EQ(compute(c.type), 0);
    EXPECT_EQ(fig.finished, 1);
    EXPECT_TRUE(picture() == full_speed);

    use_mode(mode_640x480x16, "<hit:Enter>");
    set_figure(c.type, c.scheme, c.cols, c.rows);
    ASSERT_EQ(compute(c.type), 0);
    EXPECT_EQ(fig.finished, 0);
    EXPECT_TRUE(picture() == stopped_at_full_speed);
    host::start_headless("");
    ASSERT_EQ(compute(c.type), 0);  // finishing the stopped figure
    EXPECT_EQ(fig.finished, 1);
    EXPECT_TRUE(picture() == full_speed);
    EXPECT_EQ(gfx::current_frame().indices, gfx::screen.pixels);  // no marks left
}

INSTANTIATE_TEST_SUITE_P(
    Paces, PacedPicture,
    ::testing::Values(PaceCase{"mset_scheme1_slowest", 'M', 1, 6, 160, 120},
                      PaceCase{"mset_scheme2_slowest", 'M', 2, 6, 160, 120},
                      PaceCase{"jset_scheme1_slowest", 'J', 1, 6, 160, 120},
                      PaceCase{"jset_scheme2_slowest", 'J', 2, 6, 160, 120},
                      PaceCase{"mset_scheme2_1500", 'M', 2, 1500, 640, 480},
                      PaceCase{"jset_scheme1_100000", 'J', 1, 100000, 640, 480}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Keys during the fill: slower, faster, Enter at a frame within the second
// row (its first fill paints most of the figure); the stop comes where it
// would at full speed, at the end of that row.
TEST_F(Watched, KeysDuringTheFillChangeThePaceAndStop) {
    pace::allow(nullptr);
    use_mode(mode_640x480x16, "<hit:a><hit:Enter>");
    set_figure('M', 1);
    ASSERT_EQ(compute('M'), 0);
    const std::vector<uint8_t> at_full_speed = picture();

    pace::allow(nullptr);
    use_mode(mode_640x480x16, "<hit:-><hit:-><hit:+><hit:Enter>");
    set_figure('M', 1);
    ASSERT_EQ(compute('M'), 0);
    EXPECT_EQ(pace::rate(), 100000);  // the pace stays for the next computations
    EXPECT_EQ(fig.finished, 0);
    EXPECT_TRUE(picture() == at_full_speed);
}

TEST_F(Watched, EscDuringTheFillAbandons) {
    pace::allow("25");
    use_mode(mode_640x480x16, "<hit:a><hit:Esc>");
    set_figure('J', 1);
    fig.runtime = 12.5;
    EXPECT_EQ(compute('J'), 1);
    EXPECT_EQ(fig.finished, 0);
    EXPECT_EQ(fig.runtime, 12.5);
    EXPECT_EQ(gfx::current_frame().indices, gfx::screen.pixels);
}

// At the slowest pace every evaluation is a frame: a snapshot after some
// hits shows the marks over a picture in progress, with disks; at the end
// the marks are gone and the title bar counts what the engine evaluated.
TEST_F(Watched, MarksWhileWatchedAndCountsAtTheEnd) {
    ScratchDir dir;
    pace::allow("6");
    set_figure('M', 1, 200, 150);
    host::start_headless((repeated("<hit:x>", 60) + "<snap:mid>").c_str(), dir.path().c_str());
    const unsigned long long evaluations_before = point_evaluations;
    ASSERT_EQ(compute('M'), 0);
    const unsigned long long evaluations = point_evaluations - evaluations_before;

    Snapshot mid;
    ASSERT_TRUE(load_snapshot(dir, "mid", mid));
    const int mark = 16;  // beyond the 16 colours of the mode
    long marked = 0, uncomputed = 0, painted = 0;
    for (const uint8_t pixel : mid.pixels) {
        marked += pixel == mark;
        uncomputed += pixel == 0;
        painted += pixel != 0 && pixel != mark;
    }
    EXPECT_GT(marked, 0);
    EXPECT_GT(uncomputed, 0);
    EXPECT_GT(painted, 600);  // far more than 61 evaluations: disks
    EXPECT_EQ(dir.read("mid.title").rfind("TAVIX - 61 evaluations for ", 0), 0u)
        << dir.read("mid.title");

    EXPECT_EQ(count_colour(mark), 0);
    EXPECT_EQ(gfx::current_frame().indices, gfx::screen.pixels);
    std::string count = std::to_string(evaluations);
    for (int at = static_cast<int>(count.size()) - 3; at > 0; at -= 3)
        count.insert(static_cast<size_t>(at), ",");
    const std::string counts = count + " evaluations for 30,000 pixels: 1 in ";
    EXPECT_NE(title::text().find(counts), std::string::npos) << title::text() << " / " << evaluations;
}

}  // namespace
