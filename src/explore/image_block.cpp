// The heap image block of the figure screen's strip.
#include "explore/image_block.h"

#include <new>

// A size that is not positive, or memory that cannot be had, gives false; a failed allocation
// still drops any earlier block, so grab and put_back then do nothing.
bool HeapImage::allocate(const ScreenRect& rect) {
    const long size = gfx::image_size(rect.x1, rect.y1, rect.x2, rect.y2);
    if (size <= 0) return false;
    bytes_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!bytes_) return false;
    size_ = static_cast<size_t>(size);
    rect_ = rect;
    return true;
}

void HeapImage::release() {
    bytes_.reset();
    size_ = 0;
}

// Does nothing until allocate has succeeded, or after release.
void HeapImage::grab() {
    if (bytes_) gfx::get_image(rect_.x1, rect_.y1, rect_.x2, rect_.y2, bytes_.get());
}

void HeapImage::put_back() const {
    if (bytes_) gfx::put_image(rect_.x1, rect_.y1, bytes_.get(), size_);
}
