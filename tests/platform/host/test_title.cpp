// The title bar as a status line: its parts joined after "TAVIX", an empty
// part left out, and the title written beside a snapshot.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/title.h"
#include "support/run_tavix.h"

namespace {

TEST(Title, JoinsThePartsThatAreSet) {
    title::set(title::Part::computation, "1 in 33");
    EXPECT_EQ(title::text(), "TAVIX - 1 in 33");
    title::set(title::Part::figure, "x = -0.75");
    EXPECT_EQ(title::text(), "TAVIX - x = -0.75 - 1 in 33");
    title::set(title::Part::computation, "");
    EXPECT_EQ(title::text(), "TAVIX - x = -0.75");
    title::set(title::Part::figure, "");
    EXPECT_EQ(title::text(), "TAVIX");
    EXPECT_TRUE(title::ever_set());
}

TEST(Title, GoesBesideASnapshot) {
    ScratchDir dir;
    host::start_headless("<snap:shot>x", dir.path().c_str());
    title::set(title::Part::figure, "height 1e-30");
    EXPECT_EQ(keyboard::read_raw(), 'x');
    EXPECT_EQ(dir.read("shot.title"), "TAVIX - height 1e-30\n");
    title::set(title::Part::figure, "");
}

}  // namespace
