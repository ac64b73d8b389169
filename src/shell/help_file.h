// Reading the help file TAVIX.HLP: the signature, the page count, the page
// table and the zero-terminated page texts.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr const char* help_file_name = "TAVIX.HLP";
constexpr int help_page_chars = 1999;  // characters of a page before its zero

// Reads the first 12 bytes: the figure files' signature and the page count.
// False when the signature differs or the file is shorter than that.
bool read_help_header(FILE* file, int32_t& pages);

// Reads the text of page `page` (from 0) into `text`, which has room for
// help_page_chars characters and the zero: up to the page's zero, the end of
// the file or help_page_chars characters, whichever comes first. A page
// whose table entry or offset lies outside the file reads as empty.
void read_help_page(FILE* file, int32_t page, char text[help_page_chars + 1]);

// A page that begins with '.' has a title: the rest of its first line.
// Splits `text` in place: `title` is null for a page without one; `body` is
// what follows the title's line feed (empty when the title has none).
void split_help_page(char* text, const char*& title, const char*& body);
