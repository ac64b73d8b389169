// Keys from the terminal. Cursor and function keys arrive as escape
// sequences; they are turned into the PC's extended keys (0, scan code).
#include "platform/host/terminal_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace terminal {
namespace {

constexpr int esc = 27;
constexpr int escape_sequence_gap_ms = 30;  // a lone Esc is not followed this quickly

termios saved_mode;
bool raw = false;
bool input_ended = false;
std::deque<int> pending;  // codes decoded but not read yet

struct Sequence {
    const char* text;  // after the ESC
    int scan;
};

constexpr Sequence sequences[] = {
    {"[A", 0x48},   {"[B", 0x50},   {"[C", 0x4D},   {"[D", 0x4B},   {"[H", 0x47},
    {"[F", 0x4F},   {"OH", 0x47},   {"OF", 0x4F},   {"[1~", 0x47},  {"[4~", 0x4F},
    {"[2~", 0x52},  {"[3~", 0x53},  {"[5~", 0x49},  {"[6~", 0x51},  {"OP", 0x3B},
    {"OQ", 0x3C},   {"OR", 0x3D},   {"OS", 0x3E},   {"[11~", 0x3B}, {"[12~", 0x3C},
    {"[13~", 0x3D}, {"[14~", 0x3E}, {"[15~", 0x3F}, {"[17~", 0x40}, {"[18~", 0x41},
    {"[19~", 0x42}, {"[20~", 0x43}, {"[21~", 0x44},
};

bool input_within(int timeout_ms) {
    pollfd request{STDIN_FILENO, POLLIN, 0};
    return poll(&request, 1, timeout_ms) > 0;
}

// One byte of input, or -1 at the end of the input.
int read_byte() {
    unsigned char byte = 0;
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, &byte, 1);
        if (got == 1) return byte;
        if (got < 0 && errno == EINTR) continue;
        return -1;
    }
}

// After an ESC: the rest of an escape sequence, if one follows at once.
void decode_escape() {
    if (!input_within(escape_sequence_gap_ms)) {
        pending.push_back(esc);
        return;
    }
    std::string text;
    for (int byte; text.size() < 8;) {
        if ((byte = read_byte()) < 0) {
            input_ended = true;
            break;
        }
        text += static_cast<char>(byte);
        const bool final_byte = text.size() > 1 && byte >= 0x40 && byte <= 0x7E;
        if (final_byte || (text.size() == 1 && byte != '[' && byte != 'O')) break;
    }
    if (text.empty()) return pending.push_back(esc);  // Esc was the last key
    for (const Sequence& sequence : sequences) {
        if (text == sequence.text) {
            pending.push_back(0);
            pending.push_back(sequence.scan);
            return;
        }
    }
    if (text.size() == 1 && text[0] != '[' && text[0] != 'O') {
        pending.push_back(esc);  // Esc typed just before another key
        pending.push_back(static_cast<unsigned char>(text[0]));
    }
    // Other sequences are keys the program does not know: dropped.
}

void decode_next() {
    const int byte = read_byte();
    if (byte < 0) {
        input_ended = true;
        return;
    }
    if (byte == esc) return decode_escape();
    if (byte == 127) return pending.push_back(8);  // the terminal's Backspace
    if (byte == '\n' && !raw) return pending.push_back(13);  // Enter from a pipe or file
    pending.push_back(byte);
}

void restore_on_signal(int signal_number) {
    restore();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void start() {
    if (raw || !isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_mode) != 0) return;
    termios mode = saved_mode;
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &mode) != 0) return;
    raw = true;
    std::atexit(restore);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        std::signal(signal_number, restore_on_signal);
}

void restore() {
    if (!raw) return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_mode);
    raw = false;
}

int read_key() {
    while (pending.empty() && !input_ended) decode_next();
    if (pending.empty()) return esc;
    const int code = pending.front();
    pending.pop_front();
    return code;
}

bool key_waiting() { return !pending.empty() || input_ended || input_within(0); }

}  // namespace terminal
