// CameraLookAt: the eye, target and up vector that the globe view's camera, pitch and heading give every frame.
#include "globe/CameraLookAt.h"

#include <cmath>

#include "globe/SphereGeometry.h"

float ClampPitch(float pitch)
{
    if (pitch < -89.999f)
        return -89.999f;
    if (pitch > 89.999f)
        return 89.999f;
    return pitch;
}

CameraLookAt MakeCameraLookAt(const GlobeCamera& camera, float pitch, float heading, double globeRadius)
{
    const double latitude = camera.m_latitude;
    const double longitude = camera.m_longitude;
    CameraLookAt view;
    view.eye = GetSpherePoint(camera.m_distance, latitude, longitude);
    // The unit direction of the eye; taken from the position so that an eye at the
    // centre (a stored distance of 0) still has one.
    const GlobePoint u = GetSpherePoint(1.0, latitude, longitude);
    const GlobePoint north = GetSpherePoint(camera.m_distance, 90, 0);
    const GlobePoint n = north / north.Length();
    GlobePoint a = n.Cross(u);
    const double length = a.Length();
    if (length > 1e-9)
    {
        a = a / length;
    }
    else
    {
        // Over a pole the cross product vanishes; its limit along the meridian is this.
        const double lambda = longitude * M_PI / 180.0;
        a = GlobePoint{std::cos(lambda), -std::sin(lambda), 0.0};
    }
    const double tilt = -(90.0 + latitude) * M_PI / 180.0;
    const GlobePoint p = GetSpherePoint(globeRadius, pitch, heading);
    const GlobePoint d = RotateAboutAxis(RotateAboutAxis(p, a, tilt), u, -longitude * M_PI / 180.0);
    view.target = view.eye + d;
    view.up = RotateAboutAxis(GetSpherePoint(300, -90, longitude + 180), a, tilt);
    return view;
}
