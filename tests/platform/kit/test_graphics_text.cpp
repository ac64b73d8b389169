// Vector-font text: cell size, spacing and alignment, seen through the box
// around the drawn pixels. The capital H spans font units x -7..7 and
// y -12..9 of an em 20 units wide and 32 tall whose top is y = -16.
#include "platform/test_graphics_fixture.h"

using namespace gfx;

// The default alignment puts the cell's top-left at the point. Font x maps to 100 + 10 + x and
// font y to 100 + 16 + y, so the H's x -7..7 gives columns 103..117 and its y -12..9 gives rows
// 104..125.
TEST_F(KitTest, CapitalHFillsItsPartOfTheCharacterCell) {
    set_color(2);
    set_char_size(32, 20);  // one pixel per font unit
    draw_vector_text(100, 100, "H");
    const Bounds b = painted_bounds();
    EXPECT_EQ(b.left, 103);
    EXPECT_EQ(b.right, 117);
    EXPECT_EQ(b.top, 104);
    EXPECT_EQ(b.bottom, 125);
    // Each stem is the 22 rows of y -12..9, and the bar fills the 13 columns strictly between the
    // stems at x -7 and 7.
    EXPECT_EQ(count_pixels(2), 22 + 22 + 13);  // two stems and the bar between them
}

struct AlignCase {
    HAlign horizontal;
    VAlign vertical;
    Bounds expected;
};
class AlignTest : public KitTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, PlacesTheStringAroundThePoint) {
    const AlignCase& c = GetParam();
    set_color(2);
    set_char_size(64, 40);  // two pixels per font unit
    set_text_align(c.horizontal, c.vertical);
    draw_vector_text(200, 200, "H");
    const Bounds b = painted_bounds();
    EXPECT_EQ(b.left, c.expected.left);
    EXPECT_EQ(b.right, c.expected.right);
    EXPECT_EQ(b.top, c.expected.top);
    EXPECT_EQ(b.bottom, c.expected.bottom);
}

// Left/top gives a box of 206..234 by 208..250. Centre and right shift it left by 20 and 40, half
// and all of the 40-pixel cell. Cap lifts it 8 to put the H's top on the point, and base lifts it
// 50 to put its bottom there. Half lifts it 29, midway between those two, and bottom lifts it 64,
// the cell's full height.
INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignTest,
    ::testing::Values(AlignCase{HAlign::left, VAlign::top, {206, 208, 234, 250}},
                      AlignCase{HAlign::centre, VAlign::top, {186, 208, 214, 250}},
                      AlignCase{HAlign::right, VAlign::top, {166, 208, 194, 250}},
                      AlignCase{HAlign::left, VAlign::cap, {206, 200, 234, 242}},
                      AlignCase{HAlign::left, VAlign::half, {206, 179, 234, 221}},
                      AlignCase{HAlign::left, VAlign::base, {206, 158, 234, 200}},
                      AlignCase{HAlign::centre, VAlign::bottom, {186, 144, 214, 186}}),
    named_by([](const AlignCase& c) {
        // These arrays are indexed by each enum's underlying value, so their entries must follow
        // the enumerators' declared order.
        const char* horizontal[] = {"left", "centre", "right"};
        const char* vertical[] = {"top", "cap", "half", "base", "bottom"};
        return std::string(horizontal[static_cast<int>(c.horizontal)]) + " " +
               vertical[static_cast<int>(c.vertical)];
    }));

TEST_F(KitTest, CentredStringIsCentredAsAWhole) {
    set_color(2);
    set_char_size(19, 11);
    set_char_spacing(-2);
    set_text_align(HAlign::centre, VAlign::top);
    draw_vector_text(320, 100, "HIH");  // symmetric string: its box is centred
    const Bounds b = painted_bounds();
    EXPECT_NEAR((b.left + b.right) / 2.0, 320, 1.0);
}

TEST_F(KitTest, SpacingMovesEachFollowingCharacter) {
    set_char_size(64, 40);
    set_color(2);
    draw_vector_text(200, 100, "HH");
    // The second H's cell starts 40 pixels on, and its right edge is 34 pixels into it, 2 × (10 +
    // 7). Spacing -10 below cuts that advance to 30.
    EXPECT_EQ(painted_bounds().right, 200 + 40 + 34);
    ASSERT_TRUE(set_video_mode(18));
    set_char_size(64, 40);
    set_char_spacing(-10);
    set_color(2);
    draw_vector_text(200, 100, "HH");
    EXPECT_EQ(painted_bounds().right, 200 + 30 + 34);
}

TEST_F(KitTest, ModeChangeResetsSpacingAndAlignment) {
    set_char_spacing(-10);
    set_text_align(HAlign::right, VAlign::bottom);
    ASSERT_TRUE(set_video_mode(18));
    set_char_size(32, 20);
    set_color(1);
    draw_vector_text(100, 100, "HH");
    const Bounds b = painted_bounds();
    // Left and top match the default placement of the first test. Right 137 is 100 + 20 + 17, the
    // second H after an unspaced 20-pixel advance.
    EXPECT_EQ(b.left, 103);
    EXPECT_EQ(b.top, 104);
    EXPECT_EQ(b.right, 137);
}

TEST_F(KitTest, TextOverTheEdgesIsClippedAndInTheCurrentColour) {
    set_color(11);
    set_char_size(31, 18);
    const char text[] = "Use Cursor and Shft Cursor Keys; Enter for period; Esc to Quit.";
    for (auto [x, y] : {std::pair{-300, 10}, {500, 200}, {100, -20}, {100, 470}, {-32768, 32767}})
        draw_vector_text(static_cast<coord>(x), static_cast<coord>(y), text);
    EXPECT_GT(count_pixels(11), 0);
    // Every pixel must be either background or ink, so clipping left no other value anywhere on
    // the screen.
    EXPECT_EQ(count_pixels(0) + count_pixels(11), 640L * 480);
}

TEST_F(KitTest, CharactersOutsideTheFontDrawNothing) {
    set_color(3);
    // None of these characters has strokes in the font, the space included, so none of them sets a
    // pixel.
    draw_vector_text(100, 100, "\x01\x7f\xc9 ");
    EXPECT_EQ(count_pixels(3), 0);
}
