// GlobeCamera: where the globe view's camera stands (latitude, longitude, distance from the centre) and its zoom limits.
#pragma once

class GlobeCamera
{
public:
    GlobeCamera(double latitude, double longitude, double distance, double minDistance, double maxDistance);

    // Height above the surface: distance minus the minimum distance.
    double Height() const { return m_distance - m_minDistance; }

    // Moves by height x amount / 1000 (single precision), kept within 1.5 km above the
    // minimum and the maximum. A negative amount moves closer.
    void ZoomCamera(float amount);
    // Moves north and west by amount x height / 40000 degrees; a latitude above 90
    // becomes 90, one below -90 becomes -89.9.
    void PanCamera(float westward, float northward);

    double m_latitude;    // degrees
    double m_longitude;   // degrees
    double m_distance;    // km from the globe's centre
    double m_minDistance; // km; the globe's radius
    double m_maxDistance; // km
};
