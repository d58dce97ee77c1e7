// OutlinePoint: one point of a coastline outline, or a marker that starts a new polyline.
#pragma once

struct OutlinePoint
{
    double m_latitude = 0;     // degrees
    double m_longitude = 0;    // degrees
    bool m_startsLine = false; // a marker: no segment is drawn from or to it; its position is 0, 0
};
