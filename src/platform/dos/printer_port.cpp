// LPT1: the device or file named by TAVIX_LPT1, a parallel printer device,
// or the print spooler, and writing a whole job to a device.
#include "platform/dos/printer_port.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/dos/broken_pipe_held.h"
#include "platform/dos/unique_fd.h"

namespace printer {

const std::vector<std::string> parallel_devices = {"/dev/lp0", "/dev/usb/lp0"};

namespace {

using Clock = std::chrono::steady_clock;

// A device that is busy takes no bytes for a while; it is asked again after
// this pause. (The parallel port driver cannot be polled for room.)
constexpr timespec busy_pause = {0, 2'000'000};

std::string failure(const std::string& device, int error) {
    return device + ": " + std::strerror(error);
}

// Non-blocking, so that a FIFO without a reader or a printer that never
// becomes ready cannot hold the program; write_job waits within its bound.
int open_for_job(const std::string& path, int extra_flags) {
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | extra_flags, 0666);
}

}  // namespace

Delivery write_job(int fd, const std::string& job, const std::string& device, int timeout_ms) {
    const BrokenPipeHeld held;  // a reader that closes early fails the job, not the program
    size_t sent = 0;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (sent < job.size()) {
        const ssize_t written = write(fd, job.data() + sent, job.size() - sent);
        if (written > 0) {
            sent += static_cast<size_t>(written);
            deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno != EAGAIN) {
            return {false, failure(device, errno)};
        } else if (Clock::now() >= deadline) {
            return {false, device + ": the printer took no data for " + std::to_string(timeout_ms / 1000) + " s"};
        } else {
            nanosleep(&busy_pause, nullptr);
        }
    }
    return {true, {}};
}

Delivery send_to_lpt1(const std::string& job, const std::string& title,
                      const std::vector<std::string>& devices) {
    const char* named = std::getenv("TAVIX_LPT1");
    if (named && *named) {
        UniqueFd fd(open_for_job(named, O_APPEND | O_CREAT));
        if (!fd.is_open()) return {false, failure(named, errno)};
        return write_job(fd.get(), job, named, answer_timeout_ms);
    }
    for (const std::string& device : devices) {
        UniqueFd fd(open_for_job(device, 0));
        if (fd.is_open()) return write_job(fd.get(), job, device, answer_timeout_ms);
    }
    return submit_to_spooler(job, title);
}

}  // namespace printer
