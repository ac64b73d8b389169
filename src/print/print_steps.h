// The steps of printing one figure, between reading the file and the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int output_lpt1 = 1;
constexpr int output_pcl_file = 2;  // a complete print job
constexpr int output_hp_file = 3;   // the raster graphics alone

struct PrintChoices {
    int orientation;  // portrait or landscape (pcl_stream.h)
    int resolution;   // 1..4
    int output;       // output_lpt1 .. output_hp_file
};

// The box over the figure that asks to go on; false for Esc.
bool prompt_over_figure();
// The Printer Selection Menu for a figure of mode `mode`; false for Esc at
// any question.
bool ask_print_choices(int mode, const char* figure_name, PrintChoices& choices);

// The output file of a figure file: its name up to the first point and
// ".PCL" or ".HP" (a listed name shows at most 12 characters). Empty for LPT1.
std::string output_file_name(const char* figure_name, int output);

// Creates the output, draws the figure again from its image block, frames
// it for a full job and sends the stream. False when the output file could
// not be created or written (the user has been told). A page LPT1 did not
// take is reported and then counts as printed: the list comes back.
bool print_figure(const char* figure_name, const PrintChoices& choices, const uint8_t* block,
                  size_t block_bytes);
