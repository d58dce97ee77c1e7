// RangeRing: one range ring of a saved location: its circle, tick marks, bearing and range labels, and the location's own point.
#pragma once
#include <utility>
#include <vector>

#include "config/Location.h"
#include "globe/GlobePoint.h"
#include "globe/PlaceLabel.h"
#include "globe/SphereGeometry.h"

// Nautical miles in a kilometre.
constexpr double kNauticalMilesPerKm = 0.539956803;

// More ticks than this (a hand-edited config.ini) are not drawn: no ring is worth a
// frame's time.
constexpr int kMaxRingTicks = 3600;

// How the rings are marked (display settings).
struct RingMarking
{
    int tickCount = 8;       // ticks round the ring, the first to the north; 0 (or more than kMaxRingTicks) for none
    bool angleLabels = true; // each tick's bearing at its outer end
    bool rangeLabels = true; // the range at the inner end of the north and south ticks
    int angleUnits = 1;      // 1: degrees; otherwise whole radians (still with the degree sign)
};

struct RangeRing
{
    std::vector<GlobePoint> circle;                       // one line strip, not closed
    std::vector<std::pair<GlobePoint, GlobePoint>> ticks; // from 1.1 to 0.9 times the range
    std::vector<PlaceLabel> labels;
};

// The ring of the range (nautical miles) around the centre, lifted with the camera's
// height above the surface (km) so that it stays above the globe's surface.
RangeRing BuildRangeRing(double rangeNm, const LatLon& centre, double globeRadius, double cameraHeight,
                         const RingMarking& marking);

// Where a location's point and name are drawn: R + h / 100 over its position.
GlobePoint LocationPoint(const Location& location, double globeRadius, double cameraHeight);
