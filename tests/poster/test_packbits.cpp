// PackBits rows: what is packed unpacks to the same bytes, stays small for
// runs, and a damaged code is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poster/packbits.h"

namespace {

// packed_at_most bounds one packed row; the test packs the row twice and allows twice the bound.
struct RowCase {
    const char* name;
    std::vector<uint8_t> row;
    size_t packed_at_most;
};

// Expands (count, value) pairs in order, e.g. {{2, 7}, {1, 8}} gives 7, 7, 8.
std::vector<uint8_t> runs(std::initializer_list<std::pair<int, uint8_t>> parts) {
    std::vector<uint8_t> row;
    for (const auto& [count, value] : parts) row.insert(row.end(), static_cast<size_t>(count), value);
    return row;
}

std::vector<uint8_t> counting(int n) {
    std::vector<uint8_t> row;
    // Neighbours differ by 7 modulo 256, never 0, so the row has no two equal bytes in a row.
    for (int i = 0; i < n; ++i) row.push_back(static_cast<uint8_t>(i * 7));
    return row;
}

// Reads `rows` rows of `width` from `code`; false as unpack_row says.
bool unpack(const std::vector<uint8_t>& code, int width, int rows, std::vector<uint8_t>& out) {
    // The same pointer is handed to every row's call, so each row must decode from where the
    // previous one stopped; the loop ends at the first refusal.
    const uint8_t* in = code.data();
    out.assign(static_cast<size_t>(width) * rows, 0);
    bool ok = true;
    for (int r = 0; r < rows && ok; ++r)
        ok = unpack_row(in, code.data() + code.size(), out.data() + static_cast<size_t>(r) * width, width);
    return ok;
}

class PackBitsRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(PackBitsRow, UnpacksToTheSameBytes) {
    const RowCase& c = GetParam();
    const int width = static_cast<int>(c.row.size());
    std::vector<uint8_t> code;
    pack_row(c.row.data(), width, code);
    // Both rows go into one vector, so the second row's code follows the first's.
    pack_row(c.row.data(), width, code);  // two rows in a row
    EXPECT_LE(code.size(), 2 * c.packed_at_most);
    std::vector<uint8_t> back;
    ASSERT_TRUE(unpack(code, width, 2, back));
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + width), c.row);
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + width, back.end()), c.row);
    // A third row finds no code left and must be refused.
    EXPECT_FALSE(unpack(code, width, 3, back));  // the code ends there
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PackBitsRow,
    ::testing::Values(RowCase{"OnePixel", {9}, 2}, RowCase{"TwoEqual", {5, 5}, 2},
                      RowCase{"OneColour", runs({{2047, 3}}), 2 * 16},
                      RowCase{"RunsAndLiterals", runs({{1, 1}, {1, 2}, {300, 0}, {2, 7}, {1, 8}, {129, 255}}), 17},
                      RowCase{"NoRuns", counting(1000), 1000 + 8},
                      RowCase{"RunAtTheEnd", runs({{1, 4}, {1, 5}, {3, 6}}), 5}),
    [](const ::testing::TestParamInfo<RowCase>& c) { return std::string(c.param.name); });

TEST(PackBits, ADamagedCodeIsRefused) {
    std::vector<uint8_t> row;
    EXPECT_FALSE(unpack({0xFF, 3}, 3, 1, row)) << "a run longer than the row";
    EXPECT_FALSE(unpack({0x05, 1, 2}, 3, 1, row)) << "literal bytes beyond the row";
    EXPECT_FALSE(unpack({0x03, 1, 2}, 4, 1, row)) << "the code ends inside the literal bytes";
    EXPECT_FALSE(unpack({0xFE}, 3, 1, row)) << "a run without its byte";
    // Had header 128 been skipped, 0xFE 1 would fill the three bytes; refusal shows 128 is
    // rejected rather than ignored.
    EXPECT_FALSE(unpack({0x80, 0xFE, 1}, 3, 1, row)) << "the unused header 128";
    // 0xFE, 1 gives three 1s and 0x00, 2 one literal 2: exactly the four bytes of the row.
    EXPECT_TRUE(unpack({0xFE, 1, 0x00, 2}, 4, 1, row));
    EXPECT_EQ(row, (std::vector<uint8_t>{1, 1, 1, 2}));
}

}  // namespace
