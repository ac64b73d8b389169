// The start timing that bench_startup reads: with TAVIX_START_TIMING a batch
// run reports on standard error when its own code began and when it
// evaluated its first point, and does everything else as ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/run_tavix.h"

namespace {

TEST(StartTiming, ReportsTheProgramStartAndTheFirstEvaluation) {
    ScratchDir dir;
    dir.write("FIG.CMD", "type M\nloc 100 0 0.001\nname FIG\n");
    const RunResult run = run_tavix(dir, "", {"&FIG.CMD"}, {"TAVIX_START_TIMING=1"});
    EXPECT_EQ(run.status, 0);
    long long program_ns = 0, first_evaluation_ns = 0;
    ASSERT_EQ(std::sscanf(run.err.c_str(), "tavix start timing: program %lld first evaluation %lld\n",
                          &program_ns, &first_evaluation_ns),
              2)
        << run.err;
    EXPECT_GT(program_ns, 0);
    EXPECT_GE(first_evaluation_ns, program_ns);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(dir.exists("FIG.BMP"));
}

}  // namespace
