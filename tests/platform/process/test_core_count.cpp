// The thread count: TAVIX_THREADS values, and the cores of the affinity mask.
#include <gtest/gtest.h>
#include <sched.h>

#include "platform/process/core_count.h"

namespace {

// Each case starts count at 0, so every refused setting is also checked to leave count at 0, and
// every accepted one to store the number.
TEST(ThreadSetting, TakesWholeNumbersFrom1To64WithBlanksAround) {
    struct Case {
        const char* setting;
        bool valid;
        int count;
    };
    // Spaces and tabs around the number and a leading '+' are accepted; a blank inside, letters
    // after the digits, 0, negatives, 65 and a number far beyond int are refused.
    const Case cases[] = {{"1", true, 1},      {"2", true, 2},       {"64", true, 64},
                          {"0", false, 0},     {"-3", false, 0},     {"65", false, 0},
                          {"", false, 0},      {"two", false, 0},    {"4x", false, 0},
                          {" 4", true, 4},     {"4 ", true, 4},      {" 4\t ", true, 4},
                          {"+2", true, 2},     {"4 4", false, 0},    {"  ", false, 0},
                          {"99999999999999999999", false, 0}};
    for (const Case& c : cases) {
        int count = 0;
        EXPECT_EQ(cores::parse_thread_count(c.setting, count), c.valid) << '\'' << c.setting << '\'';
        EXPECT_EQ(count, c.count) << '\'' << c.setting << '\'';
    }
}

// A process allowed one core computes on one thread.
TEST(AvailableCores, FollowTheAffinityMask) {
    // The mask is saved both to bound available() by its CPU_COUNT and to be put back at the end.
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_GE(cores::available(), 1);
    EXPECT_LE(cores::available(), CPU_COUNT(&before));

    cpu_set_t one;
    CPU_ZERO(&one);
    // The lowest CPU that is already allowed is taken, so the one-CPU mask is one the process may
    // run on and sched_setaffinity can accept it.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(cores::available(), 1);
    // Puts the saved mask back, so later tests in the process see all the cores again.
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}

}  // namespace
