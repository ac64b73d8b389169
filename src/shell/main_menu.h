// The main menu: shown again after every entry until the user leaves.
#pragma once

void main_menu();
