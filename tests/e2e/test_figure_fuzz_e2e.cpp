// Random key scripts (seeded, bounded) for the figure menu, the zoom box and
// Measure: the program survives them, and the picture is intact afterwards.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

// Keys that keep each tool open: no Enter in the zoom box, no 'j' over an
// MSet, no leaving keys in the menu, no F6 (its rays draw over the picture).
const std::vector<std::string> menu_keys = {"<F2>", "2", "x", "1", "9", "<Up>",
                                            "<F1>", "<Enter>", "<Tab>", "<PgDn>", "<lt>"};
const std::vector<std::string> zoom_keys = {"<Up>", "<Down>", "<Left>", "<Right>", "<PgUp>", "<PgDn>",
                                            "8", "2", "4", "6", "9", "3", "+", "-", "H", "K",
                                            "M", "P", "I", "Q", "x", "<F1>", "<Del>"};
const std::vector<std::string> measure_keys = {"<Up>", "<Down>", "<Left>", "<Right>", "8", "2", "4",
                                               "6", "+", "-", "H", "K", "M", "P", "x", "<Enter>",
                                               "<F1>", "<CtrlEnter>"};

std::string random_keys(std::mt19937& random, const std::vector<std::string>& alphabet, int count) {
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string keys;
    for (int i = 0; i < count; ++i) keys += alphabet[pick(random)];
    return keys;
}

struct FuzzCase {
    const char* name;
    unsigned seed;
    std::string figure_keys;
    bool jset;
};

class FigureFuzz : public ::testing::TestWithParam<FuzzCase> {};

TEST_P(FigureFuzz, SurvivesAndLeavesThePictureIntact) {
    const FuzzCase& c = GetParam();
    std::mt19937 random(c.seed);
    std::vector<std::string> measure = measure_keys;
    if (c.jset) measure.insert(measure.end(), {"j", "J"});  // refused over a JSet
    std::string keys = c.figure_keys + "<Enter><F2><snap:before>x";
    for (int round = 0; round < 2; ++round) {
        // A key after the menu keys: Display may be waiting for one.
        keys += random_keys(random, menu_keys, 40) + "x";
        keys += "<F4>" + random_keys(random, zoom_keys, 120) + "<Esc>";
        // Left after the random keys: used up by a period read-out if one waits.
        keys += "<F5>" + random_keys(random, measure, 120) + "<Left><Esc>";
    }
    keys += "<F2><snap:after>x";
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, and_leave(keys));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_TRUE(same_pixels(before, after));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FigureFuzz,
                         ::testing::Values(FuzzCase{"mset_1", 1, mset_defaults(), false},
                                           FuzzCase{"mset_2", 20261212, mset_defaults(), false},
                                           FuzzCase{"jset_3", 3, jset_defaults(), true}),
                         [](const ::testing::TestParamInfo<FuzzCase>& param_info) {
                             return param_info.param.name;
                         });

}  // namespace
