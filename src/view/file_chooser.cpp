// choose_file: the numbered list of names in columns and the number prompt.
#include "view/file_chooser.h"

#include <cstring>
#include <string>

#include "platform/dos/file_names.h"
#include "platform/dos/pointer.h"
#include "platform/host/console.h"
#include "platform/kit/graphics.h"
#include "screen/input_fields.h"
#include "screen/screen.h"

namespace {

struct ChoiceTexts {
    const char* title;   // row 0, column 17
    const char* prompt;  // 64 characters: the number is typed at column 64
};
constexpr ChoiceTexts choice_texts[] = {
    {".BMP files are available for viewing:",
     "Enter .BMP file number to display (or ESC to Return to MENU) >> "},
    {".BMP files are available for printing:",
     "Enter .BMP file number to print (or ESC to Return to MENU)   >> "},
    {".PAL palette files are available for loading:",
     "Enter .PAL file number to load (or ESC to Return to MENU)    >> "},
};
constexpr int prompt_column = 64;
constexpr int entry_column_width = 16;  // "(nn)" and a 12-character name

// Rows per column: five columns at most, 22 rows at most.
int rows_per_column(int count) {
    const int rows = (count + 4) / 5;
    return rows > 22 ? 22 : rows;
}

// A click on an entry types its number and Enter.
void add_entry_target(int row, int column, int number, const char* name) {
    std::vector<int> codes;
    for (const char digit : std::to_string(number)) codes.push_back(digit);
    codes.push_back('\r');
    add_cell_target(row, column, 4 + static_cast<int>(std::strlen(name)), codes);
}

// The title line and the entries, down each column and on to the next.
// The count and the entries go through standard output, so they keep the
// screen's plain colour.
void show_list(const FileName names[], int count, const ChoiceTexts& texts, int rows) {
    set_mode(-1);
    gfx::set_text_color(14);  // the colour in which the typed number is echoed
    put_text(0, 0, 14, "The following ");
    console::out("%d", count);
    console::flush_out();
    put_text(0, 17, 14, texts.title);
    for (int i = 0; i < count; ++i) {
        gfx::set_text_position(3 + i % rows, entry_column_width * (i / rows) + 1);
        console::out("(%2d)%s\n", i + 1, file_names::shown(names[i]).c_str());
        console::flush_out();
        add_entry_target(2 + i % rows, entry_column_width * (i / rows), i + 1, names[i]);
    }
}

}  // namespace

int choose_file(const FileName names[], int count, int kind) {
    const ChoiceTexts& texts = choice_texts[kind >= 0 && kind <= 2 ? kind : 0];
    const int rows = rows_per_column(count);
    pointer::Scope entries;
    show_list(names, count, texts, rows);
    for (;;) {
        put_text(rows + 3, 0, 14, texts.prompt);
        int value = 0;
        if (read_cell_number(rows + 3, prompt_column, &value) != 0) return -1;
        if (value <= count) {
            gfx::clear_screen();
            return value - 1;
        }
        console::bell();
    }
}
