// A fixture that runs each test inside a fresh scratch directory (the
// system reads and writes its files in the current directory) with the
// headless display, every video mode usable.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/host/host.h"
#include "screen/screen.h"
#include "support/run_tavix.h"

class InScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        static bool started = false;
        if (!started) host::start_headless(nullptr);
        started = true;
        for (int16_t& status : mode_status) status = mode_usable;
    }
    void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }

    ScratchDir dir_;

private:
    std::string previous_;
};
