// The title screen shown at start-up.
#pragma once

void title_screen();
extern const char* const title_credit;  // the author line of the title screen
