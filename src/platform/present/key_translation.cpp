// SDL key events to the codes a DOS program read from the keyboard BIOS.
//
// The gray cursor keys are also given their keypad digits with Shift ('8'
// for Up, '2' Down, '4' Left, '6' Right, '9' PgUp, '3' PgDn), as the keypad
// gives them: a laptop has no keypad, and the program takes those digits
// for steps of 10. Keypad keys give what they give on the PC with NumLock
// on, whatever the desktop's NumLock state: digits, and with Shift the
// cursor keys.
// Printable keys follow the US layout for Shift.
#include "platform/present/key_translation.h"

#include <SDL_keyboard.h>

namespace window {
namespace {

enum class Rule {
    fixed,    // always `plain`
    shifted,  // `plain`, or `other` with Shift
};

struct KeyEntry {
    SDL_Keycode key;
    Rule rule;
    int plain;
    int other;
};

constexpr int ext(int scan) { return extended_key + scan; }

constexpr KeyEntry key_table[] = {
    {SDLK_RETURN, Rule::fixed, 13, 0},      {SDLK_ESCAPE, Rule::fixed, 27, 0},
    {SDLK_BACKSPACE, Rule::fixed, 8, 0},    {SDLK_TAB, Rule::fixed, 9, 0},
    {SDLK_F1, Rule::fixed, ext(0x3B), 0},   {SDLK_F2, Rule::fixed, ext(0x3C), 0},
    {SDLK_F3, Rule::fixed, ext(0x3D), 0},   {SDLK_F4, Rule::fixed, ext(0x3E), 0},
    {SDLK_F5, Rule::fixed, ext(0x3F), 0},   {SDLK_F6, Rule::fixed, ext(0x40), 0},
    {SDLK_F7, Rule::fixed, ext(0x41), 0},   {SDLK_F8, Rule::fixed, ext(0x42), 0},
    {SDLK_F9, Rule::fixed, ext(0x43), 0},   {SDLK_F10, Rule::fixed, ext(0x44), 0},
    {SDLK_UP, Rule::shifted, ext(0x48), '8'},     {SDLK_DOWN, Rule::shifted, ext(0x50), '2'},
    {SDLK_LEFT, Rule::shifted, ext(0x4B), '4'},   {SDLK_RIGHT, Rule::shifted, ext(0x4D), '6'},
    {SDLK_PAGEUP, Rule::shifted, ext(0x49), '9'}, {SDLK_PAGEDOWN, Rule::shifted, ext(0x51), '3'},
    {SDLK_HOME, Rule::fixed, ext(0x47), 0},       {SDLK_END, Rule::fixed, ext(0x4F), 0},
    {SDLK_INSERT, Rule::fixed, ext(0x52), 0},     {SDLK_DELETE, Rule::fixed, ext(0x53), 0},
    {SDLK_KP_8, Rule::shifted, '8', ext(0x48)},    {SDLK_KP_2, Rule::shifted, '2', ext(0x50)},
    {SDLK_KP_4, Rule::shifted, '4', ext(0x4B)},    {SDLK_KP_6, Rule::shifted, '6', ext(0x4D)},
    {SDLK_KP_9, Rule::shifted, '9', ext(0x49)},    {SDLK_KP_3, Rule::shifted, '3', ext(0x51)},
    {SDLK_KP_7, Rule::shifted, '7', ext(0x47)},    {SDLK_KP_1, Rule::shifted, '1', ext(0x4F)},
    {SDLK_KP_0, Rule::shifted, '0', ext(0x52)},    {SDLK_KP_PERIOD, Rule::shifted, '.', ext(0x53)},
    {SDLK_KP_5, Rule::shifted, '5', no_key},       {SDLK_KP_ENTER, Rule::fixed, 13, 0},
    {SDLK_KP_PLUS, Rule::fixed, '+', 0},          {SDLK_KP_MINUS, Rule::fixed, '-', 0},
    {SDLK_KP_MULTIPLY, Rule::fixed, '*', 0},      {SDLK_KP_DIVIDE, Rule::fixed, '/', 0},
    {SDLK_SPACE, Rule::fixed, ' ', 0},
    {SDLK_1, Rule::shifted, '1', '!'},  {SDLK_2, Rule::shifted, '2', '@'},
    {SDLK_3, Rule::shifted, '3', '#'},  {SDLK_4, Rule::shifted, '4', '$'},
    {SDLK_5, Rule::shifted, '5', '%'},  {SDLK_6, Rule::shifted, '6', '^'},
    {SDLK_7, Rule::shifted, '7', '&'},  {SDLK_8, Rule::shifted, '8', '*'},
    {SDLK_9, Rule::shifted, '9', '('},  {SDLK_0, Rule::shifted, '0', ')'},
    {SDLK_MINUS, Rule::shifted, '-', '_'},        {SDLK_EQUALS, Rule::shifted, '=', '+'},
    {SDLK_LEFTBRACKET, Rule::shifted, '[', '{'},  {SDLK_RIGHTBRACKET, Rule::shifted, ']', '}'},
    {SDLK_BACKSLASH, Rule::shifted, '\\', '|'},   {SDLK_SEMICOLON, Rule::shifted, ';', ':'},
    {SDLK_QUOTE, Rule::shifted, '\'', '"'},       {SDLK_COMMA, Rule::shifted, ',', '<'},
    {SDLK_PERIOD, Rule::shifted, '.', '>'},       {SDLK_SLASH, Rule::shifted, '/', '?'},
    {SDLK_BACKQUOTE, Rule::shifted, '`', '~'},
};

}  // namespace

int translate_key(int keycode, unsigned modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    if (modifiers & KMOD_ALT) return no_key;
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        if (ctrl) return keycode - SDLK_a + 1;  // Ctrl+A is 1, as on the PC
        const bool upper = shift != ((modifiers & KMOD_CAPS) != 0);
        return upper ? keycode - SDLK_a + 'A' : keycode;
    }
    if (ctrl && (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER)) return 10;
    for (const KeyEntry& entry : key_table) {
        if (entry.key != keycode) continue;
        switch (entry.rule) {
            case Rule::fixed: return entry.plain;
            case Rule::shifted: return shift ? entry.other : entry.plain;
        }
    }
    return no_key;
}

}  // namespace window
