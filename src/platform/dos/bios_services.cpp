// The BIOS equipment word.
#include "platform/dos/bios.h"

namespace bios {

namespace {

constexpr uint16_t fpu_present = 1 << 1;  // a floating-point unit is always there

}  // namespace

uint16_t equipment_word() { return fpu_present; }

}  // namespace bios
