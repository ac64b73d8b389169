// The current directory as DOS showed it: wildcards without regard to case,
// hidden files and subdirectories included, the capacity respected; and
// which names from outside are plain file names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/dosfs.h"
#include "support/run_tavix.h"

namespace {

// A scratch directory as the current directory, with a few entries.
class Directory : public ::testing::Test {
protected:
    // Saves the current directory and switches into the scratch one, where nine files and the
    // OLD.BMP directory make ten entries. TearDown switches back so later tests run where they
    // started.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        for (const char* name : {"FIG1.BMP", "fig2.bmp", "Mixed.Bmp", ".hidden.bmp", "FIG1.BMPX",
                                 "A.BM", "PAL1.PAL", "README", "x.y.bmp"})
            dir_.write(name, "x");
        std::filesystem::create_directory("OLD.BMP");
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Results go into a set because find_files returns entries in directory order, not sorted.
    static std::set<std::string> found(const char* pattern, size_t capacity = 100) {
        const auto names = dosfs::find_files(pattern, capacity);
        return {names.begin(), names.end()};
    }

    ScratchDir dir_;
    std::filesystem::path previous_;
};

TEST_F(Directory, MatchesWildcardsWithoutRegardToCase) {
    const std::set<std::string> bmp{"FIG1.BMP", "fig2.bmp", "Mixed.Bmp", ".hidden.bmp", "OLD.BMP",
                                    "x.y.bmp"};
    // "x.y.bmp" matches, so the extension is what follows the last dot. The directory OLD.BMP is
    // listed like a file.
    EXPECT_EQ(found("*.BMP"), bmp);
    EXPECT_EQ(found("*.bmp"), bmp);
    EXPECT_EQ(found("*.PAL"), std::set<std::string>{"PAL1.PAL"});
    EXPECT_EQ(found("FIG?.BMP"), (std::set<std::string>{"FIG1.BMP", "fig2.bmp"}));
    // ? stands for exactly one character. That is why "*.BM?" leaves out FIG1.BMPX, and why "?.BM"
    // takes only A.BM.
    EXPECT_EQ(found("?.BM"), std::set<std::string>{"A.BM"});
    EXPECT_EQ(found("*.BM?"), (std::set<std::string>{"FIG1.BMP", "fig2.bmp", "Mixed.Bmp",
                                                     ".hidden.bmp", "OLD.BMP", "x.y.bmp"}));
    EXPECT_EQ(found("README.*"), std::set<std::string>{"README"});  // DOS: no extension matches .*
    EXPECT_TRUE(found("*.CMD").empty());
}

TEST_F(Directory, StopsAtTheCapacity) {
    EXPECT_EQ(dosfs::find_files("*.BMP", 2).size(), 2u);
    // A capacity of 0 returns nothing, not even a first match.
    EXPECT_TRUE(dosfs::find_files("*.BMP", 0).empty());
}

TEST_F(Directory, ListsInDirectoryOrderWithoutDotEntries) {
    std::vector<std::string> in_order;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        in_order.push_back(entry.path().filename().string());
    // directory_iterator already skips "." and "..", so equality shows find_files keeps the same
    // order and drops the same two entries.
    EXPECT_EQ(dosfs::find_files("*", 100), in_order);  // also no "." and ".."
    // Ten: nine files plus the OLD.BMP directory.
    EXPECT_EQ(in_order.size(), 10u);
}

TEST_F(Directory, FileExistsWhenItCanBeRead) {
    EXPECT_TRUE(dosfs::file_exists("FIG1.BMP"));
    EXPECT_FALSE(dosfs::file_exists("fig1.BMP.missing"));
    if (geteuid() != 0) {  // root reads everything
        // Mode 0 makes the file exist but unreadable, and file_exists reports false for it.
        chmod("README", 0);
        EXPECT_FALSE(dosfs::file_exists("README"));
    }
}

TEST_F(Directory, OpensFilesButNotDirectories) {
    std::FILE* file = dosfs::open_file("FIG1.BMP", "rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A directory whose name looks like a file still yields nullptr, like a missing file.
    EXPECT_EQ(dosfs::open_file("OLD.BMP", "rb"), nullptr);
    EXPECT_EQ(dosfs::open_file("MISSING.BMP", "rb"), nullptr);
}

TEST(PlainName, OnlyNamesInTheCurrentDirectory) {
    for (const char* name : {"FIG.BMP", "a", "...", ".hidden", "NAME WITH SPACE.CMD"})
        EXPECT_TRUE(dosfs::is_plain_name(name)) << name;
    // Names with a slash, a backslash or a colon are refused, as are empty, "." and "..". "..."
    // and ".hidden" above are accepted.
    for (const char* name : {"", ".", "..", "../x.BMP", "/etc/passwd", "dir/x", "C:X.BMP",
                             "..\\x", "a:"})
        EXPECT_FALSE(dosfs::is_plain_name(name)) << name;
    // A null pointer is refused rather than read.
    EXPECT_FALSE(dosfs::is_plain_name(nullptr));
}

}  // namespace
