// OverlayPixels: a premultiplied picture the size of the view and the part of it drawn on, emptied part by part.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

// The part of a picture drawn on: [left, right) x [bottom, top), empty when nothing.
struct DrawnPart
{
    // Counts [l, r) x [b, t) as drawn on.
    void Touch(int l, int r, int b, int t);
    bool IsEmpty() const { return left >= right || bottom >= top; }

    int left = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MAX;
    int top = INT_MIN;
};

// Bottom row first, bytes red, green, blue, alpha in memory order (as OpenGL reads
// RGBA bytes on a little-endian machine), premultiplied. Emptying clears only what
// was drawn on, not the whole picture.
struct OverlayPixels : DrawnPart
{
    // Makes the picture the size, empty.
    void Begin(int width, int height);
    uint32_t* Row(int y) { return &pixels[static_cast<size_t>(y) * width]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Source over, premultiplied, two channels at a time: the pixel kept by what the
// source leaves uncovered (each product rounded), plus the source. A source of alpha
// 0 leaves the pixel as it is.
inline uint32_t OverPremultiplied(uint32_t pixel, uint32_t source)
{
    const uint32_t keep = 255 - (source >> 24);
    uint32_t rb = (pixel & 0x00FF00FF) * keep + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t ga = ((pixel >> 8) & 0x00FF00FF) * keep + 0x00800080;
    ga = (ga + ((ga >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return source + (rb | ga);
}
