/*
 * Reads ints, words and decimal numbers from C strings as scanf and atof would, clamping int
 * overflow and handing strtod only a checked prefix.
 */
#include "platform/dos/text_scan.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

namespace text_scan {

namespace {

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

const char* skip_digits(const char* p) {
    while (is_digit(*p)) ++p;
    return p;
}

}  // namespace

bool scan_int(const char*& text, int& value) {
    const char* p = text;
    while (is_blank(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!is_digit(*p)) return false;
    long long magnitude = 0;
    for (; is_digit(*p); ++p)
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > INT_MAX) magnitude = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    text = p;
    return true;
}

double decimal_prefix(const char* word) {
    const char* p = word;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    p = skip_digits(p);
    bool any = p > digits;
    if (*p == '.') {
        const char* fraction = p + 1;
        const char* end = skip_digits(fraction);
        if (any || end > fraction) {
            any = true;
            p = end;
        }
    }
    // A lone "." or sign gives 0, while "5." and ".5" both count.
    if (!any) return 0.0;
    // The exponent is kept only when a digit follows, so "2e" reads as 2.
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (is_digit(*q)) p = skip_digits(q);
    }
    // strtod sees only the checked prefix, so it never reads hex, inf or nan.
    return std::strtod(std::string(word, p).c_str(), nullptr);
}

bool scan_word(const char*& text, char* word, int capacity) {
    const char* p = text;
    while (is_blank(*p)) ++p;
    if (*p == '\0') return false;
    int n = 0;
    for (; *p != '\0' && !is_blank(*p); ++p)
        if (n < capacity - 1) word[n++] = *p;
    word[n] = '\0';
    text = p;
    return true;
}

}  // namespace text_scan
