// Pasting command-file lines into the figure's values.
#include "explore/figure_paste.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "platform/host/clipboard.h"
#include "platform/host/console.h"

namespace {

// A whole number of at most six digits, as an integer field holds it.
bool int_value(const std::string& word, int& value) {
    if (word.empty() || word.size() > 6) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    value = std::stoi(word);
    return true;
}

// A decimal of at most 18 characters, as a real field holds it.
bool thickness_value(const std::string& word, double& value) {
    if (word.empty() || word.size() > 18) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return *end == '\0' && value >= 0.0;
}

// Exact decimals into fields; nothing set unless all of them parse.
bool set_exact(const std::vector<std::string>& values, const ExactField* fields) {
    const FigureState state = fig;
    const ExactFigure texts = fig_exact;
    for (size_t k = 0; k < values.size(); ++k) {
        if (!set_exact_field(fields[k], values[k])) {  // not a decimal, or beyond the doubles
            fig = state;
            fig_exact = texts;
            return false;
        }
    }
    return true;
}

// One line: its keyword and exactly the values it takes, or nothing is set.
bool apply_line(const std::string& line) {
    std::istringstream words(line);
    std::string keyword, word;
    if (!(words >> keyword)) return true;  // blank lines carry nothing
    std::vector<std::string> values;
    while (words >> word) values.push_back(word);
    const size_t count = values.size();
    if (keyword == "type") return count == 1 && values[0].size() == 1 && values[0][0] == fig.type;
    if (keyword == "loc") {
        const ExactField fields[] = {ExactField::x_center, ExactField::y_center, ExactField::height};
        return count == 3 && set_exact(values, fields);
    }
    if (keyword == "point") {
        const ExactField fields[] = {ExactField::c_real, ExactField::c_imag};
        return count == 2 && set_exact(values, fields);
    }
    double thickness = 0.0;
    if (keyword == "thick") {
        if (count != 1 || !thickness_value(values[0], thickness)) return false;
        fig.thickness = thickness;
        return true;
    }
    int value = 0;
    int* const field = keyword == "maxi" ? &fig.maxiter : keyword == "maxp" ? &fig.maxperiod
                     : keyword == "minr" ? &fig.minrecur : nullptr;
    if (!field || count != 1 || !int_value(values[0], value)) return false;
    *field = value;
    return true;
}

}  // namespace

bool paste_figure_lines(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool all = true;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!apply_line(line)) all = false;
    }
    return all;
}

void paste_clipboard_into_figure() {
    if (!paste_figure_lines(clipboard::text())) console::bell();
}
