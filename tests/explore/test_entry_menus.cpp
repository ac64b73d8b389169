// The scheme and palette prompts of the parameter entry: which choice a key
// stands for, the refusals and their bells, and the prompt over the blanks.
#include <gtest/gtest.h>

#include <string>

#include "explore/entry_menus.h"
#include "platform/dos/bios.h"
#include "platform/host/host.h"
#include "screen/screen.h"

namespace {

struct ChoiceCase {
    const char* name;
    const char* keys;
    int upper, refusal_bells;
    int choice;  // 0 for Esc
    long bells;
};

class MenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, ReadsTheChoice) {
    const ChoiceCase& c = GetParam();
    host::start_headless(c.keys);
    set_mode(-1);
    EXPECT_EQ(entry_menu::read_choice(21, 14, "Enter 1 to 6  >> ", c.upper, c.refusal_bells), c.choice);
    EXPECT_EQ(host::bells_rung(), c.bells);
}

// An extended key counts with its scan code minus 10: F1..F6 are 1..6, F7
// is 7, F10 is ':' (10), Up is '>' (14). Every code below '1' chooses 1.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuChoice,
    ::testing::Values(ChoiceCase{"enter_is_1", "<Enter>", 6, 2, 1, 0},
                      ChoiceCase{"space_is_1", " ", 6, 2, 1, 0},
                      ChoiceCase{"zero_is_1", "0", 6, 2, 1, 0},
                      ChoiceCase{"bang_is_1", "!", 6, 2, 1, 0},
                      ChoiceCase{"digit", "4", 6, 2, 4, 0},
                      ChoiceCase{"F1", "<F1>", 6, 2, 1, 0},
                      ChoiceCase{"F6", "<F6>", 6, 2, 6, 0},
                      ChoiceCase{"seven_two_bells", "75", 6, 2, 5, 2},
                      ChoiceCase{"F7_two_bells", "<F7><F2>", 6, 2, 2, 2},
                      ChoiceCase{"F10_and_up_refused", "<F10><Up>3", 6, 2, 3, 4},
                      ChoiceCase{"six_one_bell", "6<Esc>", 5, 1, 0, 1},
                      ChoiceCase{"three_without_palette_file", "3<Enter>", 2, 1, 1, 1},
                      ChoiceCase{"letter_refused", "a2", 3, 1, 2, 1},
                      ChoiceCase{"esc", "<Esc>", 6, 2, 0, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param_info) { return param_info.param.name; });

TEST(MenuChoice, PromptIsWrittenOverTwentyFiveBlanks) {
    host::start_headless("1");
    set_mode(-1);
    put_text(21, 0, 7, std::string(80, 'X').c_str());
    ASSERT_EQ(entry_menu::read_choice(21, 14, "Enter 1 to 6  >> ", 6, 2), 1);
    std::string row;
    for (int column = 12; column < 41; ++column)
        row += static_cast<char>(bios::cell_character(21, column));
    EXPECT_EQ(row, "XXEnter 1 to 6  >>         XX");
}

}  // namespace
