// The files of the current directory whose names match a pattern.
#pragma once

#include <cstddef>

constexpr int max_listed_files = 100;  // every caller lists at most this many
constexpr size_t max_shown_characters = 12;  // an 8.3 name as the screen shows it
// A name of 12 characters, as bytes: a UTF-8 character takes up to 4.
constexpr size_t file_name_bytes = 4 * max_shown_characters + 1;
using FileName = char[file_name_bytes];

// Fills names[0..] with the directory entries matching `pattern` ("*.BMP"),
// without regard to case, hidden files and subdirectories included, in the
// order the directory gives them. Names that show more characters than an
// 8.3 name are left out. Returns how many were stored (at most `capacity`).
// The caller owns the storage.
int list_files(FileName names[], int capacity, const char* pattern);
