// Wall-clock time of a piece of work, for the benchmarks that compare two
// ways of doing the same thing in one run.
#pragma once

#include <chrono>

template <class F>
double ms_of(F&& work) {
    using clock_type = std::chrono::steady_clock;
    const auto start = clock_type::now();
    work();
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}
