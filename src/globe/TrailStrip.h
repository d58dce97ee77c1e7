// TrailStrip: the line strip of an aircraft's trail: which points it draws, where and in which colours, ending at the aircraft.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobePoint.h"

struct Trail;

// One vertex of a strip with its colour (0 .. 1); laid out for OpenGL's vertex arrays.
struct StripVertex
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    GlobePoint point;
};

// A trail's drawn points: indices first up to, not including, end.
struct TrailRange
{
    size_t first = 0;
    size_t end = 0;
};

// The newest limit - 1 points of the trail, but never its first point (index 0); a
// limit of -1 stands for 65535. A trail longer than its limit (shared trails keep
// many more points than they draw) thus draws the points that lead up to the
// aircraft, not its oldest ones.
TrailRange TrailDrawRange(size_t count, int32_t limit);

struct TrailStripStyle
{
    const AircraftColourSet* colours = nullptr;
    ConfigColour aircraftColour; // the strip's colour until its first point
    bool trails3d = false;    // points at their altitude, else all at the float height
    bool heightLines = false; // a line down to the centre every tenth point
    double radius = 0;        // the Earth's, km
    double floatRadius = 0;   // where points float without altitudes, km from the centre
};

// Appends the strip to out: every drawn point that has a position, in the colour of
// its vertical state; at every index that is a multiple of 10 a faint line to the
// globe's centre and back when height lines are on; and last the aircraft itself, in
// the colour of the last point (the aircraft's colour when no point was drawn).
void BuildTrailStrip(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft,
                     std::vector<StripVertex>& out);

// A colour's bytes as OpenGL takes them, divided by 255.
StripVertex ColouredVertex(const ConfigColour& colour, float alpha, const GlobePoint& point);
