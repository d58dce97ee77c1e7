// TextureBuffer: a picture's pixels laid out for an OpenGL texture: power-of-two size, bottom row first, padded with zero.
#include "globe/TextureBuffer.h"

#include <algorithm>
#include <cstring>

#include "globe/PixelRows.h"

// Sizes a texture and fills it in stages: colour and alpha are interleaved, the rows reversed, and
// the result padded if the picture is smaller than the texture. The 1 << 30 limit stops the
// doubling before it would overflow an int.
int NextPowerOfTwo(int size)
{
    int power = 1;
    while (power < size && power < (1 << 30))
        power <<= 1;
    return power;
}

TextureBuffer MakeTextureBuffer(int width, int height, const unsigned char* rgb, const unsigned char* alpha)
{
    TextureBuffer buffer;
    buffer.bytesPerPixel = alpha ? 4 : 3;
    // An unusable picture gives sizes of 0 and no pixels, though bytesPerPixel is already set.
    if (width <= 0 || height <= 0 || !rgb)
        return buffer;
    buffer.textureWidth = NextPowerOfTwo(width);
    buffer.textureHeight = NextPowerOfTwo(height);
    const int bpp = buffer.bytesPerPixel;

    std::vector<unsigned char> picture(static_cast<size_t>(width) * height * bpp);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
    {
        std::memcpy(&picture[i * bpp], rgb + i * 3, 3);
        if (alpha)
            picture[i * bpp + 3] = alpha[i];
    }
    std::vector<unsigned char> flipped = ReverseRows(picture.data(), width, height, bpp);
    if (buffer.textureWidth == width && buffer.textureHeight == height)
    {
        buffer.pixels = std::move(flipped);
        return buffer;
    }
    buffer.pixels.assign(static_cast<size_t>(buffer.textureWidth) * buffer.textureHeight * bpp, 0);
    const size_t row = static_cast<size_t>(width) * bpp;
    // Rows are packed in flipped but spaced by the texture's width in the buffer: an RGB picture 3
    // wide in a texture 4 wide copies 9 bytes to offsets 0, 12, 24, leaving 3 zero bytes after
    // each.
    for (int y = 0; y < height; ++y)
        std::memcpy(&buffer.pixels[static_cast<size_t>(y) * buffer.textureWidth * bpp], &flipped[row * y], row);
    return buffer;
}
