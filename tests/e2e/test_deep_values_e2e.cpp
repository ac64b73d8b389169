// Deep values typed into the parameter entry: exponents and values longer
// than the field reach the figure as typed (the saved file's exact window),
// the review shows a small height in exponent form, and a malformed or too
// large value rings the bell and leaves the field open.
#include <gtest/gtest.h>

#include <string>

#include "explore/short_real.h"
#include "files/figure_extension.h"
#include "files/figure_file.h"
#include "screen/field_editing.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The MSet entry with the first three fields typed, the rest defaults; the
// figure is computed and saved as F.BMP.
std::string typed_mset(const std::string& x, const std::string& y, const std::string& height) {
    return "3" + x + "<Enter>" + y + "<Enter>" + height + "<Enter>" + repeat("<Enter>", 6) +
           "<Enter><F3>F<Enter>xx";
}

// The value of `name` in a figure file's deep window extension, empty
// without one.
std::string extension_value(const std::string& bytes, const std::string& name) {
    const size_t signature = bytes.find(figure_extension_signature, figure_header_bytes);
    if (signature == std::string::npos) return "";
    const size_t at = bytes.find("\n" + name + " ", signature);
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 2;
    return bytes.substr(start, bytes.find('\n', start) - start);
}

TEST(DeepValues, TypedExponentsAndLongValuesReachTheFigureExactly) {
    const std::string x = "-0.743643887037158704752191506114774";
    const std::string y = "0.131825904205311970493132056385139";
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, and_leave(typed_mset(x, y, "2.5E-25")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1);  // the computation's end
    const std::string bytes = dir.read("F.BMP");
    EXPECT_EQ(extension_value(bytes, "x_center"), x);
    EXPECT_EQ(extension_value(bytes, "y_center"), y);
    EXPECT_EQ(extension_value(bytes, "height"), "2.5E-25");
}

TEST(DeepValues, ReviewShowsASmallHeightInExponentForm) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, typed_mset("-0.75", "0.1", "5e-4") + "<F4><Enter><snap:review>");
    ASSERT_EQ(run.status, 3) << run.err;  // the script ends at the review
    const FigureFile figure = read_figure(dir, "F.BMP");
    ASSERT_TRUE(figure.ok);
    EXPECT_EQ(figure.header.height, 5e-4);
    Snapshot review;
    ASSERT_TRUE(load_snapshot(dir, "review", review));
    const std::string height = exponent_real(119 * figure.header.dy, 12);
    EXPECT_EQ(height.find("E-004"), height.size() - 5) << height;
    EXPECT_TRUE(shows(review, 8, 14, "height    = " + height + " "));
}

// "1e" and "1e999" are refused at Enter with the bell and the field stays
// open; a character past the longest decimal is refused with the bell and
// the rest is kept whole.
TEST(DeepValues, MalformedTooLargeOrTooLongValuesRingTheBell) {
    const std::string long_x = "-0." + std::string(field::long_real_limit - 3, '1');
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(typed_mset("1e<Enter><Bksp><Bksp>" + long_x + "2", "1e999<Enter><Bksp><Bksp><Bksp>0",
                                  "1e-20")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 4);  // "1e", the 1201st character, "1e999", the computation
    const std::string bytes = dir.read("F.BMP");
    EXPECT_EQ(extension_value(bytes, "x_center"), long_x);
    EXPECT_EQ(extension_value(bytes, "y_center"), "1e0");
}

}  // namespace
