// tavix: the interactive program, or with "&NAME.CMD" the batch mode.
#include "shell/entry.h"

int main(int argc, char** argv) { return tavix_main(argc, argv); }
