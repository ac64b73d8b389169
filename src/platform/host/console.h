// Standard output and standard error as the system sees them. While a screen
// exists the text appears at the text cursor in colour 7 (line feed: column
// 0 of the next row; tab: next multiple of 8; scrolling at the bottom);
// before the first screen and after host::close_screen() it goes to the
// process's own streams. The character 7 rings the bell wherever it goes.
#pragma once

namespace console {

void out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void err(const char* format, ...) __attribute__((format(printf, 1, 2)));
void flush_out();
void flush_err();

// The bell as the system sounds it: the character 7 on standard output.
inline void bell() { out("\a"); flush_out(); }

}  // namespace console
