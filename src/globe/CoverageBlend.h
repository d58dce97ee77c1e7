// CoverageBlend: blending a glyph's coverage of one colour into premultiplied pixels, as source over.
#pragma once
#include <cstddef>
#include <cstdint>

#include "globe/OverlayPixels.h"

// Pixels hold premultiplied bytes red, green, blue, alpha in memory order (on a
// little-endian machine: red in the low byte). A colour is given the same way with
// alpha 255: red | green << 8 | blue << 16 | 255 << 24.
inline uint32_t CoverageColour(unsigned char red, unsigned char green, unsigned char blue)
{
    return red | (static_cast<uint32_t>(green) << 8) | (static_cast<uint32_t>(blue) << 16) | 0xFF000000u;
}

// One pixel: the colour at coverage a over the pixel, each channel c x a / 255 +
// d x (255 - a) / 255 (each product rounded), so coverage 0 leaves the pixel as it is.
// The sum of the two never exceeds 255, so each channel stays in its byte.
inline uint32_t BlendCoveragePixel(uint32_t pixel, uint32_t a, uint32_t colour)
{
    // Two channels at a time, each in 16 bits of its own; alpha 255 x a / 255 is a.
    uint32_t sourceRb = (colour & 0x00FF00FF) * a + 0x00800080;
    sourceRb = ((sourceRb + ((sourceRb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t sourceGa = ((colour >> 8) & 0x00FF00FF) * a + 0x00800080;
    sourceGa = (sourceGa + ((sourceGa >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return OverPremultiplied(pixel, sourceRb | sourceGa);
}

// A run of pixels, each with its coverage: what BlendCoveragePixel gives each, made
// several pixels at a time where the processor can.
void BlendCoverageRun(uint32_t* pixels, const unsigned char* coverage, int count, uint32_t colour);

// The same for a block of rows of 8 x eights pixels each, with nothing left at their
// ends: pixel row r starts at pixels + r x pixelStep (a step below 0 goes down the
// picture), coverage row r at coverage + r x coverageStep.
void BlendCoverageBlock(uint32_t* pixels, std::ptrdiff_t pixelStep, const unsigned char* coverage,
                        std::ptrdiff_t coverageStep, int rows, int eights, uint32_t colour);
