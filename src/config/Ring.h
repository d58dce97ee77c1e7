// One range ring of a saved location: range in nautical miles and the zooms it is drawn between.
#pragma once

struct Ring
{
    double m_range = 0;
    double m_minimumZoom = 0;
    double m_maximumZoom = 1000000;
};
