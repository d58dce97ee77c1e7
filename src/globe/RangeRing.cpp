// RangeRing: one range ring of a saved location: its circle, tick marks, bearing and range labels, and the location's own point.
#include "globe/RangeRing.h"

#include <wx/unichar.h>

#include <cmath>

#include "globe/SphereArcs.h"

namespace
{

// The tick's bearing as its label shows it: whole degrees, or whole radians.
wxString AngleText(int tick, int ticks, int angleUnits)
{
    const double share = static_cast<double>(tick) / ticks;
    // The cast drops the fraction: of 16 ticks, tick 1 stands at 22.5 degrees and shows 22.
    const int value = static_cast<int>(angleUnits == 1 ? 360.0 * share : 2.0 * M_PI * share);
    return wxString::Format("%d", value) + wxUniChar(0xB0);
}

} // namespace

RangeRing BuildRangeRing(double rangeNm, const LatLon& centre, double globeRadius, double cameraHeight,
                         const RingMarking& marking)
{
    RangeRing ring;
    const double R = globeRadius;
    const double lift = cameraHeight / 100.0 - 0.1;
    // Nautical miles to kilometres, the unit of the radius: 100 becomes about 185.2.
    const double distance = rangeNm / kNauticalMilesPerKm;
    ring.circle =
        CircleOnSphereVertices(distance, (cameraHeight - lift / R) / 500.0, centre, SegmentPair{R, rangeNm / 10.0});

    // Scaling a surface point by this moves it out along its radius to R + lift, leaving its
    // latitude and longitude alone.
    const double scale = (R + lift) / R;
    auto at = [&](double along, double bearing) {
        const LatLon p = DestinationPoint(along, bearing, R, centre.latitude, centre.longitude);
        return GetSpherePoint(R, p.latitude, p.longitude) * scale;
    };
    // A count over the limit becomes 0, not the limit. With 0 or a negative count the loop never
    // runs, so nothing is divided by 0.
    const int ticks = marking.tickCount <= kMaxRingTicks ? marking.tickCount : 0;
    for (int i = 0; i < ticks; ++i)
    {
        const double bearing = 2.0 * M_PI * i / ticks;
        const GlobePoint outer = at(1.1 * distance, bearing);
        const GlobePoint inner = at(0.9 * distance, bearing);
        ring.ticks.emplace_back(outer, inner);
        if (marking.angleLabels)
            ring.labels.push_back(PlaceLabel{AngleText(i, ticks, marking.angleUnits), outer});
        // With 8 ticks these are ticks 0 and 4. With a single tick both tests meet on tick 0,
        // which still gets one label.
        if ((i == 0 || i == ticks / 2) && marking.rangeLabels)
            ring.labels.push_back(PlaceLabel{wxString::Format("%.0f nm", rangeNm), inner});
    }
    return ring;
}

GlobePoint LocationPoint(const Location& location, double globeRadius, double cameraHeight)
{
    // The ring's lift is 0.1 less, so this point lies 0.1 km higher than the ticks.
    return GetSpherePoint(globeRadius + cameraHeight / 100.0, location.m_latitude, location.m_longitude);
}
