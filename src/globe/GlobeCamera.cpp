// GlobeCamera: where the globe view's camera stands (latitude, longitude, distance from the centre) and its zoom limits.
#include "globe/GlobeCamera.h"

#include <cmath>

// Holds the camera's position and moves it in steps that grow with its height, so motion is finer
// near the ground. The constructor stores its values unchecked; the limits apply once the camera
// zooms or pans.
GlobeCamera::GlobeCamera(double latitude, double longitude, double distance, double minDistance, double maxDistance)
    : m_latitude(latitude),
      m_longitude(longitude),
      m_distance(distance),
      m_minDistance(minDistance),
      m_maxDistance(maxDistance)
{}

void GlobeCamera::ZoomCamera(float amount)
{
    const float step = static_cast<float>(Height() * amount / 1000.0);
    // A NaN would pass both limit checks below and stay in m_distance.
    if (!std::isfinite(step))
        return;
    m_distance += step;
    if (m_distance < m_minDistance + 1.5)
        m_distance = m_minDistance + 1.5;
    if (m_distance > m_maxDistance)
        m_distance = m_maxDistance;
}

void GlobeCamera::PanCamera(float westward, float northward)
{
    const double height = Height();
    // At a height of 4000 km, a northward amount of 10 adds 1 degree.
    const double latitude = m_latitude + northward * height / 40000.0;
    const double longitude = m_longitude - westward * height / 40000.0;
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    m_latitude = latitude;
    m_longitude = longitude;
    if (m_latitude > 90)
        m_latitude = 90;
    if (m_latitude < -90)
        m_latitude = -89.9;
}
