// Window keys to the codes the program reads: characters as typed, the
// extended keys, Shift on the cursor keys giving keypad digits for laptop
// users, and the keypad giving what it gives with NumLock on.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/present/key_translation.h"
#include "platform/test_names.h"

namespace {

using window::extended_key;
using window::no_key;
using window::translate_key;

// This builds the code an extended key is expected to give: extended_key plus the key's BIOS scan
// code, so ext(0x3B) is F1.
constexpr int ext(int scan) { return extended_key + scan; }

// Each case holds one expectation: the window key and modifier mask fed in, the code expected out,
// and the text that names the case.
struct KeyCase {
    const char* what;
    SDL_Keycode key;
    unsigned modifiers;
    int code;
};

// Googletest calls this to print a case in failure messages, so a failure shows the case's
// description instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
// Each instantiated test is named after its case's description.
const auto by_what = named_by([](const KeyCase& c) { return std::string(c.what); });

class Translation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Translation, GivesTheDosCode) {
    const KeyCase& c = GetParam();
    // The modifiers value is an SDL modifier mask, so several KMOD_ flags can be combined, as the
    // Caps Shift and NumLock Shift cases do.
    EXPECT_EQ(translate_key(c.key, c.modifiers), c.code) << c.what;
}

// Letters follow Shift and Caps Lock, which cancel each other, while Caps leaves digits alone.
// Ctrl a gives control code 1, and Ctrl Enter gives line feed 10 instead of carriage return 13.
// Alt combinations and a lone modifier give no_key.
INSTANTIATE_TEST_SUITE_P(
    Characters, Translation,
    ::testing::Values(KeyCase{"a", SDLK_a, KMOD_NONE, 'a'}, KeyCase{"Shift a", SDLK_a, KMOD_LSHIFT, 'A'},
                      KeyCase{"Caps a", SDLK_a, KMOD_CAPS, 'A'},
                      KeyCase{"Caps Shift a", SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'a'},
                      KeyCase{"Ctrl a", SDLK_a, KMOD_LCTRL, 1},
                      KeyCase{"7", SDLK_7, KMOD_NONE, '7'}, KeyCase{"Shift 7", SDLK_7, KMOD_LSHIFT, '&'},
                      KeyCase{"Caps 7", SDLK_7, KMOD_CAPS, '7'},
                      KeyCase{"Shift semicolon", SDLK_SEMICOLON, KMOD_LSHIFT, ':'},
                      KeyCase{"Shift comma", SDLK_COMMA, KMOD_LSHIFT, '<'},
                      KeyCase{"space", SDLK_SPACE, KMOD_NONE, ' '},
                      KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, 13},
                      KeyCase{"Ctrl Enter", SDLK_RETURN, KMOD_LCTRL, 10},
                      KeyCase{"Esc", SDLK_ESCAPE, KMOD_NONE, 27},
                      KeyCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, 8},
                      KeyCase{"Tab", SDLK_TAB, KMOD_NONE, 9},
                      KeyCase{"Alt x gives no key", SDLK_x, KMOD_LALT, no_key},
                      KeyCase{"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, no_key}),
    by_what);

// F1..F10 take the consecutive scan codes 0x3B..0x44, and the cursor and editing keys take theirs.
// NumLock does not turn the arrow keys into digits.
INSTANTIATE_TEST_SUITE_P(
    ExtendedKeys, Translation,
    ::testing::Values(KeyCase{"F1", SDLK_F1, KMOD_NONE, ext(0x3B)}, KeyCase{"F7", SDLK_F7, KMOD_NONE, ext(0x41)},
                      KeyCase{"F10", SDLK_F10, KMOD_NONE, ext(0x44)},
                      KeyCase{"Up", SDLK_UP, KMOD_NONE, ext(0x48)},
                      KeyCase{"Down", SDLK_DOWN, KMOD_NONE, ext(0x50)},
                      KeyCase{"Left", SDLK_LEFT, KMOD_NONE, ext(0x4B)},
                      KeyCase{"Right", SDLK_RIGHT, KMOD_NONE, ext(0x4D)},
                      KeyCase{"PgUp", SDLK_PAGEUP, KMOD_NONE, ext(0x49)},
                      KeyCase{"PgDn", SDLK_PAGEDOWN, KMOD_NONE, ext(0x51)},
                      KeyCase{"Home", SDLK_HOME, KMOD_NONE, ext(0x47)},
                      KeyCase{"End", SDLK_END, KMOD_NONE, ext(0x4F)},
                      KeyCase{"Ins", SDLK_INSERT, KMOD_NONE, ext(0x52)},
                      KeyCase{"Del", SDLK_DELETE, KMOD_NONE, ext(0x53)},
                      KeyCase{"NumLock Up stays Up", SDLK_UP, KMOD_NUM, ext(0x48)}),
    by_what);

// Shift turns each navigation key into the digit on the matching keypad key, with either Shift
// key: Up 8, Down 2, Left 4, Right 6, PgUp 9, PgDn 3.
INSTANTIATE_TEST_SUITE_P(
    ShiftedCursorKeysGiveDigits, Translation,
    ::testing::Values(KeyCase{"Shift Up", SDLK_UP, KMOD_LSHIFT, '8'},
                      KeyCase{"Shift Down", SDLK_DOWN, KMOD_RSHIFT, '2'},
                      KeyCase{"Shift Left", SDLK_LEFT, KMOD_LSHIFT, '4'},
                      KeyCase{"Shift Right", SDLK_RIGHT, KMOD_LSHIFT, '6'},
                      KeyCase{"Shift PgUp", SDLK_PAGEUP, KMOD_LSHIFT, '9'},
                      KeyCase{"Shift PgDn", SDLK_PAGEDOWN, KMOD_LSHIFT, '3'}),
    by_what);

// Keypad keys give digits with NumLock on or off. Shift gives the navigation code each key
// carries, as a keypad does with NumLock on and Shift held. KP5 has no navigation code, so Shift
// KP5 gives no_key. KP Enter matches Enter, including line feed with Ctrl.
INSTANTIATE_TEST_SUITE_P(
    KeypadGivesWhatItGivesWithNumLock, Translation,
    ::testing::Values(KeyCase{"KP8", SDLK_KP_8, KMOD_NONE, '8'},
                      KeyCase{"NumLock KP8", SDLK_KP_8, KMOD_NUM, '8'},
                      KeyCase{"Shift KP8", SDLK_KP_8, KMOD_LSHIFT, ext(0x48)},
                      KeyCase{"NumLock Shift KP8", SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, ext(0x48)},
                      KeyCase{"KP2", SDLK_KP_2, KMOD_NONE, '2'}, KeyCase{"KP4", SDLK_KP_4, KMOD_NONE, '4'},
                      KeyCase{"KP6", SDLK_KP_6, KMOD_NONE, '6'}, KeyCase{"KP9", SDLK_KP_9, KMOD_NONE, '9'},
                      KeyCase{"KP3", SDLK_KP_3, KMOD_NONE, '3'}, KeyCase{"KP7", SDLK_KP_7, KMOD_NONE, '7'},
                      KeyCase{"KP1", SDLK_KP_1, KMOD_NONE, '1'}, KeyCase{"KP0", SDLK_KP_0, KMOD_NONE, '0'},
                      KeyCase{"KP5", SDLK_KP_5, KMOD_NONE, '5'},
                      KeyCase{"KP point", SDLK_KP_PERIOD, KMOD_NONE, '.'},
                      KeyCase{"Shift KP2", SDLK_KP_2, KMOD_RSHIFT, ext(0x50)},
                      KeyCase{"Shift KP4", SDLK_KP_4, KMOD_LSHIFT, ext(0x4B)},
                      KeyCase{"Shift KP6", SDLK_KP_6, KMOD_LSHIFT, ext(0x4D)},
                      KeyCase{"Shift KP9", SDLK_KP_9, KMOD_LSHIFT, ext(0x49)},
                      KeyCase{"Shift KP3", SDLK_KP_3, KMOD_LSHIFT, ext(0x51)},
                      KeyCase{"Shift KP7", SDLK_KP_7, KMOD_LSHIFT, ext(0x47)},
                      KeyCase{"Shift KP1", SDLK_KP_1, KMOD_LSHIFT, ext(0x4F)},
                      KeyCase{"Shift KP0", SDLK_KP_0, KMOD_LSHIFT, ext(0x52)},
                      KeyCase{"Shift KP point", SDLK_KP_PERIOD, KMOD_LSHIFT, ext(0x53)},
                      KeyCase{"Shift KP5", SDLK_KP_5, KMOD_LSHIFT, no_key},
                      KeyCase{"KP Enter", SDLK_KP_ENTER, KMOD_NONE, 13},
                      KeyCase{"Ctrl KP Enter", SDLK_KP_ENTER, KMOD_RCTRL, 10},
                      KeyCase{"KP plus", SDLK_KP_PLUS, KMOD_NUM, '+'},
                      KeyCase{"KP minus", SDLK_KP_MINUS, KMOD_NONE, '-'},
                      KeyCase{"KP times", SDLK_KP_MULTIPLY, KMOD_NONE, '*'},
                      KeyCase{"KP divide", SDLK_KP_DIVIDE, KMOD_NONE, '/'}),
    by_what);

}  // namespace
