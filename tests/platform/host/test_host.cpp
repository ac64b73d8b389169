// The process around the system: the environment settings of the real
// program, and the stack left for deep recursion.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/host.h"
#include "platform/test_names.h"
#include "support/run_tavix.h"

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

}  // namespace
