// LocationLayer: the visible saved locations, each a point with its name and its range rings with ticks and labels.
#pragma once
#include <wx/colour.h>

#include "globe/GlobeLayer.h"
#include "globe/RangeRing.h"

class LocationLayer : public GlobeLayer
{
public:
    void Draw(const GlobeFrameContext& frame) override;

private:
    // One ring: the circle and the ticks in the ring colour, the labels queued.
    static void DrawRing(const RangeRing& ring, const wxColour& colour, const wxColour& textColour,
                         LabelRenderer* labels);
};
