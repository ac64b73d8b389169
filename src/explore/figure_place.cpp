// Texts of the figure's place.
#include "explore/figure_place.h"

#include <cstdio>
#include <cstdlib>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"

namespace {

// The longest coordinate text that figure_place_text shows.
constexpr int longest_coordinate = 40;

// At most longest_coordinate characters: the digits cut before the exponent.
std::string shortened(std::string text) {
    // Example: a 50-character text ending in "e-30" keeps its first 40 - 4 - 3 = 33 characters,
    // then "..." and "e-30", 40 in all.
    if (text.size() <= longest_coordinate) return text;
    const size_t exponent = text.find('e');
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    return text.substr(0, longest_coordinate - tail.size() - 3) + "..." + tail;
}

// The shortest decimal that reads back as `value`, as a field holds it.
std::string shortest_text(double value) {
    char text[32];
    // Tries 1 to 17 significant digits and stops at the first that reads back equal. For example,
    // 0.1 stops at "0.1", and 17 digits always read back for a finite double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

std::string figure_place_text(int newton_period) {
    std::string text = "x = " + shortened(exact_display_text(ExactField::x_center, 3, 400)) +
                       ", y = " + shortened(exact_display_text(ExactField::y_center, 3, 400));
    // The height is read at exact_window_bits precision and shown with 4 digits.
    BigReal height(exact_window_bits);
    exact_field_value(ExactField::height, height);
    text += ", height " + height.to_decimal(4) + ", maxiter " + std::to_string(fig.maxiter);
    if (newton_period > 0) text += ", period " + std::to_string(newton_period);
    return text;
}

std::string figure_command_lines() {
    std::string text = std::string("type ") + fig.type + "\n";
    text += "loc " + exact_field_text(ExactField::x_center) + " " + exact_field_text(ExactField::y_center) +
            " " + exact_field_text(ExactField::height) + "\n";
    // point is written only for a JSet and maxp only for other types, matching what
    // paste_figure_lines reads back.
    if (fig.type == 'J')
        text += "point " + exact_field_text(ExactField::c_real) + " " + exact_field_text(ExactField::c_imag) +
                "\n";
    text += "thick " + shortest_text(fig.thickness) + "\n";
    text += "maxi " + std::to_string(fig.maxiter) + "\n";
    if (fig.type != 'J') text += "maxp " + std::to_string(fig.maxperiod) + "\n";
    text += "minr " + std::to_string(fig.minrecur) + "\n";
    return text;
}

void pixel_point_texts(int px, int py, std::string& x, std::string& y) {
    // Must run before deep is read, so that deep.bits, deep.dx and deep.dy describe the current
    // figure.
    set_up_deep_geometry();
    BigReal bx(deep.bits), by(deep.bits);
    deep_pixel_point(px, py, bx, by);
    // The binary exponent of the pixel step dx. Each coordinate's digit count comes from its own
    // exponent against this one; a zero coordinate uses the spacing itself in place of its
    // exponent.
    const long spacing = static_cast<long>(mpfr_get_exp(deep.dx.get()));
    const auto digits = [spacing](const BigReal& v) {
        return digits_for(mpfr_zero_p(v.get()) ? spacing : static_cast<long>(mpfr_get_exp(v.get())), spacing, 4);
    };
    x = bx.to_decimal(digits(bx));
    y = by.to_decimal(digits(by));
}

std::string pixel_length_text(double pixels) {
    set_up_deep_geometry();
    BigReal length(deep.bits);
    // Multiplies the vertical pixel step dy by pixels, rounded to nearest, and shows 6 digits.
    mpfr_mul_d(length.get(), deep.dy.get(), pixels, MPFR_RNDN);
    return length.to_decimal(6);
}
