// Writing to a reader that has gone (a spooler that quit, a FIFO closed
// early) raises SIGPIPE, which would end the program: while one of these
// lives the signal is held blocked, so the write fails with EPIPE instead,
// and one that arrived is taken off before the mask returns.
#pragma once

#include <signal.h>

class BrokenPipeHeld {
public:
    BrokenPipeHeld();
    ~BrokenPipeHeld();
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
    sigset_t pipe_signal_, previous_;
};
