// File names as the text screen shows them (code page 437 cells) and as a
// text line carries them (control characters as '?').
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/file_names.h"

namespace {

TEST(FileNames, ShownInCodePage437Cells) {
    struct Case {
        const char* name;
        std::string cells;
    } cases[] = {
        {"FIG1.BMP", "FIG1.BMP"},
        {"\xC3\xA9.BMP", "\x82.BMP"},                      // é
        {"\xC3\x9F\xC3\xBC\xC3\x87", "\xE1\x81\x80"},      // ß ü Ç
        {"\xC2\xA0\xE2\x96\x91\xE2\x82\xA7", "\xFF\xB0\x9E"},  // no-break space, light shade, peseta
        {"\xE2\x82\xAC", "?"},                             // €: not in the code page
        {"\xE2\x98\xBA", "?"},                             // ☺: code 1 would be a control character
        {"a\nb\ac\x7F", "a?b?c?"},                         // control characters
        {"\xFF\xC3", "??"},                                // bytes that start no character
        {"\xC0\xAF", "??"},                                // an overlong '/'
        {"\xED\xA0\x80", "???"},                           // a surrogate
        {"\xF0\x9F\x98\x80", "?"},                         // one character beyond the code page
    };
    for (const Case& c : cases) EXPECT_EQ(file_names::shown(c.name), c.cells) << c.name;
}

TEST(FileNames, ControlCharactersOnOneLine) {
    EXPECT_FALSE(file_names::has_control_character("\xC3\xA9 A.PAL"));
    EXPECT_TRUE(file_names::has_control_character("X\nmaxi 9999"));
    EXPECT_TRUE(file_names::has_control_character("A\x7F"));
    EXPECT_EQ(file_names::on_one_line("\npal 3.BMP"), "?pal 3.BMP");
    EXPECT_EQ(file_names::on_one_line("\xC3\xA9\r\t.BMP"), "\xC3\xA9??.BMP");
}

}  // namespace
