// Saving from the figure menu end to end: the name prompt's refusals, the
// messages, the substitute name, and a saved picture without any box.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

constexpr int menu_box_rows_480 = 3 * 19 + 1;

std::vector<std::string> figure_files(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().extension() == ".BMP") names.push_back(entry.path().filename().string());
    return names;
}

TEST(SavePrompt, SavesThenChoosesASubstituteName) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "<Enter><F2><snap:before>x<F3>FIG1<Enter><snap:saved>x"
                                         "<snap:whole>x<F3>FIG1<Enter><snap:renamed>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1);

    Snapshot before, saved, whole, renamed;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "saved", saved));
    ASSERT_TRUE(load_snapshot(dir, "whole", whole));
    ASSERT_TRUE(load_snapshot(dir, "renamed", renamed));
    EXPECT_EQ(snapshot_rows(saved, menu_box_rows_480),
              menu_box_rows("Saved File: FIG1.BMP  Press any key", menu_box_rows_480));
    EXPECT_EQ(snapshot_rows(renamed, menu_box_rows_480),
              menu_box_rows("Name Used; Saved: TMP_0.BMP  Press any key", menu_box_rows_480));
    EXPECT_TRUE(same_pixels(before, whole));  // the first key after the message

    const FigureFile first = read_figure(dir, "FIG1.BMP");
    const FigureFile second = read_figure(dir, "TMP_0.BMP");
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(second.ok);
    EXPECT_TRUE(same_pixels(before, first));  // no prompt box, no menu box
    EXPECT_TRUE(same_pixels(before, second));
    EXPECT_GE(first.header.runtime, 0.0);
    EXPECT_EQ(second.header.runtime, 0.0);
}

// The prompt's band: its text, then the typed characters exactly a character
// width apart with the blinking cursor lit behind them; Esc restores the
// picture.
TEST(SavePrompt, BandShowsTheTypedNameAndTheCursor) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "<Enter><F2><snap:before>x<F3>FIG1<snap:prompt><Esc><F2><snap:after>x"));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, prompt, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "prompt", prompt));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_EQ(snapshot_rows(prompt, menu_box_rows_480), name_prompt_rows("FIG1", menu_box_rows_480));
    EXPECT_TRUE(same_rows(before, prompt, menu_box_rows_480, 480));
    EXPECT_TRUE(same_pixels(before, after));
}

// A ninth character, a point, a space, Backspace and Enter on an empty field
// ring the bell; Esc and a line feed leave with nothing written; an arrow
// key gives a bell for its 0 and adds its scan code as a letter.
TEST(SavePrompt, RefusedKeysAndLeaving) {
    ScratchDir dir;
    write_config(dir);
    const std::string refusals = "<F3>ABCDEFGHI. " + repeat("<Bksp>", 8) + "<Bksp><Enter><Esc>";
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "<Enter>" + refusals + "<F3>AB<CtrlEnter>" +
                       "<F3><Up><Left><Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1 + 5 + 1 + 2);
    EXPECT_EQ(figure_files(dir), std::vector<std::string>{"HK.BMP"});
}

}  // namespace
