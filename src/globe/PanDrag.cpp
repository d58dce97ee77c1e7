// PanDrag: where a left-button drag over the globe moves the camera.
#include "globe/PanDrag.h"

#include <cmath>

std::optional<LatLon> PanDragTarget(double startLatitude, double startLongitude, const LatLon& pressed,
                                    const LatLon& current)
{
    LatLon target;
    target.latitude = startLatitude + (pressed.latitude - current.latitude);
    target.longitude = startLongitude + (pressed.longitude - current.longitude);
    if (!(target.latitude > -85 && target.latitude < 85) || !std::isfinite(target.longitude))
        return std::nullopt;
    return target;
}
