#include "platform/dos/file_names.h"

#include "platform/dos/cp437.h"

namespace file_names {
namespace {

constexpr long not_utf8 = -1;

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The character of the UTF-8 sequence at `p` and its length in `bytes`; a
// malformed, overlong or surrogate sequence gives not_utf8 for one byte.
long decode(const unsigned char* p, int& bytes) {
    bytes = 1;
    const unsigned char lead = p[0];
    if (lead < 0x80) return lead;
    int length = 0;
    long value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, value = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07;
    else return not_utf8;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return not_utf8;  // also stops at the terminating zero
        value = value << 6 | (p[i] & 0x3F);
    }
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return not_utf8;
    bytes = length;
    return value;
}

// The code page's code for a character; codes 0 to 31 are left out, since
// a console would take them as control characters.
char cell_for(long character) {
    if (character >= 0x20 && character < 0x7F) return static_cast<char>(character);
    for (int code = 0x7F; code < 0x100; ++code)
        if (cp437::unicode[code] == character) return static_cast<char>(code);
    return '?';
}

}  // namespace

std::string shown(const char* name) {
    std::string cells;
    const auto* p = reinterpret_cast<const unsigned char*>(name);
    while (*p) {
        int bytes = 1;
        const long character = decode(p, bytes);
        cells += character == not_utf8 ? '?' : cell_for(character);
        p += bytes;
    }
    return cells;
}

bool has_control_character(const char* name) {
    for (const char* c = name; *c; ++c)
        if (is_control(static_cast<unsigned char>(*c))) return true;
    return false;
}

std::string on_one_line(const char* name) {
    std::string line(name);
    for (char& c : line)
        if (is_control(static_cast<unsigned char>(c))) c = '?';
    return line;
}

}  // namespace file_names
