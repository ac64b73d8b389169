// list_files: which directory entries are taken, and the capacity.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>

#include "files/file_list.h"
#include "files/in_scratch_dir.h"

namespace {

class ListFiles : public InScratchDir {
protected:
    std::set<std::string> listed(const char* pattern, int capacity = max_listed_files) {
        FileName names[max_listed_files];
        count_ = list_files(names, capacity, pattern);
        return std::set<std::string>(names, names + count_);
    }
    int count_ = 0;
};

TEST_F(ListFiles, MatchesWithoutRegardToCaseAndTakesDirectories) {
    for (const char* name : {"A.BMP", "low.bmp", "Mixed.Bmp", "TWELVE12.BMP", "NOTE.TXT", "BMP",
                             "A.BMPX", "thirteen1.bmp", ".hidden.bmp"})
        dir_.write(name, "x");
    ASSERT_EQ(mkdir("OLD.BMP", 0755), 0);
    // A name longer than an 8.3 name is left out; a hidden file is listed
    // like any other.
    EXPECT_EQ(listed("*.BMP"), (std::set<std::string>{"A.BMP", "low.bmp", "Mixed.Bmp",
                                                       "TWELVE12.BMP", "OLD.BMP", ".hidden.bmp"}));
    EXPECT_EQ(listed("*.PAL"), std::set<std::string>{});
}

TEST_F(ListFiles, StopsAtTheCapacity) {
    for (int i = 0; i < 105; ++i) dir_.write("F" + std::to_string(i) + ".BMP", "x");
    EXPECT_EQ(listed("*.BMP").size(), 100u);
    EXPECT_EQ(count_, 100);
    EXPECT_EQ(listed("*.BMP", 3).size(), 3u);
}

}  // namespace
