// For bench_startup: with TAVIX_START_TIMING in the environment, the
// program writes on standard error when its own code began (its static
// initialisation, once the libraries are loaded, just before main) and when
// it evaluated its first point, both in nanoseconds of CLOCK_MONOTONIC, the
// clock the benchmark reads around the launch. Without the variable it does
// nothing.
#pragma once

namespace start_timing {

// The first evaluation of the process is about to run; later calls do nothing.
void first_evaluation();

}  // namespace start_timing
