// The steps that viewing and printing share when they open a stored figure
// file: the checks of the file, and the screens for no files and for an
// unreadable palette file.
#pragma once

#include "files/figure_file.h"
#include "platform/dos/file_handle.h"

// Opens the figure file and reads and checks its header. Besides signature
// and mode, the picture must be a whole screen of its mode and the file must
// hold all of it, so that nothing is drawn from bytes that are not there; a
// file that fails that counts as not a figure file. The file is left at the
// start of the image block, and closed unless the result is ok.
HeaderCheck open_stored_figure(const char* name, FileHandle& file);

// Where the user goes after one chosen figure file.
enum class AfterFigure { file_list, main_menu };

// The figure files of the current directory, offered with the chooser of
// `kind` until the user leaves; `use` runs for every chosen file. With no
// figure files: "There are no .BMP files in your current directory." and one
// key.
void offer_figure_files(int kind, AfterFigure (*use)(const char* name));

// Loads the figure's palette file, when it has one (pal 3). When it cannot be
// read the user may take the display's palette (pal 2) with Enter; `key` then
// receives the key pressed, and keeps its value when nothing was asked.
// False when the user went back to the menu.
bool settle_stored_palette(int& key);
