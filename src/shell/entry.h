// The program's entry: start-up checks, batch hand-over and the main menu.
#pragma once

int tavix_main(int argc, char** argv);
