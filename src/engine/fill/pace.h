// The pace of computations on the screen: full speed, or so many point
// evaluations a second that a person can watch the disk fill at work
// (watch.h). The pace stays from one computation to the next.
#pragma once

namespace pace {

// The steps of the keys, fastest first after full speed (0).
constexpr int steps[] = {0, 100000, 25000, 6000, 1500, 400, 100, 25, 6};
constexpr int max_rate = 1000000;

// Lets the keys set the pace (the interactive program with a screen; never
// batch runs or tavix-render), from `setting` (TAVIX_PACE, evaluations a
// second) or full speed when it is null. A setting that is not a whole
// number from 1 to max_rate is reported in one line on standard error and
// leaves full speed.
void allow(const char* setting);
bool allowed();

// Evaluations a second; 0 at full speed.
int rate();

// A key pressed during a computation: '-' one step slower, '+' one step
// faster, '0' full speed; at either end of the steps the pace stays. True
// when the key is one of these and the pace is allowed.
bool take_key(int key);

}  // namespace pace
