/*
 * Blocks SIGPIPE for the calling thread while the object lives; the destructor restores the mask
 * saved at construction.
 */
#include "platform/dos/broken_pipe_held.h"

#include <pthread.h>
#include <time.h>

BrokenPipeHeld::BrokenPipeHeld() {
    sigemptyset(&pipe_signal_);
    sigaddset(&pipe_signal_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal_, &previous_);
}

BrokenPipeHeld::~BrokenPipeHeld() {
    // Only when SIGPIPE was unblocked before: restoring the mask would deliver a pending one, so
    // it is taken off first.
    if (!sigismember(&previous_, SIGPIPE)) {
        sigset_t pending;
        const timespec no_wait = {0, 0};
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) sigtimedwait(&pipe_signal_, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
