// LPT1 without a BIOS printer service: a whole print job is handed to a
// parallel printer when there is one, otherwise to the system's print
// spooler as one raw job.
#pragma once

#include <string>
#include <vector>

namespace printer {

// What became of a job: handed over whole, or not, and why in one line.
struct Delivery {
    bool handed_over = false;
    std::string reason;
};

// The parallel printer devices looked for, in order, when TAVIX_LPT1 is not set.
extern const std::vector<std::string> parallel_devices;

// How long the printer or the spooler may take no bytes, or the spooler
// give no answer, before the job is given up.
constexpr int answer_timeout_ms = 60000;

// LPT1 in order: the file or device named by TAVIX_LPT1 (appended to, and
// a failure there is final, since the user named it); else the first of
// `devices` that opens for writing; else the spooler, with `title` as the
// job's title.
Delivery send_to_lpt1(const std::string& job, const std::string& title,
                      const std::vector<std::string>& devices = parallel_devices);

// Writes the whole job to an open descriptor, waiting at most `timeout_ms`
// for the device to take the next bytes.
Delivery write_job(int fd, const std::string& job, const std::string& device, int timeout_ms);

// Runs `lp -o raw -t TITLE` (found on PATH, without a shell) with the job on
// its standard input. Handed over when lp read it all and exited with 0;
// otherwise the reason is lp's first line on standard error, or our own.
// A spooler that does not finish within `timeout_ms` is killed.
Delivery submit_to_spooler(const std::string& job, const std::string& title,
                           int timeout_ms = answer_timeout_ms);

}  // namespace printer
