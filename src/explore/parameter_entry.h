// Parameter entry for new figures (main-menu entries 3 and 4).
#pragma once

extern const char* const scheme_names[6];

void new_mset_figure();
void new_jset_figure();
