// Choosing a file of the current directory: the names matching a pattern,
// listed on the text screen and picked by number.
#pragma once

#include <cstddef>

constexpr int max_listed_files = 100;     // every caller lists at most this many
constexpr size_t file_name_bytes = 13;    // an 8.3 name and its terminating zero
using FileName = char[file_name_bytes];

// What the list is for: it selects the title and the prompt.
constexpr int choose_for_viewing = 0;
constexpr int choose_for_printing = 1;
constexpr int choose_palette_file = 2;

// Fills names[0..] with the directory entries matching `pattern` ("*.BMP"),
// without regard to case, hidden files and subdirectories included, in the
// order the directory gives them. Names longer than an 8.3 name are left
// out. Returns how many were stored (at most `capacity`). The caller owns
// the storage.
int list_files(FileName names[], int capacity, const char* pattern);

// Shows the list of `count` (>= 1) names and asks for a number. Returns the
// 0-based index of the chosen name, or -1 for Esc or 0. After a number the
// screen is cleared; after Esc it is not.
int choose_file(const FileName names[], int count, int kind);
