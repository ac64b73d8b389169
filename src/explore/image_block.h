// Image blocks that hold what lies under a box, cursor or message drawn over
// a figure, so that putting them back leaves the picture as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/kit/graphics.h"

// A rectangle of the screen in pixels, corners included.
struct ScreenRect {
    gfx::coord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A block on the heap, allocated once for a rectangle and refilled as often
// as needed (the figure screen's strip).
class HeapImage {
public:
    // False when the memory cannot be had.
    bool allocate(const ScreenRect& rect);
    void release();
    void grab();            // get image of the rectangle
    void put_back() const;  // put image at the rectangle's top-left corner

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
    ScreenRect rect_;
};

// A block in a fixed buffer, for the thin strips under a box's edges and a
// cursor's arms: saving them can never fail for lack of memory.
template <size_t capacity>
class FixedImage {
public:
    // Saves the rectangle; a rectangle too large for the buffer is not held.
    void grab(const ScreenRect& rect) {
        const long size = gfx::image_size(rect.x1, rect.y1, rect.x2, rect.y2);
        held_ = size > 0 && static_cast<size_t>(size) <= capacity;
        if (!held_) return;
        size_ = static_cast<size_t>(size);
        rect_ = rect;
        gfx::get_image(rect.x1, rect.y1, rect.x2, rect.y2, bytes_);
    }
    // Puts the held block back once; afterwards nothing is held.
    void put_back() {
        if (held_) gfx::put_image(rect_.x1, rect_.y1, bytes_, size_);
        held_ = false;
    }

private:
    uint8_t bytes_[capacity] = {};
    size_t size_ = 0;
    ScreenRect rect_;
    bool held_ = false;
};
