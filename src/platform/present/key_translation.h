// The window's keys as the PC keyboard BIOS gave them to DOS programs.
#pragma once

namespace window {

constexpr int no_key = -1;          // a key the program never sees
constexpr int extended_key = 0x100; // extended_key + scan code: reads as 0, then the scan code

// The code of a key press: `keycode` and `modifiers` are SDL's key symbol
// and modifier state (SDL_Keycode, SDL_Keymod). A character (0..255), an
// extended key, or no_key.
int translate_key(int keycode, unsigned modifiers);

}  // namespace window
