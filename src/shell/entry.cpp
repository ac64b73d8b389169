// The program's entry: the coprocessor check, the batch hand-over, the
// display check, the title and the main menu.
#include "shell/entry.h"

#include <cstdlib>

#include "batch/batch.h"
#include "engine/fill/pace.h"
#include "files/command_file.h"
#include "platform/dos/bios.h"
#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/display_check.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"
#include "shell/usage.h"

namespace {

// Bit 1 of the BIOS equipment word tells that a floating-point unit is
// installed. Checked before any video mode changes.
void check_coprocessor() {
    if (bios::equipment_word() & 2) return;
    console::err("\n\tThis program requires an i387 FPU or an i486DX CPU\n\n");
    host::exit_program(1);
}

bool is_batch_argument(int argc, char** argv) { return argc > 1 && argv[1][0] == '&'; }

// Puts the display back as the program found it; from here on the
// program's messages reach the process's own streams.
void restore_start_up_mode() {
    gfx::set_video_mode(gfx::text_mode);
    host::close_screen();
}

}  // namespace

int tavix_main(int argc, char** argv) {
    if (answer_usage_question(argc, argv)) return 0;
    const bool batch = is_batch_argument(argc, argv);
    host::init(batch);
    check_coprocessor();
    if (batch) host::exit_program(run_command_file(argv[1] + 1) != 0 ? 1 : 0);

    if (check_display(0) != 0) {
        restore_start_up_mode();
        console::out("\nThis program requires a VGA or SuperVGA\n");
        console::out("\nadapter and a compatible color monitor\n");
        console::flush_out();
        host::exit_program(1);
    }
    pace::allow(std::getenv("TAVIX_PACE"));
    set_mode(18);
    title_screen();
    main_menu();
    restore_start_up_mode();
    host::exit_program(0);
}
