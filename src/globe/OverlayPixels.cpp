// OverlayPixels: a premultiplied picture the size of the view and the part of it drawn on, emptied part by part.
#include "globe/OverlayPixels.h"

#include <algorithm>

void OverlayPixels::Begin(int newWidth, int newHeight)
{
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    if (newWidth != width || newHeight != height)
    {
        width = newWidth;
        height = newHeight;
        pixels.assign(static_cast<size_t>(width) * height, 0);
    }
    else if (!IsEmpty())
    {
        for (int row = bottom; row < top; ++row)
            std::fill_n(Row(row) + left, right - left, 0u);
    }
    static_cast<DrawnPart&>(*this) = DrawnPart{};
}

void DrawnPart::Touch(int l, int r, int b, int t)
{
    left = std::min(left, l);
    right = std::max(right, r);
    bottom = std::min(bottom, b);
    top = std::max(top, t);
}
