// CameraLookAt: the eye, target and up vector that the globe view's camera, pitch and heading give every frame.
#pragma once
#include "globe/GlobeCamera.h"
#include "globe/GlobePoint.h"

struct CameraLookAt
{
    GlobePoint eye;
    GlobePoint target;
    GlobePoint up;
};

// The pitch kept within -89.999 .. 89.999, so the view never looks exactly down.
float ClampPitch(float pitch);

// The look-at of the camera for a pitch (degrees, 90 looks at the centre, 0 at the
// horizon; clamp it first) and a heading (degrees, 0 north, 90 east). The eye stands
// above the camera's position and the up vector is the local vertical; at a pole,
// where north is not defined, the axis is the one the meridian of the camera's
// longitude leads to.
CameraLookAt MakeCameraLookAt(const GlobeCamera& camera, float pitch, float heading, double globeRadius);
