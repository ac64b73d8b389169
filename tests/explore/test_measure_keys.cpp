// Measure's cursor limits: both 21-pixel arms stay on the screen, the
// 10-pixel steps stop at 31.
#include <gtest/gtest.h>

#include "explore/measure_keys.h"

namespace {

// A 640 x 480 screen's bounds, shared by every test in the file.
constexpr int maxx = 639, maxy = 479;

// Presses `code` until it is refused; returns how many moves it made.
int press_until_refused(MeasureCursor& cursor, int code) {
    int moves = 0;
    while (apply_measure_key(cursor, code, maxx, maxy, true) == MeasureAction::moved) ++moves;
    return moves;
}

// A direction key and the position at which repeated presses of it end. The key is given either as
// a scan code or as the character with the same value.
struct Walk {
    const char* name;
    int code;
    int px, py;  // where the cursor stops
};

class MeasureWalk : public ::testing::TestWithParam<Walk> {};

// The cursor starts at (319, 239), and EXPECT_GT checks that each key moves it at least once from
// there.
TEST_P(MeasureWalk, StopsAtTheLimit) {
    const Walk& w = GetParam();
    MeasureCursor cursor = start_measure_cursor(maxx, maxy);
    EXPECT_GT(press_until_refused(cursor, w.code), 0);
    EXPECT_EQ(cursor.px, w.px);
    EXPECT_EQ(cursor.py, w.py);
}

// 'K' (0x4B) and 'P' (0x50) are the scan codes of left and down, and they act the same as those
// keys. Arrows move one pixel and stop 21 from each edge, at 21, 639 - 21 = 618, and 479 - 21 =
// 458 on the vertical axis. Digit keys move 10 pixels at a time: 8 stops at 239 - 21 * 10 = 29 and
// 2 at 239 + 21 * 10 = 449.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasureWalk,
    ::testing::Values(Walk{"left", 0x4B, 21, 239}, Walk{"K", 'K', 21, 239},
                      Walk{"right", 0x4D, 618, 239}, Walk{"up", 0x48, 319, 21},
                      Walk{"down", 'P', 319, 458},
                      Walk{"four", '4', 29, 239},    // 319 - 29 * 10 = 29, then refused
                      Walk{"six", '6', 609, 239},    // 609 + 31 = 640 is not below 639
                      Walk{"eight", '8', 319, 29}, Walk{"two", '2', 319, 449}),
    [](const ::testing::TestParamInfo<Walk>& param_info) { return param_info.param.name; });

// A 10-pixel step left from 31 would land on 21 and is refused, while one from 32 lands on 22. So
// the digit steps stop one pixel short of the arrow keys' limit.
TEST(MeasureKeys, FourFrom31IsRefusedFrom32GoesTo22) {
    MeasureCursor cursor;
    cursor.px = 31;
    cursor.py = 239;
    EXPECT_EQ(apply_measure_key(cursor, '4', maxx, maxy, true), MeasureAction::refused);
    EXPECT_EQ(cursor.px, 31);
    cursor.px = 32;
    EXPECT_EQ(apply_measure_key(cursor, '4', maxx, maxy, true), MeasureAction::moved);
    EXPECT_EQ(cursor.px, 22);
}

// The start is the integer half of maxx and maxy: 1023 / 2 = 511 and 767 / 2 = 383.
TEST(MeasureKeys, StartsCentredInColourTwo) {
    const MeasureCursor cursor = start_measure_cursor(1023, 767);
    EXPECT_EQ(cursor.px, 511);
    EXPECT_EQ(cursor.py, 383);
    EXPECT_EQ(cursor.colour, 2);
}

// The last argument says whether the figure is an MSet. j or J makes a JSet only when it is true,
// Enter (13) asks for the period either way, and an unknown key is refused.
TEST(MeasureKeys, JMakesAJSetOnlyOverAnMSet) {
    MeasureCursor cursor = start_measure_cursor(maxx, maxy);
    EXPECT_EQ(apply_measure_key(cursor, 'j', maxx, maxy, true), MeasureAction::make_jset);
    EXPECT_EQ(apply_measure_key(cursor, 'J', maxx, maxy, true), MeasureAction::make_jset);
    EXPECT_EQ(apply_measure_key(cursor, 'J', maxx, maxy, false), MeasureAction::refused);
    EXPECT_EQ(apply_measure_key(cursor, 13, maxx, maxy, false), MeasureAction::period);
    EXPECT_EQ(apply_measure_key(cursor, 'x', maxx, maxy, true), MeasureAction::refused);
}

// From 2, the presses give 1, then 0, then 0 again. The press at 0 is still reported as colour
// rather than refused.
TEST(MeasureKeys, ColourMinusStopsAtZeroWithoutBell) {
    MeasureCursor cursor = start_measure_cursor(maxx, maxy);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(apply_measure_key(cursor, '-', maxx, maxy, true), MeasureAction::colour);
    EXPECT_EQ(cursor.colour, 0);
    EXPECT_EQ(apply_measure_key(cursor, '+', maxx, maxy, true), MeasureAction::colour);
    EXPECT_EQ(cursor.colour, 1);
}

}  // namespace

namespace {

// The pointer puts the cursor where the arrow keys pressed towards it stop.
TEST(MeasurePointer, FollowsWithinTheArrowKeysLimits) {
    // The targets lie past each edge and around the 21-pixel margins. Keys then walk one axis at a
    // time towards the target until they reach it or are refused, and follow_pointer must land on
    // the same spot.
    for (const int x : {-100, 0, 20, 21, 22, 319, 618, 619, 639, 5000}) {
        for (const int y : {-1, 21, 240, 458, 459, 479, 480}) {
            MeasureCursor followed = start_measure_cursor(maxx, maxy);
            MeasureCursor by_keys = followed;
            follow_pointer(followed, x, y, maxx, maxy);
            while (by_keys.px != x &&
                   apply_measure_key(by_keys, by_keys.px > x ? 0x4B : 0x4D, maxx, maxy, true) == MeasureAction::moved) {}
            while (by_keys.py != y &&
                   apply_measure_key(by_keys, by_keys.py > y ? 0x48 : 0x50, maxx, maxy, true) == MeasureAction::moved) {}
            EXPECT_EQ(followed.px, by_keys.px) << x << "," << y;
            EXPECT_EQ(followed.py, by_keys.py) << x << "," << y;
        }
    }
}

}  // namespace
