#include "engine/figure/exact_figure.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/figure/figure_state.h"

ExactFigure fig_exact;

namespace {

// Enough bits to read a field's decimal text without caring about rounding
// twice: the nearest double is then the one strtod gives.
constexpr long text_bits = 4200;

std::string& text_of(ExactField field) { return fig_exact.text[static_cast<int>(field)]; }

// Lossless decimal of a double.
std::string double_text(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

bool text_stands(ExactField field) {
    const std::string& text = text_of(field);
    if (text.empty()) return false;
    BigReal value(text_bits);
    return value.set(text) && nearest_field_double(value) == field_double(field);
}

}  // namespace

double& field_double(ExactField field) {
    switch (field) {
    case ExactField::x_center: return fig.x_center;
    case ExactField::y_center: return fig.y_center;
    case ExactField::height: return fig.height;
    case ExactField::c_real: return fig.c_real;
    default: return fig.c_imag;
    }
}

double nearest_field_double(const BigReal& value) {
    const double v = value.to_double();
    if (v != 0.0 || mpfr_zero_p(value.get())) return v;
    const double tiny = std::numeric_limits<double>::denorm_min();
    return mpfr_sgn(value.get()) < 0 ? -tiny : tiny;
}

namespace {

// The deepest window: an MSet's reference orbit then takes some 3400 bits,
// a JSet's twice as many. A height below the deepest is taken as the
// deepest.
const char* deepest_height() { return "1e-1000"; }

bool below_deepest_height(ExactField field, const BigReal& value) {
    if (field != ExactField::height) return false;
    BigReal deepest(64);
    deepest.set(std::string(deepest_height()));
    return mpfr_cmpabs(value.get(), deepest.get()) < 0 && !mpfr_zero_p(value.get());
}

}  // namespace

bool set_exact_field(ExactField field, const std::string& decimal) {
    BigReal value(text_bits);
    if (!value.set(decimal)) return false;
    if (below_deepest_height(field, value)) return set_exact_field(field, deepest_height());
    const double v = nearest_field_double(value);
    if (!std::isfinite(v) || std::fabs(v) > 1e300) return false;
    field_double(field) = v;
    text_of(field) = decimal;
    return true;
}

void set_exact_field(ExactField field, const BigReal& value) {
    if (below_deepest_height(field, value)) {
        set_exact_field(field, deepest_height());
        return;
    }
    field_double(field) = nearest_field_double(value);
    // bits * log10(2) digits and two more give the value back.
    text_of(field) = value.to_decimal(static_cast<int>(static_cast<double>(value.bits()) * 0.30103) + 2);
}

std::string exact_field_text(ExactField field) {
    return text_stands(field) ? text_of(field) : double_text(field_double(field));
}

void exact_field_value(ExactField field, BigReal& value) {
    if (!text_stands(field) || !value.set(text_of(field))) value.set(field_double(field));
}

bool figure_has_exact_texts() {
    for (int i = 0; i < exact_field_count; ++i) {
        const auto field = static_cast<ExactField>(i);
        if (!text_stands(field)) continue;
        BigReal value(text_bits), as_double(text_bits);
        value.set(text_of(field));
        as_double.set(field_double(field));
        if (!mpfr_equal_p(value.get(), as_double.get())) return true;
    }
    return false;
}

void clear_exact_texts() {
    for (std::string& text : fig_exact.text) text.clear();
}
