// Saving figures: the name prompt and save_figure.
#pragma once

extern double stored_runtime;

int prompt_file_name(char* buffer);  // 0 a name was entered, -1 Esc
void blink_cursor(int x, int y);
int save_figure(char* buffer);       // 1 saved, 2 saved under a TMP_ name, -1 trouble
