/*
 * Holds the pace as one process-wide value that the keys step through `steps`, ordered by
 * faster_than so that 0 counts as fastest. take_key does nothing until allow has run.
 */
#include "engine/fill/pace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace pace {
namespace {

bool keys_allowed = false;
int current = 0;

constexpr int step_count = static_cast<int>(sizeof steps / sizeof steps[0]);

// Full speed counts as the fastest pace of all.
bool faster_than(int a, int b) { return a == 0 ? b != 0 : b != 0 && a > b; }

// The first listed step slower than `from`: from 0 it gives 100000, from 3000 (between steps)
// 1500, and from 6 the pace stays 6.
int slower(int from) {
    for (const int step : steps)
        if (faster_than(from, step)) return step;
    return from;
}

// Scanned from the slowest end, so the result is the nearest faster step: from 400 it gives 1500,
// from 100000 it gives 0.
int faster(int from) {
    for (int i = step_count - 1; i >= 0; --i)
        if (faster_than(steps[i], from)) return steps[i];
    return from;
}

}  // namespace

void allow(const char* setting) {
    keys_allowed = true;
    current = 0;
    if (!setting) return;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(setting, &end, 10);
    // Digits must be read, nothing may follow them, and errno catches an overflow of long.
    if (end != setting && *end == '\0' && errno == 0 && value >= 1 && value <= max_rate) {
        current = static_cast<int>(value);
        return;
    }
    std::fprintf(stderr,
                 "tavix: TAVIX_PACE must be a number of evaluations a second from 1 to %d, not '%s': "
                 "computing at full speed\n",
                 max_rate, setting);
}

bool allowed() { return keys_allowed; }

int rate() { return current; }

bool take_key(int key) {
    if (!keys_allowed) return false;
    switch (key) {
        case '-': current = slower(current); return true;
        case '+': current = faster(current); return true;
        case '0': current = 0; return true;
        default: return false;
    }
}

}  // namespace pace
