// A stored figure that is only shown (figure_origin 2): nothing is computed,
// the menu offers no Save, and F3 or 3 give the bell only; a zoom from it is
// computed in the stored figure's mode and can be saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/menu_box.h"
#include "screen/screen.h"
#include "support/run_tavix.h"

namespace {

// The menu box band of a snapshot against the box drawn alone over a
// freshly set screen of the same mode.
bool shows_menu_box(const Snapshot& snapshot, const char* text) {
    draw_menu_box(text);
    const size_t box_pixels = static_cast<size_t>(3 * char_height + 1) * static_cast<size_t>(fig.maxx + 1);
    return snapshot.pixels.size() >= box_pixels &&
           std::equal(snapshot.pixels.begin(), snapshot.pixels.begin() + static_cast<long>(box_pixels),
                      gfx::screen.pixels);
}

TEST(ShownFigure, SaveIsRefusedWithTheBell) {
    ScratchDir dir;
    host::start_headless("3<F3><snap:menu>7", dir.path().c_str());
    set_mode(18);
    gfx::set_color(5);
    gfx::rectangle(gfx::Fill::interior, 0, 0, 639, 479);  // the stored picture
    figure_origin = 2;
    EXPECT_EQ(run_figure_screen(), 0);
    EXPECT_EQ(dir.read("bells"), "2\n");

    Snapshot menu;
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.pixel(320, 400), 5);  // the picture itself untouched
    set_mode(18);
    EXPECT_TRUE(shows_menu_box(menu, "Menu:  F2 Display  F4 Zoom  F5 Measure  F6 Ray  F7 Done"));
}

TEST(ShownFigure, ZoomComputesInTheStoredModeAndOffersSave) {
    ScratchDir dir;
    host::start_headless("<F4><Enter><Enter>x<snap:menu>7", dir.path().c_str());
    default_mode = 18;
    set_mode(0x103);  // the stored figure's mode, 800 x 600 in 256 colours
    set_mset_defaults();
    fig.color = 1;
    fig.pal = 1;
    fig.mode = 0x103;
    set_window_from_center();
    gfx::set_color(3);
    gfx::rectangle(gfx::Fill::interior, 0, 0, 799, 599);  // the stored picture
    figure_origin = 2;
    EXPECT_EQ(run_figure_screen(), 0);
    EXPECT_EQ(figure_origin, 1);
    EXPECT_EQ(dir.read("bells"), "1\n");  // the zoomed figure's computation

    Snapshot menu;
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    EXPECT_EQ(menu.width, 800);
    set_mode(0x103);
    EXPECT_TRUE(shows_menu_box(menu, "Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done"));
}

}  // namespace
