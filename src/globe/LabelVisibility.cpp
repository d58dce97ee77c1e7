// LabelVisibility: whether a label's anchor can be seen, from the depth the frame has drawn so far.
#include "globe/LabelVisibility.h"

#include <cmath>

bool PointPassesDepthTest(const WindowPoint& anchor, const DepthSnapshot& depth, const int viewport[4], int depthBits)
{
    if (!(anchor.z >= 0.0 && anchor.z <= 1.0))
        return false; // clipped by the near or far plane
    const double px = std::floor(anchor.x);
    const double py = std::floor(anchor.y);
    if (!(px >= viewport[0] && py >= viewport[1] && px < viewport[0] + viewport[2] && py < viewport[1] + viewport[3]))
        return false;
    const double scale = std::ldexp(1.0, depthBits > 0 && depthBits < 32 ? depthBits : 24) - 1.0;
    const float stored = depth.At(static_cast<int>(px), static_cast<int>(py));
    return std::llround(anchor.z * scale) <= std::llround(static_cast<double>(stored) * scale);
}

std::optional<bool> DepthMatches(const WindowPoint& anchor, const DepthSnapshot& depth, double cameraHeight)
{
    if (!(anchor.x > 0 && anchor.x < 10000 && anchor.y > 0 && anchor.y < 10000))
        return std::nullopt;
    const float stored = depth.At(static_cast<int>(anchor.x), static_cast<int>(anchor.y));
    return std::fabs(stored - anchor.z) < 0.05 / cameraHeight;
}
