// Reading a command file: a first pass for the figure's type, its defaults,
// then a second pass in which every keyword line sets its field.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "files/command_file.h"
#include "palette/palette.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_handle.h"
#include "platform/dos/file_names.h"
#include "platform/dos/text_scan.h"
#include "platform/host/console.h"
#include "screen/screen.h"

namespace {

constexpr int line_bytes = 100;  // room for a word of the keyword lines
// A line is read whole; beyond this many characters the rest is skipped,
// and a line that was cut keeps one character more to tell so.
constexpr size_t longest_line = longest_exact_decimal;

bool read_line(FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
        if (line.size() <= longest_line) line += static_cast<char>(c);
    return c != EOF || !line.empty();
}

bool was_cut(const std::string& line) { return line.size() > longest_line; }

// The words of a line as "%s %s %s %s" finds them.
struct Words {
    char word[4][line_bytes];
    int count = 0;
    explicit Words(const char* line) {
        while (count < 4 && text_scan::scan_word(line, word[count], line_bytes)) ++count;
    }
};

bool starts_with(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// "%s %d": the number after the first word; the field keeps its value when
// there is none.
void read_int(const char* line, int& field) {
    char keyword[line_bytes];
    if (text_scan::scan_word(line, keyword, line_bytes)) text_scan::scan_int(line, field);
}

// Real values of a loc, point or thick line; those missing keep their value.
void read_reals(const char* line, double* const fields[], int count) {
    const Words words(line);
    for (int k = 0; k < count && k + 1 < words.count; ++k)
        *fields[k] = text_scan::decimal_prefix(words.word[k + 1]);
}

// The values of a loc or point line, every digit kept: a word that is a
// whole decimal within the bounds of is_exact_decimal becomes the field's
// exact value; any other word counts as it always did, by its prefix. A
// line cut short would lose digits: it is refused, and the user learns of
// it on standard error.
void read_exact_reals(const char* keyword, const std::string& line, const ExactField fields[], int count) {
    if (was_cut(line)) {
        console::err("%s refused, a line longer than %zu characters\n", keyword, longest_line);
        return;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;  // the keyword
    for (int k = 0; k < count && words >> word; ++k)
        if (!set_exact_field(fields[k], word))
            field_double(fields[k]) = text_scan::decimal_prefix(word.c_str());
}

void read_type(FILE* file) {
    std::string line;
    while (read_line(file, line)) {
        if (!starts_with(line.c_str(), "typ")) continue;
        const Words words(line.c_str());
        if (words.count >= 2) fig.type = words.word[1][0];
        return;
    }
}

void set_defaults(char* output_name) {
    if (fig.type == 'J') {
        fig.x_center = 0.0, fig.y_center = 0.0, fig.height = 3.0;
        fig.c_real = 0.0, fig.c_imag = 1.0;
        fig.maxiter = 50;
        std::strcpy(output_name, "JSET_TMP");
    } else {
        fig.type = 'M';
        fig.x_center = -0.75, fig.y_center = 0.0, fig.height = 2.75;
        fig.c_real = 0.0, fig.c_imag = 0.0;
        fig.maxiter = 100;
        std::strcpy(output_name, "MSET_TMP");
    }
    fig.thickness = 0.3;
    fig.maxperiod = 10;
    fig.minrecur = 1;
    fig.color = 1;
    fig.pal = 1;
    default_mode = 18;
}

// A mode line gives the position in the mode table; other numbers are ignored.
void read_mode(const char* line) {
    int position = 0;
    read_int(line, position);
    if (position >= 1 && position <= mode_count) default_mode = mode_table[position - 1];
}

// The output name must stay a plain name in the current directory: a word
// with a path in it is refused, a long one is cut to a DOS base name. The
// user learns of either on standard error; an empty name says nothing.
void read_name(const char* line, char* output_name) {
    const Words words(line);
    if (words.count < 2) return;
    const char* name = words.word[1];
    if (!dosfs::is_plain_name(name)) {
        console::err("name refused, not a plain file name: %s\n", file_names::on_one_line(name).c_str());
        return;
    }
    std::strncpy(output_name, name, output_name_bytes - 1);
    output_name[output_name_bytes - 1] = '\0';
    if (std::strlen(name) >= output_name_bytes)
        console::err("name cut to %d characters: %s\n", output_name_bytes - 1,
                     file_names::on_one_line(output_name).c_str());
}

// "%s %d %s %s" for palette 3: the number, then "map" and the file's name.
// 0, or -1 when the line does not name a palette file that can be loaded.
int read_pal(const char* line) {
    read_int(line, fig.pal);
    if (fig.pal != 3) return 0;
    char word[line_bytes], map[line_bytes], file[line_bytes];
    int number = 0;
    const char* p = line;
    if (!text_scan::scan_word(p, word, line_bytes) || !text_scan::scan_int(p, number) ||
        !text_scan::scan_word(p, map, line_bytes) || !text_scan::scan_word(p, file, line_bytes) ||
        !starts_with(map, "map")) {
        console::err("pal 3 without map and a palette file name: nothing computed\n");
        return -1;
    }
    return load_palette_file(file) == 0 ? 0 : -1;
}

int apply_line(const std::string& whole_line, char* output_name) {
    const char* line = whole_line.c_str();
    if (starts_with(line, "loc")) {
        const ExactField fields[] = {ExactField::x_center, ExactField::y_center, ExactField::height};
        read_exact_reals("loc", whole_line, fields, 3);
    } else if (starts_with(line, "point")) {
        const ExactField fields[] = {ExactField::c_real, ExactField::c_imag};
        read_exact_reals("point", whole_line, fields, 2);
    } else if (starts_with(line, "thick")) {
        double* const fields[] = {&fig.thickness};
        read_reals(line, fields, 1);
    } else if (starts_with(line, "maxi")) {
        read_int(line, fig.maxiter);
    } else if (starts_with(line, "maxp")) {
        read_int(line, fig.maxperiod);
    } else if (starts_with(line, "minr")) {
        read_int(line, fig.minrecur);
    } else if (starts_with(line, "col")) {
        read_int(line, fig.color);
    } else if (starts_with(line, "mode")) {
        read_mode(line);
    } else if (starts_with(line, "name")) {
        read_name(line, output_name);
    } else if (starts_with(line, "pal")) {
        return read_pal(line);
    }
    return 0;
}

// The command file as the user named it, a file or a pipe (a FIFO, a
// process substitution). A pipe cannot go back to its start for the second
// pass, so its bytes are read into memory and both passes read them there.
class CommandInput {
public:
    explicit CommandInput(const char* name) : file_(dosfs::open_given_file(name)) {
        if (!file_ || std::fseek(file_.get(), 0, SEEK_SET) == 0) return;
        char chunk[4096];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file_.get())) > 0) piped_.append(chunk, got);
        file_.reset(fmemopen(piped_.data(), piped_.size(), "r"));
    }
    std::FILE* get() const { return file_.get(); }

private:
    std::string piped_;  // before file_, which may read from it: it goes last
    FileHandle file_;
};

}  // namespace

int read_command_file(const char* name, char* output_name) {
    const CommandInput file(name);
    if (!file.get()) return 1;
    read_type(file.get());
    set_defaults(output_name);
    clear_exact_texts();
    std::rewind(file.get());
    std::string line;
    while (read_line(file.get(), line))
        if (apply_line(line, output_name) != 0) return -1;
    return 0;
}
