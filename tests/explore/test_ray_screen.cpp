// The ray screen in the program's own process: which rays the entered
// parameters draw, Esc giving the figure back unchanged, refused values, and
// F6 in the figure menu making a shown figure one that can be saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/rays.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "support/run_tavix.h"

namespace {

std::vector<uint8_t> screen_pixels() {
    const size_t count = static_cast<size_t>(gfx::screen.width_px) * static_cast<size_t>(gfx::screen.height_px);
    return {gfx::screen.pixels, gfx::screen.pixels + count};
}

class RayScreen : public ::testing::Test {
protected:
    // A new figure of the type in mode 18 with a picture of stripes, which
    // no ray colour of these tests shares.
    void start(const std::string& keys, char type = 'M', double c_real = 0.0) {
        host::start_headless(keys.c_str(), dir_.path().c_str());
        default_mode = 18;
        figure_origin = 0;
        set_mode(18);
        type == 'J' ? set_jset_defaults() : set_mset_defaults();
        fig.c_real = c_real;
        fig.c_imag = 0.0;
        fig.pal = 2;  // puts the palette on without clearing the screen
        set_window_from_center();
        for (int row = 0; row <= fig.maxy; row += 8) {
            gfx::set_color(1 + row % 3);
            gfx::rectangle(gfx::Fill::interior, 0, static_cast<gfx::coord>(row), 639,
                           static_cast<gfx::coord>(row + 3));
        }
        picture_ = screen_pixels();
    }
    // What the figure loop does around trace_rays.
    void trace() {
        ASSERT_TRUE(screen_image.allocate({0, 0, 639, 479}));
        screen_image.grab();
        bells_ = host::bells_rung();
        trace_rays();
    }
    // The picture with the given rays drawn over it in colour 5.
    std::vector<uint8_t> picture_with_rays(const std::vector<double>& angles, double g_max, double g_min) {
        const std::vector<uint8_t> shown = screen_pixels();
        std::copy(picture_.begin(), picture_.end(), gfx::screen.pixels);
        if (fig.type == 'J') set_jset_polynomial();
        gfx::set_color(5);
        for (double t : angles) fig.type == 'J' ? jset_ray(t, g_max, g_min) : mset_ray(t, g_max, g_min);
        std::vector<uint8_t> expected = screen_pixels();
        std::copy(shown.begin(), shown.end(), gfx::screen.pixels);
        return expected;
    }
    long bells() const { return host::bells_rung() - bells_; }

    ScratchDir dir_;
    std::vector<uint8_t> picture_;
    long bells_ = 0;
};

// Keys for the six fields: Gmin, Gmax, t0, t1, number of rays, colour.
std::string fields(const std::string& t0, const std::string& t1, const std::string& rays) {
    return "0.01<Enter>1<Enter>" + t0 + "<Enter>" + t1 + "<Enter>" + rays + "<Enter>5<Enter>";
}

TEST_F(RayScreen, AnglesStepFromT0BelowT1) {
    struct Case {
        const char* name;
        std::string t0, t1, rays;
        std::vector<double> angles;
    };
    const std::vector<Case> cases = {
        {"three_rays", "0.1", "0.7", "3", {0.1, 0.3, 0.5}},
        {"t1_equal_t0", "0.3", "0.3", "4", {}},
        {"t1_below_t0", "0.5", "0.2", "4", {}},
        {"no_rays_draws_t0", "0.25", "0.5", "0", {0.25}},
    };
    for (const Case& c : cases) {
        start(fields(c.t0, c.t1, c.rays));
        trace();
        EXPECT_TRUE(screen_pixels() == picture_with_rays(c.angles, 1.0, 0.01)) << c.name;
        EXPECT_EQ(bells(), 0) << c.name;
    }
}

// One Newton solve bridges the potentials only when they are close: the
// first error to beat is 100.
TEST_F(RayScreen, GminAboveGmaxDrawsOneSegment) {
    start("0.105<Enter>0.1<Enter><Enter><Enter>1<Enter>5<Enter>");
    trace();
    EXPECT_EQ(bells(), 0);
    EXPECT_TRUE(screen_pixels() == picture_with_rays({0.0}, 0.1, 0.105));
    EXPECT_TRUE(screen_pixels() != picture_);
}

TEST_F(RayScreen, EscAtAnyFieldGivesTheFigureBackUnchanged) {
    for (const char* keys : {"<Esc>", "<Enter><Enter><Enter><Enter><Esc>", "<Enter>2<Enter>0.5<Esc>"}) {
        start(keys);
        trace();
        EXPECT_EQ(gfx::screen.width_px, 640) << keys;
        EXPECT_TRUE(screen_pixels() == picture_) << keys;
        EXPECT_EQ(bells(), 0) << keys;
    }
}

// c = -2.5: the ray of angle 1/4 breaks at the escaping critical point (two
// bells) where it stands; the rays after it are drawn as usual.
TEST_F(RayScreen, DisconnectedJsetRayFailsWithTwoBellsOthersAreDrawn) {
    start("<Enter><Enter>0.25<Enter>1.25<Enter>5<Enter>5<Enter>", 'J', -2.5);
    trace();
    EXPECT_EQ(bells(), 2);
    const double g_min = 1.0000000000000003e-5;
    EXPECT_TRUE(screen_pixels() == picture_with_rays({0.25, 0.45, 0.65, 0.85, 1.05}, 1.5, g_min));
    EXPECT_TRUE(screen_pixels() != picture_with_rays({0.25}, 1.5, g_min));
    EXPECT_TRUE(screen_pixels() != picture_with_rays({0.65, 0.85}, 1.5, g_min));
}

// Potentials that are not positive and colours the mode cannot draw (0
// marks pixels not yet computed) ring the bell and are asked again.
TEST_F(RayScreen, RefusedValuesAreAskedAgain) {
    start("0<Enter>0.01<Enter>-1<Enter>1<Enter>0.5<Enter><Enter>1<Enter>0<Enter>16<Enter>5<Enter>");
    trace();
    EXPECT_EQ(bells(), 4);
    EXPECT_TRUE(screen_pixels() == picture_with_rays({0.5}, 1.0, 0.01));
}

TEST_F(RayScreen, StopsAtEscOrEnterBetweenRaysOtherKeysAreDropped) {
    for (const char* hit : {"<hit:Esc>", "<hit:Enter>"}) {
        start(fields("0", "1", "4") + hit);
        trace();
        EXPECT_TRUE(screen_pixels() == picture_with_rays({0.0}, 1.0, 0.01)) << hit;
    }
    start(fields("0", "1", "4") + "<hit:x>");
    trace();
    EXPECT_TRUE(screen_pixels() == picture_with_rays({0.0, 0.25, 0.5, 0.75}, 1.0, 0.01));
}

TEST(RayScreenTexts, FieldsAndInstructions) {
    ScratchDir dir;
    host::start_headless("<Enter><Enter><Enter><Enter><Enter><snap:form><Esc>", dir.path().c_str());
    set_mode(18);
    set_jset_defaults();
    figure_origin = 0;
    default_mode = 18;
    set_window_from_center();
    ASSERT_TRUE(screen_image.allocate({0, 0, 639, 479}));
    screen_image.grab();
    trace_rays();
    Snapshot form;
    ASSERT_TRUE(load_snapshot(dir, "form", form));
    EXPECT_EQ(form.row_text(3, 22), "Trace External Rays over JSet Figure");
    EXPECT_EQ(form.cell_colour(3, 22), 12);
    EXPECT_EQ(form.row_text(5, 9), "Instructions:");
    EXPECT_EQ(form.cell_colour(5, 9), 12);
    EXPECT_EQ(form.row_text(7, 9), "Press Enter to accept a default value, or enter your");
    EXPECT_EQ(form.cell_colour(7, 9), 14);
    EXPECT_EQ(form.row_text(8, 9), "your own value.");
    EXPECT_EQ(form.cell_colour(8, 9), 14);
    EXPECT_EQ(form.text_at(24, 29).substr(0, 19), " Press Esc to quit ");
    EXPECT_EQ(form.cell_colour(24, 30), 10);
    EXPECT_EQ(form.row_text(10, 9), "Enter Gmin  [default: 0.00001000] >>");
    EXPECT_EQ(form.row_text(11, 9), "Enter Gmax  [default: 1.50000000] >>");
    EXPECT_EQ(form.row_text(13, 9), "Enter Start angle t0  [default: 0.00000000] >>");
    EXPECT_EQ(form.row_text(14, 9), "Enter End angle t1    [default: 1.00000000] >>");
    EXPECT_EQ(form.row_text(16, 9), "Enter Number of Rays  [default: 100] >>");
    EXPECT_EQ(form.row_text(18, 9), "Enter Color           [default: 2] >>");
}

// F6 over a stored figure that is only shown: after the ray screen (even
// when left with Esc) the menu offers Save, and the loop rings once.
TEST(RayKey, MakesAShownFigureSavable) {
    ScratchDir dir;
    host::start_headless("<F6><Esc><F3><snap:prompt><Esc>7", dir.path().c_str());
    set_mode(18);
    set_mset_defaults();
    fig.pal = 2;
    fig.mode = 18;
    set_window_from_center();
    gfx::set_color(5);
    gfx::rectangle(gfx::Fill::interior, 0, 100, 639, 479);
    figure_origin = 2;
    const long before = host::bells_rung();
    EXPECT_EQ(run_figure_screen(), 0);
    EXPECT_EQ(figure_origin, 1);
    EXPECT_EQ(host::bells_rung() - before, 1);
    Snapshot prompt;
    ASSERT_TRUE(load_snapshot(dir, "prompt", prompt));
    EXPECT_EQ(prompt.pixel(320, 400), 5);
}

}  // namespace
