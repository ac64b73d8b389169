// Keys from the terminal (TAVIX_VIDEO=none), here from a pipe: escape
// sequences become extended keys, Enter and Backspace their DOS codes, and
// the end of the input reads as Esc for ever, so nothing can hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/host/terminal_keys.h"

namespace {

// Standard input replaced by a pipe holding `bytes`, closed after them.
class PipedInput {
public:
    explicit PipedInput(const std::string& bytes) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        EXPECT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(ends[1]);
        saved_ = dup(STDIN_FILENO);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
    }
    ~PipedInput() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

TEST(TerminalKeys, DecodesThePipeAndEndsInEsc) {
    PipedInput input("a\n\x1b[A\x1bOP\x1b[5~\x1b[21~\x7f\x1b[99~z\x1b");
    const std::vector<int> expected{'a', 13, 0, 0x48, 0, 0x3B, 0, 0x49, 0, 0x44, 8, 'z', 27, 27, 27};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(terminal::key_waiting()) << i;
        EXPECT_EQ(terminal::read_key(), expected[i]) << i;
    }
}

}  // namespace
