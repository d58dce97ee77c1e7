// LocationLayer: the visible saved locations, each a point with its name and its range rings with ticks and labels.
#pragma once
#include "globe/GlobeLayer.h"
#include "globe/RangeRingCache.h"

// The rings are built again only when the camera's height, a location or the ring
// settings change; a frame draws each ring's circle and ticks with one call.
class LocationLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;

    RangeRingCache m_rings;
};
