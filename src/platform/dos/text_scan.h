// Reading numbers and words from text lines the way scanf's "%d", "%s" and
// a decimal atof read them, without their undefined corners (overflow).
#pragma once

namespace text_scan {

// "%d": blanks, an optional sign, digits. Moves `text` past the number and
// returns true; false (text and value untouched) when no digit is there.
// Values beyond the int range saturate.
bool scan_int(const char*& text, int& value);

// A decimal number from the start of `word`: the longest prefix of the form
// [+-]digits[.digits][e[+-]digits]; 0 when there is none.
double decimal_prefix(const char* word);

// The next blank-separated word ("%s") into `word` (room for `capacity`
// bytes, cut to fit). Moves `text` past it; false when only blanks are left.
bool scan_word(const char*& text, char* word, int capacity);

}  // namespace text_scan
