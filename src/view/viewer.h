// Main-menu entry 2: viewing stored figure files and finishing unfinished ones.
#pragma once

// Lists the figure files, shows the chosen one's information screen, draws
// it in its own mode and palette and hands it to the figure screen; the list
// comes back until the user leaves with Esc.
void view_figure_files();
