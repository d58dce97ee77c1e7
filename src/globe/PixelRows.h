// PixelRows: turning a picture upside down, row by row, between top-first pictures and bottom-first OpenGL buffers.
#pragma once
#include <cstddef>
#include <vector>

// The rows of a tightly packed buffer (width x height pixels of bytesPerPixel bytes)
// in reverse order.
std::vector<unsigned char> ReverseRows(const unsigned char* pixels, int width, int height, int bytesPerPixel);
