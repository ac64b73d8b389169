// Printing a figure file on an HP LaserJet II, or into a PCL or HP file.
#pragma once

// Main-menu entry 6: pick a figure file, show it, ask for orientation,
// resolution and output, and send the raster. Returns to the main menu.
void print_figure_file();
