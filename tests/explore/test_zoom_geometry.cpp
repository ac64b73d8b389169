// The zoom box's starting geometry and the condition of every key, tested
// at the edges where a key is just allowed and just refused.
#include <gtest/gtest.h>

#include <string>

#include "explore/zoom_geometry.h"

namespace {

// One screen and the starting box expected on it: maxx and maxy are the last column and row, cx,
// cy, hh and hw the centre and half sizes, and drawn the rectangle the edges must cover. The rows
// fit cx = maxx/2, cy = maxy/2, hh = cy/4 and hw = int(hh*cx/cy), all truncated. For 639 by 479
// that gives 319, 239, 59 and int(78.75) = 78, so the box is drawn from 319-78 = 241 to 319+79 =
// 398 and from 239-59 = 180 to 239+60 = 299.
struct Start {
    int maxx, maxy;
    int cx, cy, hh, hw;
    ScreenRect drawn;
};

class ZoomStart : public ::testing::TestWithParam<Start> {};

TEST_P(ZoomStart, CentredBoxWithTheScreensProportions) {
    const Start& s = GetParam();
    const ZoomBoxState box = start_zoom_box(s.maxx, s.maxy);
    EXPECT_EQ(box.cx, s.cx);
    EXPECT_EQ(box.cy, s.cy);
    EXPECT_EQ(box.hh, s.hh);
    EXPECT_EQ(box.hw, s.hw);
    EXPECT_EQ(box.colour, 2);
    // zoom_box_edges fills four rectangles, read below as top, bottom, left and right; only the
    // coordinates that fix the outline are compared.
    ScreenRect edges[4];
    zoom_box_edges(box, edges);
    EXPECT_EQ(edges[0].x1, s.drawn.x1);  // top edge
    EXPECT_EQ(edges[0].y1, s.drawn.y1);
    EXPECT_EQ(edges[0].x2, s.drawn.x2);
    EXPECT_EQ(edges[1].y1, s.drawn.y2);  // bottom edge
    EXPECT_EQ(edges[2].y2, s.drawn.y2);  // left edge spans both rows
    EXPECT_EQ(edges[3].x1, s.drawn.x2);  // right edge
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomStart,
                         ::testing::Values(Start{639, 479, 319, 239, 59, 78, {241, 180, 398, 299}},
                                           Start{799, 599, 399, 299, 74, 98, {301, 225, 498, 374}},
                                           Start{1023, 767, 511, 383, 95, 126, {385, 288, 638, 479}}),
                         [](const ::testing::TestParamInfo<Start>& param_info) {
                             // Names each case by its pixel size, maxx + 1 by maxy + 1, so 639 and
                             // 479 give 640x480.
                             return std::to_string(param_info.param.maxx + 1) + "x" +
                                    std::to_string(param_info.param.maxy + 1);
                         });

// The ratio is cx/cy from the truncated halves, 319/239 ≈ 1.3347, and not 640/480 or 639/479.
TEST(ZoomStart, RatioUsesIntegerHalves) {
    EXPECT_DOUBLE_EQ(start_zoom_box(639, 479).ratio, 319.0 / 239.0);
}

// A box on a 640x480 screen placed by its edges.
ZoomBoxState box_at(int cx, int cy, int hh) {
    ZoomBoxState box = start_zoom_box(639, 479);
    box.cx = cx;
    box.cy = cy;
    box.hh = hh;
    // Derives hw the way the start box does, by truncation: hh 59 gives 59 × 1.3347 = 78.75, so
    // 78. Every table row's hw follows from its hh this way.
    box.hw = static_cast<int>(hh * box.ratio);
    return box;
}

// One key press: the box before it, the key code (a number or a character, both passed as int),
// the action expected and the box after it. A refused key lists the same box before and after.
struct KeyCase {
    const char* name;
    int cx, cy, hh;  // before (hw follows from hh)
    int code;
    ZoomAction action;
    int cx_after, cy_after, hh_after;
};

class ZoomKeys : public ::testing::TestWithParam<KeyCase> {};

// Applies one key to a box built by box_at and checks the returned action and the whole position
// after it. The rows test each limit from both sides. With hw 78 the left edge is cx - 78, so 75
// moves cx from 79 to 78 (edge 0) and is refused at 78. '4' moves by 10 and is allowed only while
// the edge is at least 13 before the move: 91 goes to 81, but 90 is refused.
TEST_P(ZoomKeys, ActsOrRefuses) {
    const KeyCase& k = GetParam();
    ZoomBoxState box = box_at(k.cx, k.cy, k.hh);
    EXPECT_EQ(apply_zoom_key(box, k.code, 639, 479), k.action);
    EXPECT_EQ(box.cx, k.cx_after);
    EXPECT_EQ(box.cy, k.cy_after);
    EXPECT_EQ(box.hh, k.hh_after);
}

// With hh = 59, hw = 78 the box reaches from cx - 78 to cx + 79 and from
// cy - 59 to cy + 60.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoomKeys,
    ::testing::Values(
        KeyCase{"left_to_edge", 79, 239, 59, 75, ZoomAction::changed, 78, 239, 59},
        KeyCase{"left_at_edge", 78, 239, 59, 75, ZoomAction::refused, 78, 239, 59},
        KeyCase{"K_is_left", 79, 239, 59, 'K', ZoomAction::changed, 78, 239, 59},
        KeyCase{"right_last", 559, 239, 59, 77, ZoomAction::changed, 560, 239, 59},
        KeyCase{"right_refused", 560, 239, 59, 'M', ZoomAction::refused, 560, 239, 59},
        KeyCase{"up_to_edge", 319, 60, 59, 72, ZoomAction::changed, 319, 59, 59},
        KeyCase{"up_refused", 319, 59, 59, 'H', ZoomAction::refused, 319, 59, 59},
        KeyCase{"down_last", 319, 418, 59, 80, ZoomAction::changed, 319, 419, 59},
        KeyCase{"down_refused", 319, 419, 59, 'P', ZoomAction::refused, 319, 419, 59},
        KeyCase{"four_allowed_at_13", 91, 239, 59, '4', ZoomAction::changed, 81, 239, 59},
        KeyCase{"four_refused_at_12", 90, 239, 59, '4', ZoomAction::refused, 90, 239, 59},
        KeyCase{"arrow_still_moves_at_12", 90, 239, 59, 75, ZoomAction::changed, 89, 239, 59},
        KeyCase{"six_refused", 549, 239, 59, '6', ZoomAction::refused, 549, 239, 59},
        KeyCase{"six_allowed", 548, 239, 59, '6', ZoomAction::changed, 558, 239, 59},
        KeyCase{"eight_refused", 319, 71, 59, '8', ZoomAction::refused, 319, 71, 59},
        KeyCase{"eight_allowed", 319, 72, 59, '8', ZoomAction::changed, 319, 62, 59},
        KeyCase{"two_refused", 319, 408, 59, '2', ZoomAction::refused, 319, 408, 59},
        KeyCase{"two_allowed", 319, 407, 59, '2', ZoomAction::changed, 319, 417, 59},
        KeyCase{"pgdn_to_2", 319, 239, 3, 81, ZoomAction::changed, 319, 239, 2},
        KeyCase{"pgdn_at_2", 319, 239, 2, 'Q', ZoomAction::refused, 319, 239, 2},
        KeyCase{"three_at_13", 319, 239, 13, '3', ZoomAction::changed, 319, 239, 3},
        KeyCase{"three_at_12", 319, 239, 12, '3', ZoomAction::refused, 319, 239, 12},
        KeyCase{"pgup_grows", 319, 239, 59, 73, ZoomAction::changed, 319, 239, 60},
        KeyCase{"pgup_top_touching", 319, 59, 59, 'I', ZoomAction::refused, 319, 59, 59},
        KeyCase{"pgup_left_touching", 78, 239, 59, 73, ZoomAction::refused, 78, 239, 59},
        // The bottom edge on the last row but one, the right edge on the last
        // column but one: growing would push them off the screen.
        KeyCase{"pgup_bottom_touching", 319, 419, 59, 73, ZoomAction::refused, 319, 419, 59},
        KeyCase{"pgup_bottom_room", 319, 418, 59, 73, ZoomAction::changed, 319, 418, 60},
        KeyCase{"pgup_right_touching", 560, 239, 59, 73, ZoomAction::refused, 560, 239, 59},
        KeyCase{"pgup_right_room", 559, 239, 59, 73, ZoomAction::changed, 559, 239, 60},
        KeyCase{"nine_grows", 319, 239, 59, '9', ZoomAction::changed, 319, 239, 69},
        KeyCase{"nine_right_too_close", 549, 239, 59, '9', ZoomAction::refused, 549, 239, 59},
        KeyCase{"nine_bottom_too_close", 319, 408, 59, '9', ZoomAction::refused, 319, 408, 59},
        KeyCase{"enter", 319, 239, 59, 13, ZoomAction::accept, 319, 239, 59},
        KeyCase{"other", 319, 239, 59, 'x', ZoomAction::refused, 319, 239, 59}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) { return param_info.param.name; });

// Size keys must recompute hw from the new hh. '9' takes hh from 59 to 69, giving int(92.1) = 92,
// and 81 then takes it to 68, giving int(90.76) = 90.
TEST(ZoomKeys, SizeChangesRecomputeTheHalfWidth) {
    ZoomBoxState box = start_zoom_box(639, 479);
    ASSERT_EQ(apply_zoom_key(box, '9', 639, 479), ZoomAction::changed);
    EXPECT_EQ(box.hw, static_cast<int>(69 * (319.0 / 239.0)));
    ASSERT_EQ(apply_zoom_key(box, 81, 639, 479), ZoomAction::changed);
    EXPECT_EQ(box.hw, static_cast<int>(68 * (319.0 / 239.0)));
}

// '+' is never refused, so 2 plus 300 presses reaches 302. '-' lowers the colour to 0 and still
// reports changed once it stays there.
TEST(ZoomKeys, ColourRisesWithoutLimitAndStopsAtZero) {
    ZoomBoxState box = start_zoom_box(639, 479);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(apply_zoom_key(box, '+', 639, 479), ZoomAction::changed);
    EXPECT_EQ(box.colour, 302);
    box.colour = 1;
    EXPECT_EQ(apply_zoom_key(box, '-', 639, 479), ZoomAction::changed);
    EXPECT_EQ(apply_zoom_key(box, '-', 639, 479), ZoomAction::changed);  // no bell at 0
    EXPECT_EQ(box.colour, 0);
}

}  // namespace

namespace {

// The box the arrow keys reach when pressed towards (x, y) until they get
// there or are refused.
ZoomBoxState arrows_towards(ZoomBoxState box, int x, int y, int maxx, int maxy) {
    // Steps one pixel at a time, first horizontally and then vertically. Each loop stops when the
    // centre reaches the target or a key is refused, so a target beyond an edge leaves the box at
    // that edge. The cx != x test runs first, so no key is pressed once the target is reached.
    while (box.cx != x && apply_zoom_key(box, box.cx > x ? 75 : 77, maxx, maxy) == ZoomAction::changed) {}
    while (box.cy != y && apply_zoom_key(box, box.cy > y ? 72 : 80, maxx, maxy) == ZoomAction::changed) {}
    return box;
}

// The pointer puts the box where the arrow keys stop, at every edge and
// beyond it, for boxes of several sizes.
TEST(ZoomPointer, FollowsWithinTheArrowKeysLimits) {
    // Covers two screens and three box sizes, with pointer positions far outside, on and one past
    // each edge. follow_pointer must stop exactly where the arrow keys stop and must leave the
    // size alone.
    for (const auto& screen : {std::pair<int, int>{639, 479}, {1023, 767}}) {
        for (const int pgdn : {0, 40, 57}) {
            ZoomBoxState start = start_zoom_box(screen.first, screen.second);
            // The page-down result is ignored. On 640x480, 57 presses take hh from 59 to 2, where
            // the table shows 81 is refused, so the smallest box is covered too.
            for (int i = 0; i < pgdn; ++i) apply_zoom_key(start, 81, screen.first, screen.second);
            for (const int x : {-5000, -1, 0, 1, 100, 319, 600, screen.first, screen.first + 1, 99999}) {
                for (const int y : {-3, 0, 50, 239, screen.second, 5000}) {
                    // Each position starts from the same box, since follow_pointer changes the box
                    // it is given.
                    ZoomBoxState followed = start;
                    follow_pointer(followed, x, y, screen.first, screen.second);
                    const ZoomBoxState by_keys = arrows_towards(start, x, y, screen.first, screen.second);
                    EXPECT_EQ(followed.cx, by_keys.cx) << x << "," << y;
                    EXPECT_EQ(followed.cy, by_keys.cy) << x << "," << y;
                    EXPECT_EQ(followed.hh, start.hh);
                }
            }
        }
    }
}

TEST(ZoomPointer, WheelNotchesAreThePageKeys) {
    EXPECT_EQ(wheel_notch_key(true, false), 73);    // PgUp
    EXPECT_EQ(wheel_notch_key(false, false), 81);   // PgDn
    EXPECT_EQ(wheel_notch_key(true, true), '9');    // Shift+PgUp on the keypad
    EXPECT_EQ(wheel_notch_key(false, true), '3');
}

}  // namespace
