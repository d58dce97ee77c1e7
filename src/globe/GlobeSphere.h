// GlobeSphere: the globe's sphere record: the Earth's radius and whether its display list has been compiled.
#pragma once

struct GlobeSphere
{
    double m_radius = 6371.0; // km
    bool m_listBuilt = false;
};
