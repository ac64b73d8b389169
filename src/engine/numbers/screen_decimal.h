// A number of many digits as a text screen shows it: with the significant
// digits asked for, in fixed form while that shows them (0.001 to 1e15),
// in exponent form where fixed digits would be zeros only; trailing zeros of
// the fraction dropped, as %g drops them; shortened, by fewer digits, to
// the columns there are.
#pragma once

#include <cstddef>
#include <string>

#include "engine/numbers/big_real.h"

// `value` in at most `columns` characters (digits at least 1), with `digits`
// significant digits where they fit.
std::string screen_decimal(const BigReal& value, int digits, size_t columns);
