// Keys from the terminal, for TAVIX_VIDEO=none: raw and without echo when
// standard input is a terminal. The end of the input reads as Esc, so the
// program can never hang on a key that will not come.
#pragma once

namespace terminal {

// Puts a terminal on standard input into raw mode until the program ends.
void start();
// Puts the terminal back as it was (also done at exit).
void restore();
int read_key();     // blocks; an extended key gives 0, then its scan code
bool key_waiting(); // never blocks

}  // namespace terminal
