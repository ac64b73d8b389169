// bmpscrn.cfg on disk: which files are valid, and what saving writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/config_file.h"
#include "support/run_tavix.h"

namespace {

// Runs each case in a scratch directory as the current directory.
class ConfigFile : public ::testing::Test {
protected:
    // The config functions use the bare file name, so each test runs in its own scratch directory;
    // TearDown returns to the previous directory.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }
    ScratchDir dir_;
    std::filesystem::path previous_;
};

// A record is ten bytes: the first four-byte half of the signature, the mode's low byte and then
// its high byte, and the second half.
std::string record(const std::string& mode_bytes) { return "TAVF" + mode_bytes + "0.97"; }

struct ReadCase {
    const char* what;
    std::string bytes;
    int mode;
};

TEST_F(ConfigFile, ReadsOnlyWellFormedRecords) {
    const ReadCase cases[] = {
        {"mode 18", record(std::string("\x12\x00", 2)), 18},
        {"mode 0x105", record("\x05\x01"), 0x105},
        {"number outside the table", record(std::string("\x00\x01", 2)), 0x100},
        {"longer file, valid start", record("\x03\x01") + "extra", 0x103},
        {"empty", "", -1},
        {"nine bytes", record("\x03\x01").substr(0, 9), -1},
        {"first half wrong", "TAVG\x03\x01" "0.97", -1},
        {"second half wrong", "TAVF\x03\x01" "0.98", -1},
        {"whole signature first", std::string("TAVF0.97\x03\x01"), -1},
    };
    for (const ReadCase& c : cases) {
        dir_.write(config_file_name, c.bytes);
        EXPECT_EQ(read_config_mode(), c.mode) << c.what;
    }
}

TEST_F(ConfigFile, MissingFileIsInvalid) { EXPECT_EQ(read_config_mode(), -1); }

TEST_F(ConfigFile, DirectoryInItsPlaceIsInvalid) {
    std::filesystem::create_directory(dir_.file(config_file_name));
    EXPECT_EQ(read_config_mode(), -1);
}

TEST_F(ConfigFile, SavingWritesTenBytesLowByteFirst) {
    ASSERT_EQ(write_config_mode(0x103), 0);
    EXPECT_EQ(dir_.read(config_file_name), record("\x03\x01"));
    EXPECT_EQ(read_config_mode(), 0x103);
}

TEST_F(ConfigFile, SavingReplacesAnyEarlierFileWhole) {
    dir_.write(config_file_name, std::string(100, 'x'));
    ASSERT_EQ(write_config_mode(18), 0);
    EXPECT_EQ(dir_.read(config_file_name), record(std::string("\x12\x00", 2)));
    // Exactly one entry left in the directory shows that saving leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

TEST_F(ConfigFile, FailedSaveReportsAndLeavesNothingBehind) {
    std::filesystem::create_directory(dir_.file(config_file_name));
    // A directory in the file's place makes saving return -1 and leaves the directory as it was.
    EXPECT_EQ(write_config_mode(18), -1);
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file(config_file_name)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ConfigFile, SavingOverAStaleTemporaryFileWorks) {
    // A dangling symbolic link under the temporary name must not stop the save.
    std::filesystem::create_symlink("/nonexistent/elsewhere", dir_.file("bmpscrn.$$$"));
    ASSERT_EQ(write_config_mode(0x102), 0);
    EXPECT_EQ(read_config_mode(), 0x102);
}

}  // namespace
