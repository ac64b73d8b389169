// Where the help and document files are found: the current directory first
// (a user's own copy wins), then the data folder installed beside the
// program, then the build tree's data folder when the program runs from it.
#pragma once

#include <cstdio>

namespace data_path {

// Opens `name` from the first place where it opens as a file; a place where
// it is missing, unreadable or not a regular file is passed over. Null when
// no place has it.
std::FILE* open_data_file(const char* name, const char* mode);

}  // namespace data_path
