// The batch mode: a command file's figure computed and saved unattended.
#include <cstring>

#include "batch/batch.h"
#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/points/period.h"
#include "engine/render/renderers.h"
#include "explore/figure_screen.h"
#include "explore/save.h"
#include "files/command_file.h"
#include "palette/palette.h"
#include "platform/dos/file_names.h"
#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

// Batch mode skips the display check, so the mode may be one this display
// cannot show: then nothing is computed and the run fails.
bool enter_figure_mode() {
    if (set_mode(default_mode) == default_mode) return true;  // it reports the mode it set
    console::err("unable to set graphics mode 0x%X for the batch run\n",
                 static_cast<unsigned>(default_mode));
    return false;
}

void compute_figure() {
    if (fig.type == 'J') {
        set_provisional_dx();
        prepare_figure_constants();
        fig.connected = find_c_period(0.0, 0.0);
        compute_jset();
    } else {
        compute_mset();
    }
}

}  // namespace

int load_command_file(const char* name, char* output_name) {
    const int read = read_command_file(name, output_name);
    if (read == 1) console::out("unable to open command file: %s\n", name);
    if (read == 0 || read == 1) return read;
    return 255;  // a palette line that cannot be used: the exit status of -1
}

int run_command_file(const char* name) {
    char output_name[24];  // room for the name, ".BMP" and a TMP_ substitute
    const int read = load_command_file(name, output_name);
    if (read == 255) host::exit_program(-1);
    if (read != 0) return read;
    if (!enter_figure_mode()) return 1;
    apply_palette();
    compute_figure();
    host::end_progress();
    figure_origin = 0;
    const bool saved = save_figure(output_name) > 0;
    gfx::set_video_mode(gfx::text_mode);
    host::close_screen();  // a message reaches the user's own standard error
    if (saved) return 0;
    console::err("unable to save figure file: %s\n", file_names::on_one_line(output_name).c_str());
    return 1;
}
