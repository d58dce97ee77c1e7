// PanDrag: where a left-button drag over the globe moves the camera.
#pragma once
#include <optional>

#include "globe/SphereGeometry.h"

// The camera position for a drag that started with the camera at the start position
// and has moved the globe point under the mouse from `pressed` to `current`. None when
// the new latitude is not strictly within -85 .. 85 or a value is not a number (the
// mouse is over the sky or the pole): the camera then stays.
std::optional<LatLon> PanDragTarget(double startLatitude, double startLongitude, const LatLon& pressed,
                                    const LatLon& current);
