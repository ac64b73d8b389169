// The process around the system: the environment settings of the real
// program, and the stack left for deep recursion.
#include <gtest/gtest.h>

#include <string>

#include "platform/host.h"
#include "support/run_tavix.h"
#include "test_names.h"

namespace {

struct SetupCase {
    const char* what;
    std::string keys;
    std::vector<std::string> env;
    int status;
    const char* message;
};

void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.what; }

class Setup : public ::testing::TestWithParam<SetupCase> {};

// A broken setting of the platform is refused before anything starts.
TEST_P(Setup, ProgramRefusesBrokenSettings) {
    const SetupCase& c = GetParam();
    ScratchDir dir;
    const RunResult result = run_tavix(dir, c.keys, {}, c.env);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Setup,
    ::testing::Values(SetupCase{"unknown key", "1<Bogus>", {}, 2, "<Bogus>"},
                      SetupCase{"unclosed key", "<Enter", {}, 2, "<lt>"},
                      SetupCase{"snapshot outside the dir", "<snap:../x>", {}, 2, "plain file name"},
                      SetupCase{"unknown video", "", {"TAVIX_VIDEO=vga"}, 2, "TAVIX_VIDEO"}),
    named_by([](const SetupCase& c) { return std::string(c.what); }));

// Headless, a script used up at the first key ends the run with a final
// snapshot. bmpscrn.cfg is missing, so that key is the mode selection.
TEST(HeadlessRun, EndsWithStatus3WhenTheScriptIsUsedUp) {
    ScratchDir dir;
    const RunResult result = run_tavix(dir, "");
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("key script exhausted"), std::string::npos);
    EXPECT_TRUE(dir.exists("final.png"));
    EXPECT_TRUE(dir.exists("bells"));
}

// Every level keeps a buffer of known size alive until its call below has
// returned: the buffer is read only after that call, in a statement of its
// own, so no optimiser can share one slot between levels or drop a frame.
constexpr size_t pad_bytes = 512;

__attribute__((noinline)) size_t left_at_depth(int depth) {
    volatile char pad[pad_bytes];
    pad[0] = static_cast<char>(depth);
    const size_t left = depth == 0 ? host::stack_bytes_left() : left_at_depth(depth - 1);
    return left + static_cast<size_t>(pad[0] - depth);
}

TEST(StackLeft, ShrinksAsTheStackGrows) {
    const size_t top = host::stack_bytes_left();
    EXPECT_GT(top, 64u * 1024);
    EXPECT_LT(top, size_t{1} << 32);
    const size_t deep = left_at_depth(100);
    EXPECT_LT(deep, top - 100 * pad_bytes);
    EXPECT_GT(deep, 0u);
}

}  // namespace
