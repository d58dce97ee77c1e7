// GlobeSphere: the globe's sphere record: the Earth's radius, whether its display list has been compiled and whether it is closed.
#pragma once

struct GlobeSphere
{
    double m_radius = 6371.0; // km
    bool m_listBuilt = false;
    // The drawn surface covers the whole sphere (every tile was there), so it hides
    // what lies behind it.
    bool m_closed = false;
};
