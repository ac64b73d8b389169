// Reading the help file: header, page table and page texts, including files
// that promise more than they hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "shell/help_file.h"

namespace {

// The deleter lets each File close its temporary file when it goes out of scope; a tmpfile
// disappears when it is closed.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The rewind puts the read position back at byte 0; without it, readers would start at the end of
// what was just written.
File file_of(const std::string& bytes) {
    File file(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

// Writes little-endian bytes, lowest first: 27 gives bytes 1B 00 00 00.
std::string le32(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A help file whose page table holds `offsets` as they are, followed by `texts`.
std::string help_bytes(int32_t pages, const std::string& table, const std::string& texts) {
    // The 8-character signature plus the 4-byte count make a 12-byte header, so with n table
    // entries the texts begin at 12 + 4n. A negative count keeps its bit pattern: -1 becomes FF FF
    // FF FF.
    return "TAVF0.97" + le32(static_cast<uint32_t>(pages)) + table + texts;
}

// The buffer has room for help_page_chars characters plus a terminating zero. It is prefilled with
// 'x', so any byte the reader fails to write before its zero shows up in the result.
std::string page_of(const std::string& bytes, int32_t page) {
    File file = file_of(bytes);
    char text[help_page_chars + 1];
    std::memset(text, 'x', sizeof text);
    read_help_page(file.get(), page, text);
    return text;
}

// All eight signature characters must match, and the count is read as signed, so -1 is accepted. A
// file shorter than the 12-byte header fails.
TEST(HelpHeader, SignatureAndPageCount) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
        int32_t pages;
    } cases[] = {
        {"valid", help_bytes(3, "", ""), true, 3},
        {"negative count", help_bytes(-1, "", ""), true, -1},
        {"first half wrong", "TAVG0.97" + le32(1), false, 0},
        {"second half wrong", "TAVF0.98" + le32(1), false, 0},
        {"no page count", "TAVF0.97\x01", false, 0},
        {"empty", "", false, 0},
    };
    for (const Case& c : cases) {
        File file = file_of(c.bytes);
        int32_t pages = 0;
        EXPECT_EQ(read_help_header(file.get(), pages), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(pages, c.pages) << c.name;
        }
    }
}

// The header (12 bytes) plus two entries (8 bytes) place "second\0" at 20 and "first\0" at 27. The
// table lists 27 first.
TEST(HelpPage, PagesInTableOrderEndAtTheirZero) {
    // Page 0 stored after page 1: offsets need not ascend.
    const std::string bytes = help_bytes(2, le32(27) + le32(20), std::string("second\0first\0", 14));
    EXPECT_EQ(page_of(bytes, 0), "first");
    EXPECT_EQ(page_of(bytes, 1), "second");
}

// With le32(16) and a count of 5, the file is 21 bytes, so entry 3 would lie at 12 + 12 = 24, past
// the end. The last two cases read up to the end of the file, or up to help_page_chars characters.
TEST(HelpPage, WhatLiesOutsideTheFileReadsAsEmptyOrCut) {
    const std::string texts = std::string("last page without zero");
    struct Case {
        const char* name;
        std::string bytes;
        int32_t page;
        std::string text;
    } cases[] = {
        {"offset past the end", help_bytes(1, le32(1000), "x"), 0, ""},
        {"negative offset", help_bytes(1, le32(0xFFFFFFF0u), "x"), 0, ""},
        {"table entry past the end", help_bytes(5, le32(16), std::string("only\0", 5)), 3, ""},
        {"page number far out", help_bytes(5, le32(16), std::string("only\0", 5)), 0x7FFFFFFF, ""},
        {"text ends with the file", help_bytes(1, le32(16), texts), 0, texts},
        {"text longer than a page", help_bytes(1, le32(16), std::string(2500, 'a')), 0,
         std::string(help_page_chars, 'a')},
    };
    for (const Case& c : cases) EXPECT_EQ(page_of(c.bytes, c.page), c.text) << c.name;
}

TEST(HelpPage, TitleIsTheRestOfAFirstLineThatBeginsWithAFullStop) {
    struct Case {
        const char* text;
        const char* title;  // null: no title
        const char* body;
    } cases[] = {
        {".Zoom\n body\n", "Zoom", " body\n"},
        {".Only a title", "Only a title", ""},
        {".\nbody", "", "body"},
        {"no title\n.not one\n", nullptr, "no title\n.not one\n"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // The sentinels "unset" and nullptr make any case in which split_help_page leaves title or
        // body unwritten fail.
        const char* title = "unset";
        const char* body = nullptr;
        split_help_page(&text[0], title, body);
        if (c.title)
            EXPECT_STREQ(title, c.title) << c.text;
        else
            EXPECT_EQ(title, nullptr) << c.text;
        EXPECT_STREQ(body, c.body) << c.text;
    }
}

}  // namespace
