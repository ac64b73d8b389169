// Printing to LPT1 through a real print spooler: a CUPS scheduler of the
// test's own, started by with_private_cups.sh, which gives CUPS_SERVER, the
// default queue's device file and the page log (job id and title a line).
// Its queues pass raw jobs into files unchanged; `closed` rejects jobs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/test_figure_support.h"
#include "platform/dos/printer_port.h"
#include "support/run_tavix.h"

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a command prints on standard output and standard error.
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

size_t completed_jobs() { return lines_of(output_of("lpstat -W completed -o")).size(); }

// Runs `submit`, then waits (at most 30 s) until the scheduler has finished
// one more job and logged it; returns its page log line.
template <typename Submit>
std::string submitted_job(Submit submit) {
    const size_t jobs = completed_jobs(), logged = lines_of(slurp(env("TEST_CUPS_PAGE_LOG"))).size();
    submit();
    for (int tries = 0; tries < 300; ++tries) {
        const std::vector<std::string> log = lines_of(slurp(env("TEST_CUPS_PAGE_LOG")));
        if (completed_jobs() > jobs && log.size() > logged) return log.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "no job completed";
}

std::string title_of(const std::string& page_log_line) {
    return page_log_line.substr(page_log_line.find(' ') + 1);
}

// A parallel printer device would take the jobs before the spooler.
class Spooler : public ::testing::Test {
protected:
    void SetUp() override {
        if (env("CUPS_SERVER").empty() || env("TEST_CUPS_DEVICE").empty())
            GTEST_SKIP() << "run by with_private_cups.sh";
        for (const std::string& device : printer::parallel_devices)
            if (access(device.c_str(), F_OK) == 0) GTEST_SKIP() << "a parallel printer is attached";
    }
};

TEST_F(Spooler, QueuePassesARawFileThroughByteForByte) {
    ScratchDir dir;
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 13 % 256);
    dir.write("job.bin", bytes);
    const std::string logged = submitted_job([&] {
        ASSERT_EQ(std::system(("lp -o raw -t proof '" + dir.file("job.bin") + "' > /dev/null").c_str()), 0);
    });
    EXPECT_EQ(title_of(logged), "proof");
    EXPECT_EQ(slurp(env("TEST_CUPS_DEVICE")), bytes);
}

// A figure computed by the program, stored under a name with blanks, quotes
// and shell characters; computed once for all the tests.
const std::string figure_name = "'$\"' ;>Q.BMP";
const std::string pcl_name = "'$\"' ;>Q.PCL";

const std::string& computed_figure() {
    static const std::string bytes = [] {
        ScratchDir dir;
        figure_test::write_config(dir);
        dir.write("FIG.CMD", "type M\nloc -0.75 0 2.75\nmaxi 60\ncolor 2\npal 1\nname FIG\nmode 1\n");
        run_tavix(dir, "", {"&FIG.CMD"});
        return dir.read("FIG.BMP");
    }();
    return bytes;
}

class SpoolerPrints : public Spooler, public ::testing::WithParamInterface<char> {};

// LPT1 with no device: the spooler's default queue receives exactly the
// bytes of the PCL file of the same choices, titled with the figure's name,
// and nothing that a shell would have made of the name runs.
TEST_P(SpoolerPrints, TheBytesOfThePclFileTitledWithTheFigureName) {
    ASSERT_GT(computed_figure().size(), 177u);
    ScratchDir dir;
    figure_test::write_config(dir);
    dir.write(figure_name, computed_figure());
    const std::string orientation(1, GetParam());
    const std::string to_file = "61<Enter>  " + orientation + "12 ", to_lpt1 = "1<Enter>  " + orientation + "11 ";
    RunResult run;
    const std::string logged = submitted_job([&] {
        run = run_tavix(dir, to_file + to_lpt1 + "<snap:list><Esc>7", {}, {"CUPS_SERVER=" + env("CUPS_SERVER")});
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    const std::string pcl = dir.read(pcl_name);
    ASSERT_GT(pcl.size(), 30000u);
    EXPECT_EQ(slurp(env("TEST_CUPS_DEVICE")), pcl);
    EXPECT_EQ(title_of(logged), figure_name);
    EXPECT_FALSE(dir.exists("Q.BMP"));
    Snapshot list;
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)" + figure_name));
}

INSTANTIATE_TEST_SUITE_P(Orientations, SpoolerPrints, ::testing::Values('1', '2'),
                         [](const auto& entry) { return entry.param == '1' ? "Portrait" : "Landscape"; });

class SpoolerRefuses : public Spooler, public ::testing::WithParamInterface<const char*> {};

// The spooler's own one-line reason is shown, broken at blanks over the
// rows it needs; then the list comes back.
TEST_P(SpoolerRefuses, ItsReasonIsShown) {
    ScratchDir dir;
    figure_test::write_config(dir);
    dir.write("FIG.BMP", computed_figure());
    const std::string setting = GetParam();
    const std::string said = lines_of(output_of("echo | env " + setting + " lp -o raw")).at(0);
    const RunResult run = run_tavix(dir, "61<Enter>  111 <snap:failed> <snap:list><Esc>7", {},
                                    {"CUPS_SERVER=" + env("CUPS_SERVER"), setting});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.bells, 0);
    Snapshot failed, list;
    ASSERT_TRUE(load_snapshot(dir, "failed", failed));
    EXPECT_TRUE(figure_test::shows(failed, 10, 23, "The page was not printed on LPT1:"));
    std::string shown;
    for (int row = 12; row < 15; ++row) {
        const std::string line = failed.row_text(row, 1);
        if (line.empty()) continue;
        shown += (shown.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
    EXPECT_EQ(shown, said);
    ASSERT_TRUE(load_snapshot(dir, "list", list));
    EXPECT_TRUE(figure_test::shows(list, 2, 0, "( 1)FIG.BMP"));
}

INSTANTIATE_TEST_SUITE_P(Settings, SpoolerRefuses,
                         ::testing::Values("PRINTER=closed", "PRINTER=no-such-printer",
                                           "CUPS_SERVER=127.0.0.1:1"),
                         [](const auto& entry) { return std::to_string(entry.index); });

}  // namespace
