// The clock and waits.
#pragma once

#include <cstdint>

namespace timer {

uint32_t ticks_cs();     // monotonic, in hundredths of a second
void wait_ms(int delay_ms);  // free in headless mode

}  // namespace timer
