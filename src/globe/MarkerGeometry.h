// MarkerGeometry: the shapes of the globe's markers (arrows, stick aircraft, point, cube), turned to a track in the plane tangent to the globe.
#pragma once
#include <cstdint>
#include <vector>

#include "globe/GlobePoint.h"

// Marker types as the settings store them.
enum MarkerTypeCode : int32_t
{
    kMarkerArrow = 0,         // "Arrow (Directional)"
    kMarkerColouredArrow = 1, // "Coloured Arrow (Directional)"
    kMarkerPoint = 2,         // "Point"
    kMarkerSimpleArrow = 3,   // "Simple Arrow (Directional)"
    kMarkerStickAircraft = 4, // "Stick Aircraft(Directional)"
    kMarkerNone = 5,
    kMarkerCube = 6,
};

enum class MarkerKind
{
    Nothing,
    Lines, // segments around the position
    Point, // one point of the marker's size at the position
    Cube,  // an axis-aligned cube of the marker's half edge around the position
};

// A segment relative to the marker's position. Segments without a colour of their
// own take the marker's.
struct MarkerSegment
{
    GlobePoint from;
    GlobePoint to;
    bool ownColour = false;
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct MarkerShape
{
    MarkerKind kind = MarkerKind::Nothing;
    std::vector<MarkerSegment> segments;
};

// Where a marker stands and which way it points.
struct MarkerPose
{
    GlobePoint position;        // model point of the marker
    GlobePoint radialReference; // a second point on the line from the centre through it
    double track = 0;           // degrees, 0 north, 90 east
    GlobePoint eye;             // the camera, which sets the scale
};

// The unit vector of local west in the plane tangent to the globe at the unit
// direction up. Turned by 270 degrees (counterclockwise, seen from outside) it points
// north, so a track measured clockwise from north turns it the compass way at every
// position. At the poles, where west is not defined, it is the west of the meridian
// of longitude 0.
GlobePoint MarkerReferenceDirection(const GlobePoint& up);

// The shape of a marker type. Line drawings lie in the tangent plane with their nose
// along the track and a size of |position - eye| / 90, so they keep about the same
// size on the screen. Types outside 0 to 6, and a radial reference at the centre,
// draw nothing.
MarkerShape BuildMarkerShape(int32_t type, const MarkerPose& pose);
