#include "explore/window_values.h"

#include <algorithm>
#include <cmath>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "explore/short_real.h"

namespace {

constexpr int widest = 42;  // columns 26 to 75 of a review row hold more
constexpr int double_digits = 17;
constexpr double exponent_below = 0.001;

// Digits of `value` that tell apart points one pixel of the window apart,
// and two more.
int digits_needed(double value) {
    const int rows = fig.maxy > 0 ? fig.maxy : 479;
    const double spacing = std::fabs(fig.height) / rows;
    if (value == 0.0 || spacing == 0.0) return 1;
    int value_exp = 0, spacing_exp = 0;
    std::frexp(value, &value_exp);
    std::frexp(spacing, &spacing_exp);
    return digits_for(value_exp, spacing_exp, 2);
}

}  // namespace

std::string centre_text(ExactField centre, int digits) {
    if (window_is_deep()) return exact_display_text(centre, digits, widest);
    const double value = field_double(centre);
    return short_real(value, std::min(double_digits, std::max(digits, digits_needed(value))));
}

std::string height_text(int digits) {
    if (window_is_deep()) return exact_display_text(ExactField::height, digits, widest);
    return std::fabs(fig.height) < exponent_below ? exponent_real(fig.height, digits)
                                                  : short_real(fig.height, digits);
}
