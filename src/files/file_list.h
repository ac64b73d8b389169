// The files of the current directory whose names match a pattern.
#pragma once

#include <cstddef>

constexpr int max_listed_files = 100;     // every caller lists at most this many
constexpr size_t file_name_bytes = 13;    // an 8.3 name and its terminating zero
using FileName = char[file_name_bytes];

// Fills names[0..] with the directory entries matching `pattern` ("*.BMP"),
// without regard to case, hidden files and subdirectories included, in the
// order the directory gives them. Names longer than an 8.3 name are left
// out. Returns how many were stored (at most `capacity`). The caller owns
// the storage.
int list_files(FileName names[], int capacity, const char* pattern);
