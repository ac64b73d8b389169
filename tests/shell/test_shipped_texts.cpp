// The shipped help source and document as the viewers show them: the same
// left margin on every page, and document sections that never leave their
// heading alone at the foot of a 21-line page.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int page_lines = 21;
constexpr size_t margin = 2;  // column 0 lies under the frame; text starts at column 2

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Blank up to the margin; a table row may be indented further.
bool keeps_margin(const std::string& line) { return line.compare(0, margin, std::string(margin, ' ')) == 0; }

bool starts_at_margin(const std::string& line) {
    return keeps_margin(line) && line.size() > margin && line[margin] != ' ';
}

// Every body line keeps the margin, and each page's first line starts at it.
TEST(ShippedTexts, HelpBodyLinesKeepTheMargin) {
    const auto lines = lines_of(TAVIX_SOURCE_DIR "/data/help/TAVIX.txt");
    ASSERT_FALSE(lines.empty());
    bool page_start = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "@page") page_start = true;
        if (line.empty() || line == "@page" || line[0] == '.') continue;
        EXPECT_TRUE(keeps_margin(line)) << "line " << i + 1 << ": " << line;
        if (page_start) {
            EXPECT_TRUE(starts_at_margin(line)) << "line " << i + 1 << ": " << line;
        }
        page_start = false;
    }
}

TEST(ShippedTexts, DocumentLinesFitAndKeepTheMargin) {
    const auto lines = lines_of(TAVIX_SOURCE_DIR "/data/TAVIX.DOC");
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        EXPECT_LE(lines[i].size(), 78u) << "line " << i + 1;
        EXPECT_TRUE(keeps_margin(lines[i])) << "line " << i + 1;
    }
    EXPECT_TRUE(starts_at_margin(lines[0]));
}

// A heading is a line of capitals after a blank line (or at a page's top);
// at least two lines of its section follow it on the same page.
TEST(ShippedTexts, DocumentHeadingsAreNeverLeftAtThePageFoot) {
    const auto lines = lines_of(TAVIX_SOURCE_DIR "/data/TAVIX.DOC");
    const std::regex heading("  [A-Z][A-Z0-9 ()]*[A-Z0-9)]");
    int headings = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const bool after_break = lines[i - 1].empty() || i % page_lines == 0;
        if (!after_break || !std::regex_match(lines[i], heading)) continue;
        ++headings;
        const size_t row = i % page_lines;
        EXPECT_LE(row, page_lines - 3u) << lines[i] << " at row " << row << " of its page";
        EXPECT_FALSE(i + 1 < lines.size() && lines[i + 1].empty()) << lines[i] << " has no text after it";
    }
    EXPECT_GE(headings, 10);
}

}  // namespace
