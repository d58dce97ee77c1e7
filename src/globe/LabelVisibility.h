// LabelVisibility: whether a label's anchor can be seen, from the depth the frame has drawn so far.
#pragma once
#include <optional>
#include <vector>

// The depth buffer over a window rectangle, bottom row first, as OpenGL reads it.
struct DepthSnapshot
{
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<float> values;

    // The depth at a window pixel; 1 (the far plane, nothing drawn) outside the rectangle.
    float At(int x, int y) const
    {
        if (x < left || y < bottom || x >= left + width || y >= bottom + height)
            return 1.0f;
        return values[static_cast<size_t>(y - bottom) * width + (x - left)];
    }
};

// Where an anchor lands: window position (origin bottom left) and depth (0 near, 1 far).
struct WindowPoint
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// As an occlusion query of a one-pixel point drawn at the anchor counts it: inside
// the viewport and between the near and far planes, on a pixel whose stored depth
// it does not exceed (the less-or-equal test, both depths in the buffer's bits).
bool PointPassesDepthTest(const WindowPoint& anchor, const DepthSnapshot& depth, const int viewport[4], int depthBits);

// Without queries: an anchor within 0 .. 10000 on both window axes is visible when
// the depth drawn at its (truncated) pixel lies within 0.05 / camera height (km) of
// its own; outside those bounds nothing is decided (none).
std::optional<bool> DepthMatches(const WindowPoint& anchor, const DepthSnapshot& depth, double cameraHeight);
