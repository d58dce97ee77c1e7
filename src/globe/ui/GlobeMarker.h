// GlobeMarker: one marker to draw on the globe (aircraft, airport, location), and DrawMarker, which draws it.
#pragma once
#include <wx/colour.h>

#include <cstdint>

#include "globe/GlobePoint.h"
#include "globe/MarkerGeometry.h"

class GlobeCamera;

// Built on the stack for one drawing. Set what differs from the construction values,
// then hand it to DrawMarker.
struct GlobeMarker
{
    explicit GlobeMarker(const GlobeCamera* camera) : m_camera(camera) {}

    const GlobeCamera* m_camera; // scales the line drawings with the viewing distance
    wxColour m_colour{255, 255, 255};
    int32_t m_markerType = kMarkerPoint; // MarkerTypeCode: 0 to 6
    float m_size = 1.0f;                 // point size in pixels (type 2), half edge in km (type 6)
    GlobePoint m_position;               // model coordinates, km
    double m_track = 0;                  // degrees, 0 north, 90 east
    // A second point on the line from the centre through the position; the line
    // drawings lie in the plane square to it. Aircraft use 100 x the position.
    GlobePoint m_radialReference;
};

// Draws the marker now, with the current OpenGL state (line width, blending) and the
// model-view in force, and leaves the current colour at the marker's. Point markers
// switch point smoothing on and leave the point size at the marker's. To draw many
// markers, gather them in a MarkerBatch: one call draws them all.
void DrawMarker(const GlobeMarker& marker);
