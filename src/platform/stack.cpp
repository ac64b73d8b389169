// How much of the main thread's stack is left, so that deep recursion can
// stop before it overflows the real stack.
#include <pthread.h>

#include <cstdint>

#include "platform/host.h"

namespace host {
namespace {

// The lowest address of the calling thread's stack (it grows downwards).
uintptr_t stack_bottom() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* low = nullptr;
    size_t size = 0;
    const int result = pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    return result == 0 ? reinterpret_cast<uintptr_t>(low) : 0;
}

}  // namespace

size_t stack_bytes_left() {
    // The program has one thread, so the bottom is looked up once. The frame
    // address, unlike a local's address, is on the real stack even where a
    // sanitizer moves locals elsewhere.
    static const uintptr_t bottom = stack_bottom();
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return bottom != 0 && here > bottom ? here - bottom : 0;
}

}  // namespace host
