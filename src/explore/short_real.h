// The short real form: N significant digits, fixed or with a 3-digit exponent.
#pragma once

#include <string>

std::string short_real(double x, int significant_digits);

// The exponent form alone: "1.5E-004".
std::string exponent_real(double x, int significant_digits);
