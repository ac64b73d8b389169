// Pasted command-file lines: what they set, and what is ignored.
#include <gtest/gtest.h>

#include <string>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/figure_paste.h"

namespace {

// Each test starts from a zeroed FigureState, no exact texts and the MSet defaults. Values left by
// earlier tests cannot reach the checks.
class FigurePaste : public ::testing::Test {
protected:
    void SetUp() override {
        fig = FigureState{};
        clear_exact_texts();
        set_mset_defaults();
        fig.type = 'M';
    }
};

// One paste can hold several lines, and CRLF endings and a blank line are accepted. loc's three
// numbers are stored as the texts given, keeping digits beyond double precision and the capital E.
TEST_F(FigurePaste, EveryLineSetsItsValuesExactly) {
    const std::string deep_x = "-1.7499999999999999999999999999999999912345678901234567890123";
    EXPECT_TRUE(paste_figure_lines("type M\nloc " + deep_x + " 1e-40 2.5E-100\r\nthick 0.15\nmaxi 999999\n"
                                   "maxp 20\nminr 3\n\n"));
    EXPECT_EQ(exact_field_text(ExactField::x_center), deep_x);
    EXPECT_EQ(exact_field_text(ExactField::y_center), "1e-40");
    EXPECT_EQ(exact_field_text(ExactField::height), "2.5E-100");
    EXPECT_EQ(fig.thickness, 0.15);
    EXPECT_EQ(fig.maxiter, 999999);
    EXPECT_EQ(fig.maxperiod, 20);
    EXPECT_EQ(fig.minrecur, 3);
}

// Each single line here is rejected and must leave maxiter, thickness and x_center unchanged. The
// list covers another type, wrong loc counts, values past their limits, malformed numbers, an
// unknown key, a 200000-character line and control bytes.
TEST_F(FigurePaste, BadLinesAreIgnoredAndTheGoodOnesCount) {
    const FigureState before = fig;
    for (const std::string& text :
         {std::string("type J"), std::string("loc 1 2"), std::string("loc 1 2 3 4"), std::string("loc a 0 1"), std::string("loc 1 2 1e400"),
          std::string("maxi 1000000"), std::string("maxi -5"), std::string("maxi 12x"), std::string("thick 0.1.2"),
          std::string("thick 0.1234567890123456789"), std::string("colour 3"), std::string(200000, '9'),
          std::string("\x01\x02\xff", 3)}) {
        EXPECT_FALSE(paste_figure_lines(text)) << text.substr(0, 30);
        EXPECT_EQ(fig.maxiter, before.maxiter) << text.substr(0, 30);
        EXPECT_EQ(fig.thickness, before.thickness) << text.substr(0, 30);
        EXPECT_EQ(fig.x_center, before.x_center) << text.substr(0, 30);
    }
    // When one bad line sits among good ones, the paste returns false, yet the good lines on both
    // sides of it still take effect.
    EXPECT_FALSE(paste_figure_lines("maxi 77\nnonsense\nminr 2"));
    EXPECT_EQ(fig.maxiter, 77);
    EXPECT_EQ(fig.minrecur, 2);
}

}  // namespace
