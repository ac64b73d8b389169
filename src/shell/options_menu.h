// The options menu (main-menu entry 5) and the screens it calls. The screens
// return 0 to show the options menu again and 1 to go back to the main menu.
#pragma once

void options_menu();
int aspect_check();
int load_palette_menu();
int view_palettes();
int version_screen();
