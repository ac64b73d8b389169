// A file written whole or not at all, and what an interrupt finds of it:
// while it is written its temporary file can be removed from a signal
// handler; once committed, nothing of it is touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos/pending_file.h"
#include "support/run_tavix.h"

namespace {

class PendingFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(dir_.path()); }
    void TearDown() override { std::filesystem::current_path(previous_); }

    ScratchDir dir_;
    std::filesystem::path previous_ = std::filesystem::current_path();
};

TEST_F(PendingFileTest, AnInterruptWhileWritingRemovesTheTemporaryFile) {
    PendingFile file("FIG.BMP");
    ASSERT_TRUE(file.write("abc", 3));
    ASSERT_TRUE(dir_.exists("FIG.BMP.~0"));
    remove_pending_file_now();
    EXPECT_FALSE(dir_.exists("FIG.BMP.~0"));
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(dir_.exists("FIG.BMP"));
}

TEST_F(PendingFileTest, AfterTheCommitAnInterruptRemovesNothing) {
    {
        PendingFile file("FIG.BMP");
        ASSERT_TRUE(file.write("abc", 3));
        ASSERT_TRUE(file.commit());
    }
    dir_.write("FIG.BMP.~0", "another run's");
    remove_pending_file_now();
    EXPECT_EQ(dir_.read("FIG.BMP"), "abc");
    EXPECT_EQ(dir_.read("FIG.BMP.~0"), "another run's");
}

}  // namespace
