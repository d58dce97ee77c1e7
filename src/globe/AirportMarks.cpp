// AirportMarks: where the airports are drawn and named, and from which camera heights.
#include "globe/AirportMarks.h"

#include "globe/GlobeCamera.h"
#include "globe/SphereGeometry.h"

// Decides from the camera's height whether airports show, and places their marks and names on a
// sphere that widens as the camera climbs.
bool AirportsShownFrom(const GlobeCamera& camera)
{
    return camera.Height() < kAirportZoomShare * (camera.m_maxDistance - camera.m_minDistance);
}

std::vector<PlaceLabel> PlaceAirports(const std::vector<AirportRecord*>& airports, double globeRadius,
                                      double cameraHeight)
{
    std::vector<PlaceLabel> marks;
    marks.reserve(airports.size());
    // At a camera height of 1000 km this is 9.9 km above the surface.
    const double radius = globeRadius + cameraHeight / 100.0 - 0.1;
    // Null entries are skipped, so indexes may differ from the input's.
    for (const AirportRecord* airport : airports)
        if (airport)
            marks.push_back(
                PlaceLabel{airport->m_name, GetSpherePoint(radius, airport->m_latitude, airport->m_longitude)});
    return marks;
}
