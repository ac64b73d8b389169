// Numbers of many digits on a text screen: fixed or exponent form, the
// digits asked for, trailing zeros dropped, shortened to the columns.
#include <gtest/gtest.h>

#include <string>

#include "engine/numbers/screen_decimal.h"

namespace {

struct Case {
    const char* value;
    int digits;
    size_t columns;
    const char* shown;
};

TEST(ScreenDecimal, ShowsTheDigitsAskedForInTheColumnsThereAre) {
    const std::string one_tiny_step = "1." + std::string(40, '0') + "3";
    const Case cases[] = {
        {"0", 10, 18, "0"},
        {"-0.75", 10, 18, "-0.75"},                                  // zeros dropped
        {"-0.7500000000000000000012", 25, 60, "-0.7500000000000000000012"},
        {"-0.7512345678901234567891", 25, 20, "-0.75123456789012346"},  // shortened
        {one_tiny_step.c_str(), 44, 60, one_tiny_step.c_str()},
        {"0.0015", 10, 18, "0.0015"},                                // fixed down to 0.001
        {"0.00015", 10, 18, "1.5e-04"},                              // below: exponent form
        {"1e-1000", 10, 18, "1e-1000"},
        {"1.3333333333333333e-1000", 10, 18, "1.333333333e-1000"},
        {"1.3333333333333333e-1000", 10, 12, "1.3333e-1000"},
        {"123456.7", 3, 18, "123457"},                               // no places
        {"1e20", 10, 18, "1e+20"},
        {"-9.99999", 3, 18, "-10"},                                  // rounded up a place
    };
    for (const Case& c : cases) {
        BigReal value(4200);
        ASSERT_TRUE(value.set(c.value)) << c.value;
        const std::string shown = screen_decimal(value, c.digits, c.columns);
        EXPECT_EQ(shown, c.shown) << c.value << " in " << c.digits << " digits, " << c.columns << " columns";
        EXPECT_LE(shown.size(), c.columns) << c.value;
    }
}

}  // namespace
