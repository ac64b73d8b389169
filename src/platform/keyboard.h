// The keyboard: one key read without echo, and a test whether one waits.
// An extended key (function, cursor and page keys) reads as 0 and then, at
// the next read, as its scan code.
#pragma once

namespace keyboard {

int read_raw();       // blocks until a key is there
bool key_waiting();   // never blocks

}  // namespace keyboard
