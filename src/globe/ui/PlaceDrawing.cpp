// PlaceDrawing: how the airport and location layers draw a point mark and queue a name.
#include "globe/ui/PlaceDrawing.h"

#include "globe/ui/LabelRenderer.h"

// Builds point markers for places, draws them at once, and passes place names on to a label queue
// instead of drawing them.
GlobeMarker PlacePointMarker(const GlobeCamera* camera, const wxColour& colour, float size, const GlobePoint& at)
{
    GlobeMarker marker(camera);
    marker.m_colour = colour;
    marker.m_markerType = kMarkerPoint;
    marker.m_size = size;
    marker.m_position = at;
    // A point further out along the same line from the origin: (1, 2, 3) gives (100, 200, 300).
    marker.m_radialReference = at * 100;
    return marker;
}

void DrawPlacePoint(const GlobeCamera* camera, const wxColour& colour, float size, const GlobePoint& at)
{
    DrawMarker(PlacePointMarker(camera, colour, size, at));
}

void QueuePlaceLabel(LabelRenderer* labels, const PlaceLabel& label, const wxColour& colour)
{
    if (labels && !label.text.empty())
        labels->AddLabel(label.text, label.anchor.x, label.anchor.y, label.anchor.z, colour);
}
