// The short real form of the review lists and the timing message.
#include <gtest/gtest.h>

#include <string>

#include "explore/short_real.h"

namespace {

struct Case {
    double value;
    int digits;
    const char* text;
};

class ShortReal : public ::testing::TestWithParam<Case> {};

TEST_P(ShortReal, Formats) {
    const Case& c = GetParam();
    EXPECT_EQ(short_real(c.value, c.digits), c.text) << c.value << " with " << c.digits;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortReal,
    ::testing::Values(
        Case{0.0, 6, "0"}, Case{-0.0, 12, "0"},
        Case{12.34, 6, "12.34"}, Case{0.05, 6, "0.05"}, Case{-0.75, 12, "-0.75"},
        Case{2.75, 12, "2.75"}, Case{3.0, 7, "3"}, Case{0.15, 7, "0.15"},
        Case{100.0, 6, "100"}, Case{123.456789, 6, "123.457"},
        Case{999999.0, 6, "999999"},
        // Past 10^N or at 10^-5 and below: mantissa, E, sign, three digits.
        Case{1234567.0, 6, "1.23457E+006"}, Case{1000000.0, 6, "1E+006"},
        Case{1e20, 6, "1E+020"}, Case{1e-5, 6, "1E-005"}, Case{-2.5e-7, 6, "-2.5E-007"},
        Case{1.5e-5, 6, "0.000015"}, Case{-1.5e-5, 7, "-0.000015"},
        // N significant digits, rounded, also far below 1.
        Case{0.0057381325352112, 12, "0.00573813253521"},
        Case{-0.123456789012345, 7, "-0.1234568"},
        Case{0.68253968253968, 12, "0.68253968254"}),
    // The expected text as a name: "-2.5E-007" with 6 digits is m2_5Em007_N6.
    [](const ::testing::TestParamInfo<Case>& param_info) {
        std::string name;
        for (const char* p = param_info.param.text; *p; ++p)
            name += *p == '.' ? std::string("_") : *p == '-' ? std::string("m") : *p == '+' ? std::string("p")
                                                                                             : std::string(1, *p);
        return name + "_N" + std::to_string(param_info.param.digits);
    });

}  // namespace
