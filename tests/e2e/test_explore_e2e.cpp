// Exploring from the figure screen end to end: the zooms at once (+ and -,
// the wheel, a drag) give the figure that F4 gives for the same box, and
// Backspace / Shift+Backspace go back and forward through the figures.
#include <gtest/gtest.h>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The figure after `moves` from the computed default MSet, saved as NAME.
std::string saved_after(const std::string& moves, const std::string& name) {
    return moves + "<F3>" + name + "<Enter>xx";
}

void expect_same_figure(const FigureFile& a, const FigureFile& b, const std::string& what) {
    ASSERT_TRUE(a.ok && b.ok) << what;
    EXPECT_EQ(a.header.x_center, b.header.x_center) << what;
    EXPECT_EQ(a.header.y_center, b.header.y_center) << what;
    EXPECT_EQ(a.header.height, b.header.height) << what;
    EXPECT_EQ(a.header.maxiter, b.header.maxiter) << what;
    EXPECT_TRUE(a.pixels == b.pixels) << what;
}

struct AtOnceCase {
    const char* name;
    std::string at_once;  // from the menu of the default MSet
    std::string box_keys;  // the same box in F4 (starts at (319, 239), hh 59)
};

void PrintTo(const AtOnceCase& c, std::ostream* out) { *out << c.name; }

class ZoomAtOnce : public ::testing::TestWithParam<AtOnceCase> {};

// 640 x 480: the centre is pixel (319.5, 239.5), the height 479 rows. A
// zoom by 2 keeps 239 rows (hh 119), by 8 59 rows (hh 29).
TEST_P(ZoomAtOnce, GivesTheFigureOfTheSameZoomBox) {
    const AtOnceCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    const std::string computed = mset_defaults() + "x";
    const RunResult run = run_tavix(
        dir, and_leave(saved_after(computed + c.at_once, "A") + "<F7>" +
                       saved_after(mset_defaults() + "x<F4>" + c.box_keys + "<Enter><Enter>x", "B")));
    ASSERT_EQ(run.status, 0) << run.err;
    expect_same_figure(read_figure(dir, "A.BMP"), read_figure(dir, "B.BMP"), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ZoomAtOnce,
    ::testing::Values(
        AtOnceCase{"plus", "+", repeat("<PgUp>", 60)},
        AtOnceCase{"wheel_up_at_100_100", "<move:100,100><wheel:+1>",
                   repeat("<Left>", 109) + repeat("<Up>", 69) + repeat("<PgUp>", 60)},
        AtOnceCase{"shift_wheel_at_the_centre", "<move:319,239><swheel:+1>", repeat("<PgDn>", 30)},
        AtOnceCase{"drag_100_by_80", "<drag:200,150,300,230>",
                   repeat("<Left>", 69) + repeat("<Up>", 49) + repeat("<PgDn>", 19)},
        AtOnceCase{"drag_backwards", "<drag:300,230,200,150>",
                   repeat("<Left>", 69) + repeat("<Up>", 49) + repeat("<PgDn>", 19)}),
    [](const ::testing::TestParamInfo<AtOnceCase>& param_info) { return param_info.param.name; });

TEST(ZoomAtOnce, MinusZoomsOutAboutTheCentre) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, and_leave(saved_after(mset_defaults() + "x-", "A")));
    ASSERT_EQ(run.status, 0) << run.err;
    const FigureFile zoomed = read_figure(dir, "A.BMP");
    ASSERT_TRUE(zoomed.ok);
    EXPECT_NEAR(zoomed.header.height, 2.75 * 959 / 479, 1e-12);  // 958 rows made odd
    EXPECT_NEAR(zoomed.header.x_center, -0.75, 2.75 / 479);
}

// A click without movement, a drag too small and one from outside the
// figure change nothing: no new figure, no bell.
TEST(ZoomAtOnce, ClicksAndTinyDragsDoNothing) {
    ScratchDir dir;
    write_config(dir);
    const std::string computed = mset_defaults() + "x<snap:menu>";
    const RunResult run = run_tavix(
        dir, and_leave(computed + "<click:300,300><move:10,10><drag:300,300,301,302><drag:-5,10,200,200>"
                                  "<drag:700,100,100,100><snap:after>"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, run_tavix(dir, and_leave(computed)).bells);
    Snapshot menu, after;
    ASSERT_TRUE(load_snapshot(dir, "menu", menu));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_TRUE(menu.pixels == after.pixels);
}

// Forty moves of every kind, all the way back and forward again: each end
// is the figure it was, parameters and picture.
TEST(History, BackAndForwardRestoreFiguresAfterFortyMoves) {
    ScratchDir dir;
    write_config(dir);
    std::string moves;
    // Each round of eight zooms out a little, so the figures stay shallow.
    const std::string kinds[] = {"+", "<move:250,200><wheel:+1>", "<drag:300,200,400,280>", "-",
                                 "<move:330,250><swheel:-1>", "<F4><Enter><Enter>x", "<move:200,100><wheel:-2>",
                                 "-"};
    for (int i = 0; i < 40; ++i) moves += kinds[i % 8];
    const std::string script = saved_after(mset_defaults() + "x", "FIRST") + moves + saved_after("", "LAST") +
                               repeat("<Bksp>", 40) + saved_after("", "BACK") + "<Bksp>" +
                               repeat("<ShiftBksp>", 40) + "<ShiftBksp>" + saved_after("", "FORTH");
    const RunResult run = run_tavix(dir, and_leave(script), {}, {}, 300);
    ASSERT_EQ(run.status, 0) << run.err;
    expect_same_figure(read_figure(dir, "FIRST.BMP"), read_figure(dir, "BACK.BMP"), "back");
    expect_same_figure(read_figure(dir, "LAST.BMP"), read_figure(dir, "FORTH.BMP"), "forth");
    // A bell for each figure computed: the forty moves, and the first figure
    // again, whose picture was no longer kept; and one beyond each end.
    const RunResult plain = run_tavix(dir, and_leave(saved_after(mset_defaults() + "x", "P")));
    EXPECT_EQ(run.bells, plain.bells + 40 + 1 + 2);
}

// The history ends with the figure screen: a new figure has nothing to go
// back to.
TEST(History, EndsWithTheFigureScreen) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(saved_after(mset_defaults() + "x+<F7>" + mset_defaults() + "x<Bksp>", "AGAIN") + "<F7>" +
                       saved_after(mset_defaults() + "x", "FRESH")));
    ASSERT_EQ(run.status, 0) << run.err;
    expect_same_figure(read_figure(dir, "AGAIN.BMP"), read_figure(dir, "FRESH.BMP"), "after F7");
}

constexpr int menu_box_rows_480 = 3 * 19 + 1;

// Iterations follow the depth: a zoom at once from a figure with many
// points that made maxiter steps without settling doubles maxiter; F4 keeps
// it; a figure computed at once with more than a tenth of such points says so.
TEST(MaxiterFollowsDepth, ZoomsAtOnceRaiseItAndSaySo) {
    ScratchDir dir;
    write_config(dir);
    const std::string low = "3" + repeat("<Enter>", 4) + "2" + repeat("<Enter>", 5) + "x";
    const RunResult run = run_tavix(
        dir, and_leave(saved_after(low + "+<snap:raised>", "RAISED") + "<F7>" +
                       saved_after(low + "<F4><Enter><Enter>x", "KEPT")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_figure(dir, "RAISED.BMP").header.maxiter, 4);
    EXPECT_EQ(read_figure(dir, "KEPT.BMP").header.maxiter, 2);
    Snapshot raised;
    ASSERT_TRUE(load_snapshot(dir, "raised", raised));
    EXPECT_EQ(snapshot_rows(raised, menu_box_rows_480),
              menu_box_rows("maxiter may be too low for this depth", menu_box_rows_480));
}

// The title bar says where the figure is, and follows back and forward.
TEST(TitleBar, ShowsTheCentreHeightAndMaxiterOfEachFigure) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "x<snap:first>+<snap:zoomed><Bksp><snap:back>"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string first = dir.read("first.title"), zoomed = dir.read("zoomed.title");
    EXPECT_EQ(first, "TAVIX - x = -7.5000e-01, y = 0, height 2.750e+00, maxiter 126\n");
    EXPECT_NE(zoomed.find("height 1.372e+00, maxiter 126"), std::string::npos) << zoomed;
    EXPECT_EQ(dir.read("back.title"), first);
}

// Ctrl+C copies the figure; Ctrl+V in the first field of a fresh parameter
// entry sets every value, the rest of the fields taken with Enter.
struct RoundTrip {
    const char* name;
    std::string entry;     // the main-menu key of the fresh entry
    std::string explored;  // from the computed default MSet to the copied figure
    int enters_after_paste;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

class Clipboard : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Clipboard, CopyThenPasteGivesTheSameFigure) {
    const RoundTrip& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    const std::string copied = saved_after(mset_defaults() + "x" + c.explored + "<CtrlC>", "COPIED");
    const std::string pasted = saved_after(c.entry + "<CtrlV>" + repeat("<Enter>", c.enters_after_paste) + "x", "PASTED");
    const RunResult run = run_tavix(dir, and_leave(copied + "<F7>" + pasted));
    ASSERT_EQ(run.status, 0) << run.err;
    const FigureFile a = read_figure(dir, "COPIED.BMP"), b = read_figure(dir, "PASTED.BMP");
    expect_same_figure(a, b, c.name);
    EXPECT_EQ(a.header.thickness, b.header.thickness);
    EXPECT_EQ(a.header.c_real, b.header.c_real);
    EXPECT_EQ(a.header.c_imag, b.header.c_imag);
    EXPECT_EQ(a.header.color, b.header.color);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Clipboard,
    ::testing::Values(RoundTrip{"zoomed_mset", "3", "<move:200,150><wheel:+3>+", 8},
                      RoundTrip{"jset_of_a_point", "4", "<move:300,100>J<Enter>x", 9}),
    [](const ::testing::TestParamInfo<RoundTrip>& param_info) { return param_info.param.name; });

// Lines that are not command-file lines, or carry values beyond their
// fields, are ignored with the bell; the good lines of the same text count.
TEST(Clipboard, GarbageIsIgnoredWithTheBell) {
    struct Paste {
        std::string text;
        int bells;
    };
    const Paste pastes[] = {
        {"hello\\nloc 1 2", 1},
        {std::string(100000, '7'), 1},
        {"\x01\x7f\xfe binary", 1},
        {"loc -0.5 0.1 1.5\\nmaxi 1234567\\nmaxp -3\\ntype J", 1},
        {"loc 1e99999999 0 1", 1},
    };
    ScratchDir plain_dir;
    write_config(plain_dir);
    const RunResult plain = run_tavix(plain_dir, and_leave(saved_after(mset_defaults() + "x", "PLAIN")));
    const FigureFile defaults = read_figure(plain_dir, "PLAIN.BMP");
    for (const Paste& paste : pastes) {
        ScratchDir dir;
        write_config(dir);
        const RunResult run = run_tavix(
            dir, and_leave(saved_after("<paste:" + paste.text + ">3<CtrlV>" + repeat("<Enter>", 8) + "x", "P")));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.bells, plain.bells + paste.bells) << paste.text.substr(0, 40);
        const FigureFile figure = read_figure(dir, "P.BMP");
        ASSERT_TRUE(figure.ok);
        const bool good_loc = paste.text.rfind("loc -0.5", 0) == 0;
        EXPECT_EQ(figure.header.x_center, good_loc ? -0.5 : defaults.header.x_center);
        EXPECT_EQ(figure.header.height, good_loc ? 1.5 : defaults.header.height);
        EXPECT_EQ(figure.header.maxiter, defaults.header.maxiter);
        EXPECT_EQ(figure.header.maxperiod, defaults.header.maxperiod);
    }
}

// N where no minibrot is found: the message on the status line, nothing
// else changed; over a JSet figure the bell.
TEST(NewtonZoom, NothingFoundSaysSoAndChangesNothing) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "x<F2><snap:before>x<move:5,400>N<snap:message><F2><snap:after>x" +
                       saved_after("", "M")));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, message, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "message", message));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_EQ(snapshot_rows(message, menu_box_rows_480),
              menu_box_rows("No minibrot found near this point", menu_box_rows_480));
    EXPECT_TRUE(same_pixels(before, after));
    const FigureFile figure = read_figure(dir, "M.BMP");
    EXPECT_EQ(figure.header.x_center, -0.75);
    EXPECT_EQ(figure.header.height, 2.75);

    const RunResult plain = run_tavix(dir, and_leave(jset_defaults() + "x"));
    const RunResult jset = run_tavix(dir, and_leave(jset_defaults() + "xNn"));
    EXPECT_EQ(jset.bells, plain.bells + 2);

    // A stopped figure: the bell, and the figure stays as it was stopped.
    const RunResult stopped = run_tavix(dir, and_leave(saved_after(mset_defaults() + "<hit:Enter>x", "S1")));
    const RunResult stopped_n =
        run_tavix(dir, and_leave(saved_after(mset_defaults() + "<hit:Enter>x<move:144,239>N", "S2")));
    ASSERT_EQ(stopped_n.status, 0) << stopped_n.err;
    EXPECT_EQ(stopped_n.bells, stopped.bells + 1);
    const FigureFile s1 = read_figure(dir, "S1.BMP"), s2 = read_figure(dir, "S2.BMP");
    EXPECT_EQ(s2.header.x_center, s1.header.x_center);
    EXPECT_EQ(s2.header.finished, 0);
}

// J makes the JSet of the point under the pointer, as Measure's J does for
// the cross-hair there.
TEST(JsetFromPoint, JUnderThePointerIsMeasuresJ) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(saved_after(mset_defaults() + "x<move:300,100>J<Enter>x", "J1") + "<F7>" +
                       saved_after(mset_defaults() + "x<F5><move:300,100>J<Enter>x", "J2")));
    ASSERT_EQ(run.status, 0) << run.err;
    const FigureFile j1 = read_figure(dir, "J1.BMP"), j2 = read_figure(dir, "J2.BMP");
    ASSERT_TRUE(j1.ok && j2.ok);
    EXPECT_EQ(j1.header.c_real, j2.header.c_real);
    EXPECT_EQ(j1.header.c_imag, j2.header.c_imag);
    EXPECT_TRUE(j1.pixels == j2.pixels);
}

}  // namespace
