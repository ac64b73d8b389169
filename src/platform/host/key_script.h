// Key scripts (TAVIX_KEYS): keys typed by a test or by automation instead of
// a person, with snapshot directives and the timing rule that keeps keys
// meant for later away from a running computation.
//
// Syntax: every character is its own key code; <Name> is a named key
// (<Enter> <Esc> <Bksp> <Tab> <CtrlEnter> <F1>..<F10> <Up> <Down> <Left>
// <Right> <PgUp> <PgDn> <Home> <End> <Ins> <Del>, <ShiftBksp> <ShiftIns>
// <CtrlC> <CtrlV>, <lt> for '<');
// <snap:NAME> takes a snapshot when the program next waits for a key;
// <hit:KEY> is a key pressed while the program is busy. Mouse events, in
// the current screen's pixels: <move:X,Y>, <click:X,Y> (left button),
// <rclick:X,Y>, <mclick:X,Y>, <wheel:+N> / <wheel:-N> (N notches up or
// down, at the last mouse event's pixel) and <swheel:+N> / <swheel:-N>
// (with Shift), <drag:X1,Y1,X2,Y2> (the left button pressed at X1,Y1, moved to X2,Y2 and let go there);
// <hit:...> takes them too. <paste:TEXT> puts TEXT on the clipboard when the
// script gets there (\n in TEXT is a line break).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/keyboard.h"

namespace host {

struct ScriptStep {
    enum class Kind { key, hit, snap, paste };
    Kind kind = Kind::key;
    int code = 0;           // the character, or the scan code of an extended key
    bool extended = false;  // reads as 0, then `code`
    bool shift = false;     // pressed with Shift
    bool is_pointer = false;  // a mouse event: `pointer`, not `code`
    pointer::Event pointer;
    std::string snap_name;  // Kind::snap only
    std::string paste_text;  // Kind::paste only
};

// Parses a script; on a malformed one returns false with a message in `error`.
bool parse_key_script(const std::string& text, std::vector<ScriptStep>& steps,
                      std::string& error);

// Plays a parsed script to the keyboard calls of the program.
//
// Timing rule: a blocking read takes the next key at once; a poll sees a
// plain key only when the program has made a timed wait since it took the
// previous key, and sees a <hit:> key at once. A snapshot is due when the
// program next waits for a key: at a blocking read, or at the first timed
// wait after a poll that found nothing (a loop that waits for a key), or
// after a <hit:> key at the next frame of a computation watched at a slow
// pace.
class KeyScript {
public:
    using SnapshotTaker = std::function<void(const std::string& name)>;

    KeyScript(std::vector<ScriptStep> steps, SnapshotTaker take_snapshot);

    // A blocking read: the next key code or mouse event, or the code -1
    // when the script is used up.
    keyboard::Input read();
    // Whether a key or mouse event is waiting, by the timing rule. Never
    // takes a snapshot.
    bool poll();
    // Whether what a poll finds waiting is a mouse event.
    bool pointer_next() const;
    // The program waits a while. Returns true when it is waiting for a key
    // (it polled in vain just before) and the script is used up.
    bool timed_wait();
    bool used_up() const;
    // The program shows a frame while busy (a computation watched at a slow
    // pace): the snapshots right after a <hit:> key it has taken are due.
    void busy_frame();

private:
    void take_due_directives();

    std::vector<ScriptStep> steps_;
    SnapshotTaker take_snapshot_;
    size_t next_ = 0;
    int pending_scan_ = -1;        // second half of an extended key
    bool pending_shift_ = false;
    int pointer_x_ = 0, pointer_y_ = 0;  // the last mouse event's pixel
    bool waited_since_key_ = false;
    bool polled_in_vain_ = false;
    bool hit_taken_ = false;  // the last step taken was a <hit:> key
};

}  // namespace host
