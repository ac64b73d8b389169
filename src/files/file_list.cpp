// list_files: the directory entries matching a pattern, as 8.3 names.
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "files/file_list.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_names.h"

int list_files(FileName names[], int capacity, const char* pattern) {
    // Every match is looked at: a name too long for an 8.3 name does not
    // take a place in the list. Length is what the screen shows, not bytes.
    const std::vector<std::string> found =
        dosfs::find_files(pattern, std::numeric_limits<size_t>::max());
    int count = 0;
    for (const std::string& name : found) {
        if (count >= capacity) break;
        if (name.size() >= file_name_bytes ||
            file_names::shown(name.c_str()).size() > max_shown_characters)
            continue;
        std::memcpy(names[count], name.c_str(), name.size() + 1);
        ++count;
    }
    return count;
}
