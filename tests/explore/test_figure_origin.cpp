// A stored figure that is only shown (figure_origin 2): nothing is computed,
// the menu offers no Save, and F3 or 3 give the bell only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/menu_box.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "shell/screen.h"
#include "support/run_tavix.h"

namespace {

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
    set_mode(18);
    draw_menu_box("Menu:  F2 Display  F4 Zoom  F5 Measure  F6 Ray  F7 Done");
    const size_t box_pixels = static_cast<size_t>(3 * char_height + 1) * 640;
    EXPECT_TRUE(std::equal(menu.pixels.begin(), menu.pixels.begin() + static_cast<long>(box_pixels),
                           gfx::screen.pixels));
    EXPECT_EQ(menu.pixel(320, 400), 5);  // the picture itself untouched
}

}  // namespace
