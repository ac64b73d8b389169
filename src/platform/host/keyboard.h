// The keyboard: one key read without echo, and a test whether one waits.
// An extended key (function, cursor and page keys) reads as 0 and then, at
// the next read, as its scan code. The mouse comes the same way: screens
// that follow the pointer read it with read_input; at every other read a
// click presses the keys of the current click targets (pointer.h) and the
// rest of the mouse is dropped.
#pragma once

#include "platform/dos/pointer.h"

namespace keyboard {

// A key code, or a pointer event.
struct Input {
    int code = 0;
    bool shift = false;  // a key pressed with Shift (Shift+Backspace, Shift+Insert)
    bool is_pointer = false;
    pointer::Event pointer;
};

int read_raw();       // blocks until a key is there
bool last_key_shifted();  // the last key read was pressed with Shift
bool key_waiting();   // never blocks
Input read_input();   // blocks until a key or a pointer event is there
// As read_input, and the left button's release is a pointer event too.
Input read_input_or_release();

}  // namespace keyboard
