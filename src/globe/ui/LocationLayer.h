// LocationLayer: the visible saved locations, each a point with its name and its range rings with ticks and labels.
#pragma once
#include <wx/colour.h>

#include "globe/GlobeLayer.h"
#include "globe/RangeRing.h"

class GLScreen;

class LocationLayer : public GlobeLayer
{
public:
    explicit LocationLayer(GLScreen& view) : m_view(view) {}
    void Draw(const GlobeLayerContext& context) override;

private:
    // One ring: the circle and the ticks in the ring colour, the labels queued.
    void DrawRing(const RangeRing& ring, const wxColour& colour, const wxColour& textColour);

    GLScreen& m_view;
};
