// Loading a palette file from the options menu: the .PAL files of the
// current directory, one picked by number and read into the user palette.
#include <memory>

#include "palette/palette.h"
#include "screen/screen.h"
#include "shell/options_menu.h"
#include "view/file_chooser.h"

namespace {

constexpr int key_esc = 27;

// The key prompt under a message: Esc gives 1 (main menu), any other key 0.
int return_to_menu_prompt() {
    put_text(13, 22, 10, "Press Any Key to Return to the MENU");
    return read_raw_or_click() == key_esc ? 1 : 0;
}

}  // namespace

int load_palette_menu() {
    const auto names = std::make_unique<FileName[]>(max_listed_files);
    const int count = list_files(names.get(), max_listed_files, "*.PAL");
    if (count == 0) {
        set_mode(-1);
        put_text(10, 11, 14, "There are no .PAL palette files in your current directory.");
        draw_frame();
        return return_to_menu_prompt();
    }
    const int chosen = choose_file(names.get(), count, choose_palette_file);
    if (chosen < 0) return 1;
    if (load_chosen_palette_file(names[chosen]) == 0) return 0;
    put_text(10, 15, 14, "Unable to read and process palette file.");
    return return_to_menu_prompt();
}
