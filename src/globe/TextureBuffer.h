// TextureBuffer: a picture's pixels laid out for an OpenGL texture: power-of-two size, bottom row first, padded with zero.
#pragma once
#include <vector>

struct TextureBuffer
{
    int textureWidth = 0;
    int textureHeight = 0;
    int bytesPerPixel = 3; // 3 (RGB) or 4 (RGBA)
    std::vector<unsigned char> pixels;
};

// The smallest power of two not below the size (1 for sizes below 1).
int NextPowerOfTwo(int size);

// rgb holds width x height pixels, top row first; alpha, when given, one byte a pixel.
// The texture is the picture's size when both sides are powers of two, else the next
// powers of two; texture row y holds picture row height - 1 - y (so texture t = 0 is
// the picture's bottom), and the pixels beyond the picture are 0.
TextureBuffer MakeTextureBuffer(int width, int height, const unsigned char* rgb, const unsigned char* alpha);
