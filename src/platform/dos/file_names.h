// File names as the screens show them and as text lines carry them. The file
// system gives a name as bytes, mostly UTF-8; a text screen has the 256
// characters of code page 437 and a text line ends at a line feed.
#pragma once

#include <string>

namespace file_names {

// The name in code page 437, one character a cell: a character that the code
// page has (é, ü, ß, ...) as its code; any other character, a byte that
// starts no UTF-8 character, and a control character as '?'. Its length is
// the number of characters the name shows.
std::string shown(const char* name);

// Whether the name holds a control character (codes 0 to 31 and 127): no
// user types one, and a line feed would end a line of a command file.
bool has_control_character(const char* name);

// The name with each control character as '?', so that it stays one line.
std::string on_one_line(const char* name);

}  // namespace file_names
