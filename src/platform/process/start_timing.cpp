/*
 * Takes a monotonic timestamp at static initialisation and prints it once with the first
 * evaluation's, when TAVIX_START_TIMING is set.
 */
#include "platform/process/start_timing.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace start_timing {
namespace {

long long now_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

const bool timing = std::getenv("TAVIX_START_TIMING") != nullptr;
// Initialised after `timing`, which precedes it in this file, so the flag is already read.
const long long program_start_ns = timing ? now_ns() : 0;
bool reported = false;

}  // namespace

void first_evaluation() {
    if (!timing || reported) return;
    reported = true;
    std::fprintf(stderr, "tavix start timing: program %lld first evaluation %lld\n", program_start_ns,
                 now_ns());
}

}  // namespace start_timing
