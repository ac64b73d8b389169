// LPT1 without a BIOS: the named file, the parallel devices, the print
// spooler (stand-in `lp` scripts on PATH) and every way a job is not taken.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/dos/printer_port.h"
#include "support/run_tavix.h"

namespace {

// A job with every byte value, longer than a pipe holds.
std::string large_job() {
    std::string job;
    for (int i = 0; i < 300000; ++i) job += static_cast<char>(i * 7 % 256);
    return job;
}

// Each test gets its own PATH (a folder of stand-in programs) and no
// TAVIX_LPT1; both come back afterwards.
class PrinterPort : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* path = std::getenv("PATH")) saved_path_ = path;
        if (const char* named = std::getenv("TAVIX_LPT1")) saved_lpt1_ = named;
        unsetenv("TAVIX_LPT1");
        ASSERT_EQ(mkdir(dir_.file("bin").c_str(), 0755), 0);
        setenv("PATH", (dir_.file("bin") + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", saved_path_.c_str(), 1);
        if (!saved_lpt1_.empty()) setenv("TAVIX_LPT1", saved_lpt1_.c_str(), 1);
    }
    // A stand-in `lp`: a shell script run in place of the spooler.
    void fake_lp(const std::string& body) const {
        dir_.write("bin/lp", "#!/bin/sh\n" + body + "\n");
        chmod(dir_.file("bin/lp").c_str(), 0755);
    }
    // An `lp` that records its arguments, one a line, and the job.
    void recording_lp() const {
        fake_lp("printf '%s\\n' \"$@\" > '" + dir_.file("args") + "'; cat > '" + dir_.file("job") + "'");
    }
    void no_lp_anywhere() const { setenv("PATH", dir_.file("bin").c_str(), 1); }
    std::vector<std::string> no_devices() const { return {dir_.file("no-such-device")}; }

    ScratchDir dir_;

private:
    std::string saved_path_, saved_lpt1_;
};

TEST_F(PrinterPort, NamedFileGetsTheJobAppendedAndWinsOverEverythingElse) {
    recording_lp();
    dir_.write("lpt1.out", "old");
    dir_.write("device", "");
    setenv("TAVIX_LPT1", dir_.file("lpt1.out").c_str(), 1);
    const std::string job = large_job();
    const printer::Delivery delivery = printer::send_to_lpt1(job, "FIG1.BMP", {dir_.file("device")});
    EXPECT_TRUE(delivery.handed_over) << delivery.reason;
    EXPECT_EQ(dir_.read("lpt1.out"), "old" + job);
    EXPECT_EQ(dir_.read("device"), "");
    EXPECT_FALSE(dir_.exists("job"));
}

// The user named it: a failure there is reported, never passed over.
TEST_F(PrinterPort, NamedFileThatCannotBeWrittenIsReported) {
    recording_lp();
    ASSERT_EQ(mkdir(dir_.file("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(dir_.file("fifo").c_str(), 0644), 0);
    const struct {
        std::string path, error;
    } cases[] = {{dir_.file("folder"), "Is a directory"},
                 {dir_.file("fifo"), "No such device or address"},  // no one reads it
                 {dir_.file("missing/lpt1.out"), "No such file or directory"},
                 {"/dev/full", "No space left on device"}};
    for (const auto& named : cases) {
        SCOPED_TRACE(named.path);
        setenv("TAVIX_LPT1", named.path.c_str(), 1);
        const printer::Delivery delivery = printer::send_to_lpt1("\x1B" "E", "FIG1.BMP", no_devices());
        EXPECT_FALSE(delivery.handed_over);
        EXPECT_EQ(delivery.reason, named.path + ": " + named.error);
    }
    EXPECT_FALSE(dir_.exists("job"));
}

TEST_F(PrinterPort, FirstDeviceThatOpensGetsTheJob) {
    recording_lp();
    ASSERT_EQ(mkdir(dir_.file("busy").c_str(), 0755), 0);  // exists, does not open for writing
    dir_.write("second", "");
    dir_.write("third", "");
    const std::string job = large_job();
    const printer::Delivery delivery = printer::send_to_lpt1(
        job, "FIG1.BMP", {dir_.file("missing"), dir_.file("busy"), dir_.file("second"), dir_.file("third")});
    EXPECT_TRUE(delivery.handed_over) << delivery.reason;
    EXPECT_EQ(dir_.read("second"), job);
    EXPECT_EQ(dir_.read("third"), "");
    EXPECT_FALSE(dir_.exists("missing"));  // a device is never created
    EXPECT_FALSE(dir_.exists("job"));
}

// No device: lp gets the job on its standard input as one raw job titled
// with the figure file's name, as a single argument that no shell reads.
TEST_F(PrinterPort, WithoutADeviceTheSpoolerGetsOneRawJob) {
    recording_lp();
    ASSERT_EQ(mkdir(dir_.file("busy").c_str(), 0755), 0);
    const std::string title = "'$\"' ;>Q.BMP";
    const std::string job = large_job();
    const printer::Delivery delivery = printer::send_to_lpt1(job, title, {dir_.file("busy")});
    EXPECT_TRUE(delivery.handed_over) << delivery.reason;
    EXPECT_EQ(dir_.read("args"), "-o\nraw\n-t\n" + title + "\n");
    EXPECT_EQ(dir_.read("job"), job);
    EXPECT_FALSE(dir_.exists("Q.BMP"));
}

struct Refusal {
    const char* name;
    const char* lp_script;  // empty: no lp on PATH at all
    const char* reason;
};

class SpoolerRefusal : public PrinterPort, public ::testing::WithParamInterface<Refusal> {};

// Refusals: a job larger than a pipe into an lp that does not read it must
// not end the program by SIGPIPE, and leaves no SIGPIPE pending or blocked.
TEST_P(SpoolerRefusal, IsReportedWithItsReason) {
    if (*GetParam().lp_script)
        fake_lp(GetParam().lp_script);
    else
        no_lp_anywhere();
    const printer::Delivery delivery = printer::send_to_lpt1(large_job(), "FIG1.BMP", no_devices());
    EXPECT_FALSE(delivery.handed_over);
    EXPECT_EQ(delivery.reason, GetParam().reason);
    sigset_t blocked, pending;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&blocked, SIGPIPE));
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

INSTANTIATE_TEST_SUITE_P(
    Spoolers, SpoolerRefusal,
    ::testing::Values(
        Refusal{"NoSpooler", "", "No parallel printer and no print spooler (lp) found"},
        Refusal{"SaysWhy", "echo 'lp: Error - No default destination.' >&2; exit 1",
                "lp: Error - No default destination."},
        Refusal{"SaysWhyAfterABlankLine", "printf '\\n  lp: out of paper  \\r\\nmore\\n' >&2; exit 1",
                "lp: out of paper"},
        Refusal{"SaysNothing", "exit 3", "The print spooler refused the page (status 3)"},
        Refusal{"ReadsPartAndSucceeds", "head -c 1000 > /dev/null; exit 0",
                "The print spooler did not take the whole page"},
        Refusal{"DiesOfASignal", "cat > /dev/null; kill -9 $$", "The print spooler ended abnormally"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(PrinterPort, SpoolerThatHangsIsGivenUpAfterTheWait) {
    // One never reads the job; one reads it all and then never ends.
    for (const char* script : {"exec sleep 30", "exec 3<&0; cat <&3 > /dev/null 2>&1 & exec sleep 30"}) {
        SCOPED_TRACE(script);
        fake_lp(script);
        const auto start = std::chrono::steady_clock::now();
        const printer::Delivery delivery = printer::submit_to_spooler(large_job(), "FIG1.BMP", 1000);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(delivery.handed_over);
        EXPECT_EQ(delivery.reason, "The print spooler gave no answer within 1 s");
        EXPECT_LT(waited, std::chrono::seconds(10));
    }
}

TEST_F(PrinterPort, DeviceThatTakesNoBytesIsGivenUpAfterTheWait) {
    ASSERT_EQ(mkfifo(dir_.file("fifo").c_str(), 0644), 0);
    const int reader = open(dir_.file("fifo").c_str(), O_RDONLY | O_NONBLOCK);  // never reads
    const int device = open(dir_.file("fifo").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(device, 0);
    const printer::Delivery delivery = printer::write_job(device, large_job(), "/dev/lp0", 1000);
    EXPECT_FALSE(delivery.handed_over);
    EXPECT_EQ(delivery.reason, "/dev/lp0: the printer took no data for 1 s");
    close(device);
    close(reader);
}

}  // namespace
