// TrailStrip: the line strip of an aircraft's trail: which points it draws, where and in which colours, ending at the aircraft.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "globe/AircraftPlan.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobePoint.h"
#include "globe/ScreenTransform.h"

struct Trail;
struct TrailPoint;

// One vertex of a strip with its colour (0 .. 1); laid out for OpenGL's vertex arrays.
struct StripVertex
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    GlobePoint point;
};

// A height line is a line of alpha 0.2 drawn down and back up again: once with the
// alpha of both passes, 1 - 0.8 x 0.8, it shows the same at half the cost.
inline constexpr float kHeightLineAlpha = 0.36f;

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
    bool trails3d = false;       // points at their altitude, else all at the float height
    bool heightLines = false;    // a line down to the centre every tenth point
    // How far under the surface the height lines end (km). Hidden there by the globe
    // point by point or by the depth of the exact globe; OpenGL's lines, whose depth
    // is set a little nearer the eye than the globe's, end at the surface itself.
    double underGround = kUnderGround;
    double radius = 0;           // the Earth's, km
    double floatRadius = 0;      // where points float without altitudes, km from the centre
    // With a screen, a point that lands less than the step (pixels) from the last
    // point kept is left out of the strip, unless it is the newest drawn: the strip
    // shows the same within a pixel with far fewer segments (a trail seen from afar
    // puts many points on one pixel). Height lines are all kept.
    const ScreenTransform* screen = nullptr;
    double minimumStep = 0;
    // At most this many pixels to a kilometre anywhere along the trail (0: not
    // known): points closer to the last kept one than half a step by that measure are
    // merged without being placed on the screen.
    double pixelsPerKilometre = 0;
    // With a screen, straight runs of one colour are drawn as one line each (below).
    // Only for lines hidden point by point, or by a depth test that sets them nearer
    // the eye than the globe (the aircraft layer's OpenGL lines): a long chord between
    // points in the air sinks into the globe in its middle, where a plain depth test
    // would cut it.
    bool straightRuns = false;
};

// With a screen, a run of strip points of one colour that stay within this many
// pixels of the straight line from the run's first point to its last is drawn as
// that one line: an aircraft flying straight leaves hundreds of steps of a pixel or
// two that show the same as one line, at a small part of the cost.
inline constexpr double kStraightRunTolerance = 0.25;
// The most points a straight run leaves out before a new run begins.
inline constexpr size_t kStraightRunMost = 16;

// What a trail draws: one line strip, and separate line segments for its height lines.
struct TrailDrawing
{
    std::vector<StripVertex> strip;
    std::vector<StripVertex> heightLines; // pairs of vertices

    void Clear()
    {
        strip.clear();
        heightLines.clear();
    }
};

// Appends the trail to out. The strip runs through every drawn point that has a
// position, in the colour of its vertical state, and ends at the aircraft in the
// colour of the last point (the aircraft's colour when no point was drawn). With
// height lines on, every point whose index is a multiple of 10 also gets a faint
// line down towards the globe's centre, which ends just under the surface (the globe
// hides the rest).
void BuildTrailStrip(const Trail& trail, const TrailStripStyle& style, const GlobePoint& aircraft, TrailDrawing& out);

// Where a strip being built stands: the last point kept on the screen and the colour
// of the last point drawn.
struct TrailStripState
{
    bool kept = false;
    double keptX = 0; // window pixels
    double keptY = 0;
    double keptLatitude = 0; // degrees
    double keptLongitude = 0;
    double keptAltitude = 0; // km
    double keptCosine = 1;   // of the latitude
    ConfigColour last;
    bool lastSet = false;
    // The straight run the strip's last vertex ends: its first vertex on the screen,
    // and the points left out of it so far (the last vertex is kept, as keptX/Y).
    bool lastOnScreen = false; // the strip's last vertex is at keptX/Y
    bool inRun = false;
    double runX = 0;
    double runY = 0;
    size_t runLeftOut = 0;
    std::array<double, kStraightRunMost> leftOutX{};
    std::array<double, kStraightRunMost> leftOutY{};
};

// The steps of BuildTrailStrip: each drawn point in turn (its index in the trail;
// the newest drawn point is never merged), then the end at the aircraft.
void AddStripPoint(const TrailPoint& point, size_t index, bool newest, const TrailStripStyle& style,
                   TrailStripState& state, TrailDrawing& out);
void EndTrailStrip(const TrailStripStyle& style, const TrailStripState& state, const GlobePoint& aircraft,
                   TrailDrawing& out);

// A colour's bytes as OpenGL takes them, divided by 255.
StripVertex ColouredVertex(const ConfigColour& colour, float alpha, const GlobePoint& point);
