// PixelRows: turning a picture upside down, row by row, between top-first pictures and bottom-first OpenGL buffers.
#include "globe/PixelRows.h"

#include <cstring>

std::vector<unsigned char> ReverseRows(const unsigned char* pixels, int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return {};
    const size_t row = static_cast<size_t>(width) * bytesPerPixel;
    std::vector<unsigned char> out(row * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[row * y], pixels + row * (height - 1 - y), row);
    return out;
}
