// How every screen of the program reads a key and sounds the bell.
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "screen/screen.h"

// An extended key reads as 0 and then its scan code; the scan code is the
// key's code, in the same range as the characters.
int read_key() {
    const int key = keyboard::read_raw();
    return key == 0 ? keyboard::read_raw() : key;
}

void bell() { console::bell(); }
