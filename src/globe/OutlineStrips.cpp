// OutlineStrips: the outlines turned into great-circle line strips at the radius they are drawn at.
#include "globe/OutlineStrips.h"

#include <cmath>

#include "globe/OutlineSet.h"
#include "globe/SphereArcs.h"
#include "log/ProgramLog.h"

namespace
{
constexpr double kSegmentLength = 100.0; // km
}

int OutlineLevel(double cameraHeight)
{
    return cameraHeight > kOutlineLiftHeight ? 1 : 0;
}

std::vector<OutlineStrip> BuildOutlineStrips(const OutlineSet& outlines, double radius)
{
    std::vector<OutlineStrip> strips;
    const SegmentPair pair{radius, kSegmentLength};
    for (size_t k = 0; k < outlines.m_outlines.size(); ++k)
    {
        const std::vector<OutlinePoint>& points = outlines.m_outlines[k];
        bool open = false; // the last strip goes on from the point before
        for (size_t i = 1; i < points.size(); ++i)
        {
            const OutlinePoint& a = points[i - 1];
            const OutlinePoint& b = points[i];
            // A marker holds the position 0, 0, so an arc to or from it would run to that spot on
            // the globe. Both pairs that touch it are skipped, and the next arc opens a new strip.
            if (a.m_startsLine || b.m_startsLine)
            {
                open = false;
                continue;
            }
            // AddRecords drops such points already, but the outlines are a public member and may
            // be filled another way. Here only the arc is left out: the second point still starts
            // the next pair.
            if (std::fabs(a.m_latitude - b.m_latitude) > OutlineSet::kMaxJump ||
                std::fabs(a.m_longitude - b.m_longitude) > OutlineSet::kMaxJump)
            {
                LogMessage("---------- WARNING -------: Lat/long outline longer than 90 degrees. Runtime Drop point.");
                open = false;
                continue;
            }
            const std::vector<GlobePoint> arc = GreatCircleVertices(radius, LatLon{a.m_latitude, a.m_longitude, 0},
                                                                    LatLon{b.m_latitude, b.m_longitude, 0}, pair);
            // A strip is opened only once there is an arc to put in it, so a lone point between
            // two markers leaves no strip. The joint between arcs is stored once: arcs of 3 and 4
            // vertices make a strip of 6.
            if (!open)
            {
                strips.push_back(OutlineStrip{k, {}});
                strips.back().vertices.push_back(arc.front());
                open = true;
            }
            // The arc starts where the strip ends.
            strips.back().vertices.insert(strips.back().vertices.end(), arc.begin() + 1, arc.end());
        }
    }
    return strips;
}
