// Makes the program's icon in one size from a picture of a figure: the
// middle square of the picture, shrunk by averaging the pixels that fall
// into each icon pixel.
//
// Usage: make_icon PICTURE.png SIZE ICON.png
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<png_byte> rgb;  // three bytes a pixel, row by row
};

bool read_picture(const char* path, Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// Icon pixel (x, y) is the mean of the source pixels whose positions, scaled
// to the icon, fall into it.
Picture shrink_middle_square(const Picture& source, int size) {
    const int side = std::min(source.width, source.height);
    const int left = (source.width - side) / 2, top = (source.height - side) / 2;
    std::vector<long> sums(static_cast<size_t>(size) * size * 3), counts(static_cast<size_t>(size) * size);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const size_t cell = static_cast<size_t>(y * size / side) * size + static_cast<size_t>(x * size / side);
            const png_byte* pixel = &source.rgb[(static_cast<size_t>(top + y) * source.width + left + x) * 3];
            for (int k = 0; k < 3; ++k) sums[cell * 3 + k] += pixel[k];
            ++counts[cell];
        }
    Picture icon{size, size, std::vector<png_byte>(sums.size())};
    for (size_t i = 0; i < sums.size(); ++i) icon.rgb[i] = static_cast<png_byte>(sums[i] / counts[i / 3]);
    return icon;
}

bool write_picture(const char* path, const Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path, 0, picture.rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 4 ? std::atoi(argv[2]) : 0;
    if (size < 1 || size > 1024) {
        std::cerr << "usage: make_icon PICTURE.png SIZE ICON.png\n";
        return 2;
    }
    Picture picture;
    if (!read_picture(argv[1], picture) || std::min(picture.width, picture.height) < size) {
        std::cerr << "make_icon: " << argv[1] << ": not a picture of at least " << size << " pixels\n";
        return 1;
    }
    if (!write_picture(argv[3], shrink_middle_square(picture, size))) {
        std::cerr << "make_icon: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
