/*
 * Turns the text of a key script into steps and replays them as keyboard and mouse input.
 * parse_key_script makes one key step per plain character and hands each <...> directive to
 * parse_directive: named keys, mouse events, three-step drags, paste and snapshot steps, with hit:
 * forms of keys, mouse events and drags. KeyScript::read gives the steps out one at a time,
 * running due snap and paste steps on the way and splitting an extended key into a 0 and then its
 * scan code. poll, timed_wait and busy_frame share the flags that read resets, so a plain key is
 * offered only after a timed wait.
 */
#include "platform/host/key_script.h"

#include <cstring>

#include "platform/dos/dosfs.h"
#include "platform/host/clipboard.h"

namespace host {
namespace {

// One entry of named_keys: an extended key is read out as a 0 followed by `code` as the scan code;
// shift is false unless the entry sets it.
struct NamedKey {
    const char* name;
    int code;
    bool extended;
    bool shift = false;
};

// The scan codes are those of the PC keyboard BIOS.
constexpr NamedKey named_keys[] = {
    {"Enter", 13, false}, {"Esc", 27, false},     {"Bksp", 8, false},
    {"Tab", 9, false},    {"CtrlEnter", 10, false}, {"lt", '<', false},
    {"F1", 0x3B, true},   {"F2", 0x3C, true},     {"F3", 0x3D, true},
    {"F4", 0x3E, true},   {"F5", 0x3F, true},     {"F6", 0x40, true},
    {"F7", 0x41, true},   {"F8", 0x42, true},     {"F9", 0x43, true},
    {"F10", 0x44, true},  {"Up", 0x48, true},     {"Down", 0x50, true},
    {"Left", 0x4B, true}, {"Right", 0x4D, true},  {"PgUp", 0x49, true},
    {"PgDn", 0x51, true}, {"Home", 0x47, true},   {"End", 0x4F, true},
    {"Ins", 0x52, true},  {"Del", 0x53, true},
    {"ShiftBksp", 8, false, true}, {"ShiftIns", 0x52, true, true},
    {"CtrlC", 3, false},  {"CtrlV", 22, false},
};

// A key named inside <...> or after "hit:": a name from the table, or
// (after "hit:") a single character.
bool key_from_name(const std::string& name, bool single_char_allowed, ScriptStep& step) {
    // Names match exactly, case included, so <enter> is not a key.
    for (const NamedKey& key : named_keys) {
        if (name == key.name) {
            step.code = key.code;
            step.extended = key.extended;
            step.shift = key.shift;
            return true;
        }
    }
    // Only after hit: is one character accepted, such as '>' in <hit:>>; outside a directive a
    // character is simply typed.
    if (single_char_allowed && name.size() == 1) {
        step.code = static_cast<unsigned char>(name[0]);
        return true;
    }
    return false;
}

// A whole number of at most six digits, with a sign when `sign` says so
// (optional, or required).
enum class Sign { optional, required };
// At most six digits keeps the value within 999999 either way, so the sum cannot overflow an int;
// a lone sign or any other character fails, and with Sign::required "3" fails where "+3" passes.
bool parse_number(const std::string& text, Sign sign, int& value) {
    size_t digits_at = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) digits_at = 1;
    else if (sign == Sign::required) return false;
    const size_t digits = text.size() - digits_at;
    if (digits == 0 || digits > 6) return false;
    value = 0;
    for (size_t i = digits_at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') value = -value;
    return true;
}

// "X,Y" after a click or a move.
bool parse_position(const std::string& text, pointer::Event& event) {
    // Splits at the first comma, so "1,2,3" fails when "2,3" is read as a number; either
    // coordinate may carry a sign.
    const size_t comma = text.find(',');
    return comma != std::string::npos && parse_number(text.substr(0, comma), Sign::optional, event.x) &&
           parse_number(text.substr(comma + 1), Sign::optional, event.y);
}

// shift is set only for the swheel: entry.
struct PointerName {
    const char* prefix;
    pointer::Action action;
    bool shift;
};

constexpr PointerName pointer_names[] = {
    {"move:", pointer::Action::move, false},     {"click:", pointer::Action::left, false},
    {"rclick:", pointer::Action::right, false},  {"mclick:", pointer::Action::middle, false},
    {"wheel:", pointer::Action::wheel, false},   {"swheel:", pointer::Action::wheel, true},
};

// A mouse event (after "<" or "<hit:"): false when `text` names none or
// its numbers are malformed.
bool pointer_from_text(const std::string& text, ScriptStep& step) {
    for (const PointerName& name : pointer_names) {
        // rfind at position 0 is a starts-with test; the first prefix that matches decides, so a
        // malformed "click:..." returns false without other names being tried.
        if (text.rfind(name.prefix, 0) != 0) continue;
        const std::string rest = text.substr(std::char_traits<char>::length(name.prefix));
        pointer::Event& event = step.pointer;
        event.action = name.action;
        event.shift = name.shift;
        // Wheel steps need a signed, non-zero count of notches such as "wheel:-2" and no position,
        // which read fills in; every other action needs "X,Y".
        step.is_pointer = name.action != pointer::Action::wheel
                              ? parse_position(rest, event)
                              : parse_number(rest, Sign::required, event.notches) && event.notches != 0;
        return step.is_pointer;
    }
    return false;
}

bool parse_single_directive(const std::string& inside, ScriptStep& step, std::string& error) {
    // A name with a path separator, a drive, "." or ".." is refused here, before it reaches the
    // snapshot taker.
    if (inside.rfind("snap:", 0) == 0) {
        step.kind = ScriptStep::Kind::snap;
        step.snap_name = inside.substr(5);
        if (dosfs::is_plain_name(step.snap_name.c_str())) return true;
        error = "snapshot name must be a plain file name: <" + inside + ">";
        return false;
    }
    if (inside.rfind("hit:", 0) == 0) {
        step.kind = ScriptStep::Kind::hit;
        const std::string key = inside.substr(4);
        // A mouse event is tried before a key name, so "hit:click:1,2" is a click that is waited
        // for, while "hit:x" is the character x.
        if (pointer_from_text(key, step) || key_from_name(key, true, step)) return true;
        error = "unknown key in <" + inside + ">";
        return false;
    }
    // Without hit:, only names from named_keys count, not single characters.
    if (pointer_from_text(inside, step) || key_from_name(inside, false, step)) return true;
    error = "unknown key name or malformed mouse event <" + inside + ">";
    return false;
}

// "<drag:X1,Y1,X2,Y2>": the press, the movement and the release, each a
// step of `kind`; false when the numbers are malformed.
bool drag_from_text(const std::string& text, ScriptStep::Kind kind, std::vector<ScriptStep>& steps) {
    if (text.rfind("drag:", 0) != 0) return false;
    const std::string rest = text.substr(5);
    // middle is the second comma: for "10,20,30,40" it is index 5, giving the press at 10,20 and
    // the movement and release at 30,40.
    const size_t middle = rest.find(',', rest.find(',') + 1);
    if (rest.find(',') == std::string::npos || middle == std::string::npos) return false;
    ScriptStep press, move, release;
    if (!parse_position(rest.substr(0, middle), press.pointer) ||
        !parse_position(rest.substr(middle + 1), move.pointer))
        return false;
    press.pointer.action = pointer::Action::left;
    move.pointer.action = pointer::Action::move;
    release.pointer = move.pointer;
    release.pointer.action = pointer::Action::release;
    // All three steps carry the same kind, so under hit: the press, the movement and the release
    // are each a hit step; nothing is pushed when parsing failed above.
    for (ScriptStep* step : {&press, &move, &release}) {
        step->kind = kind;
        step->is_pointer = true;
        steps.push_back(*step);
    }
    return true;
}

// The text of "<paste:TEXT>", with each \n a line break.
std::string paste_text(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n becomes a line break; a backslash before any other
        // character, or at the end, is kept.
        if (text.compare(i, 2, "\\n") == 0) {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool parse_directive(const std::string& inside, std::vector<ScriptStep>& steps, std::string& error) {
    ScriptStep step;
    // Drags come first, since "drag:" and "hit:drag:" would otherwise be taken for unknown keys.
    if (drag_from_text(inside, ScriptStep::Kind::key, steps)) return true;
    if (inside.rfind("hit:", 0) == 0 && drag_from_text(inside.substr(4), ScriptStep::Kind::hit, steps))
        return true;
    // The paste text can hold no '>', because the directive ends at the first one.
    if (inside.rfind("paste:", 0) == 0) {
        step.kind = ScriptStep::Kind::paste;
        step.paste_text = paste_text(inside.substr(6));
        steps.push_back(step);
        return true;
    }
    if (!parse_single_directive(inside, step, error)) return false;
    steps.push_back(step);
    return true;
}

}  // namespace

bool parse_key_script(const std::string& text, std::vector<ScriptStep>& steps,
                      std::string& error) {
    // steps is emptied first; on an error it keeps the steps parsed before the bad directive.
    steps.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            ScriptStep step;
            // Any byte other than '<' is typed as itself, a line break included.
            step.code = static_cast<unsigned char>(text[i]);
            steps.push_back(step);
            continue;
        }
        // "<hit:>>" presses '>': the key text is at least one character long.
        const size_t key_start = text.compare(i + 1, 4, "hit:") == 0 ? i + 6 : i + 1;
        // key_start may lie past the end; find then gives npos and the '<' is reported as
        // unclosed.
        const size_t close = text.find('>', key_start);
        if (close == std::string::npos) {
            error = "unclosed '<' at position " + std::to_string(i) + " (write <lt> for '<')";
            return false;
        }
        // The text between the brackets goes on without them, and i moves to the '>' so the loop
        // resumes after it.
        if (!parse_directive(text.substr(i + 1, close - i - 1), steps, error)) return false;
        i = close;
    }
    return true;
}

KeyScript::KeyScript(std::vector<ScriptStep> steps, SnapshotTaker take_snapshot)
    : steps_(std::move(steps)), take_snapshot_(std::move(take_snapshot)) {}

// Runs snap and paste steps from next_ in order and stops on the first step of any other kind,
// leaving next_ on it.
void KeyScript::take_due_directives() {
    for (; next_ < steps_.size(); ++next_) {
        const ScriptStep& step = steps_[next_];
        if (step.kind == ScriptStep::Kind::snap)
            take_snapshot_(step.snap_name);
        else if (step.kind == ScriptStep::Kind::paste)
            clipboard::put(step.paste_text);
        else
            return;
    }
}

keyboard::Input KeyScript::read() {
    keyboard::Input input;
    // The second half of an extended key: read returns 0 first and the scan code on the next call,
    // with nothing taken in between.
    if (pending_scan_ >= 0) {
        input.code = pending_scan_;
        input.shift = pending_shift_;
        pending_scan_ = -1;
        return input;
    }
    take_due_directives();
    input.code = -1;
    // -1 means no input: the script is over, with any trailing snap and paste steps already taken.
    if (next_ == steps_.size()) return input;
    const ScriptStep& step = steps_[next_++];
    // Reading a step resets the wait flags, so poll offers the next plain key only after a new
    // timed_wait.
    waited_since_key_ = false;
    polled_in_vain_ = false;
    // Remembered so that busy_frame takes the snapshots that follow a hit key.
    hit_taken_ = step.kind == ScriptStep::Kind::hit;
    input.code = step.extended ? 0 : step.code;
    input.shift = step.shift;
    input.is_pointer = step.is_pointer;
    input.pointer = step.pointer;
    // A wheel step carries no position of its own; every other mouse event updates the remembered
    // one, so a wheel after click:5,7 turns at 5,7.
    if (step.is_pointer && step.pointer.action == pointer::Action::wheel) {
        input.pointer.x = pointer_x_;  // the wheel turns where the pointer is
        input.pointer.y = pointer_y_;
    } else if (step.is_pointer) {
        pointer_x_ = step.pointer.x;
        pointer_y_ = step.pointer.y;
    }
    if (step.extended) {
        pending_scan_ = step.code;
        pending_shift_ = step.shift;
    }
    return input;
}

// A pending scan code or a hit step is always waiting, a key step only after a timed_wait since
// the last read, and a snap or paste step or the end never; a poll that finds nothing is
// remembered for timed_wait.
bool KeyScript::poll() {
    bool waiting = pending_scan_ >= 0;
    if (!waiting && next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_];
        waiting = step.kind == ScriptStep::Kind::hit ||
                  (step.kind == ScriptStep::Kind::key && waited_since_key_);
    }
    if (!waiting) polled_in_vain_ = true;
    return waiting;
}

// Looks only at the step at next_, so a snap or paste step ahead of a mouse event makes it false
// until read takes them.
bool KeyScript::pointer_next() const {
    return pending_scan_ < 0 && next_ < steps_.size() && steps_[next_].is_pointer;
}

// Returns true only when a poll found nothing before this wait and no step is left once due
// directives are taken; that wait is also when trailing snapshots are taken.
bool KeyScript::timed_wait() {
    waited_since_key_ = true;
    if (!polled_in_vain_) return false;
    polled_in_vain_ = false;
    take_due_directives();
    return used_up();
}

// After a hit step, each frame takes the snap and paste steps that follow it, but not while the
// scan code of an extended hit key is still to be read.
void KeyScript::busy_frame() {
    if (hit_taken_ && pending_scan_ < 0) take_due_directives();
}

// Nothing is left to read, the pending scan code included.
bool KeyScript::used_up() const { return pending_scan_ < 0 && next_ == steps_.size(); }

}  // namespace host
