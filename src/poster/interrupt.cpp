/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag that requested() reads. The handler only sets the
 * flag; sa_flags of 0 leaves out SA_RESTART, so interrupted waiting calls return.
 */
#include "poster/interrupt.h"

#include <csignal>

namespace interrupt {

namespace {

volatile std::sig_atomic_t stop_requested = 0;

void on_stop_signal(int) { stop_requested = 1; }

}  // namespace

void catch_stop_signals() {
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool requested() { return stop_requested != 0; }

}  // namespace interrupt
