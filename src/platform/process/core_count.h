// How many threads compute a figure: the cores this process may use (its
// CPU affinity and its cgroup's CPU quota), unless TAVIX_THREADS names a
// number from 1 to max_threads. A bad TAVIX_THREADS is reported once on
// standard error and the cores are used.
#pragma once

namespace cores {

constexpr int max_threads = 64;

// Cores available to this process, at least 1.
int available();

// The thread count for computations, decided at the first call.
int computing_threads();

// Whether TAVIX_THREADS named that count.
bool thread_count_named();

// A TAVIX_THREADS value as a thread count: false, `count` untouched, when it
// is not a whole number from 1 to max_threads (blanks around it allowed).
bool parse_thread_count(const char* setting, int& count);

}  // namespace cores
