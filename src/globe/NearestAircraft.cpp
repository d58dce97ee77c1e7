// NearestAircraft: which aircraft of the live and network lists lies nearest a point of the globe.
#include "globe/NearestAircraft.h"

#include <algorithm>
#include <cmath>

#include "globe/SphereGeometry.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"

namespace
{

struct Best
{
    float angle = 100.0f; // more than any angle, so the nearest aircraft anywhere wins
    wxString hex;
};

template <class List>
void FindNearest(const List* list, const GlobePoint& clicked, double radius, Best& best)
{
    if (!list)
        return;
    const int latitudeColumn = list->GetColumnPosition(colLatitude);
    const int longitudeColumn = list->GetColumnPosition(colLongitude);
    const int hexColumn = list->GetColumnPosition(colHex);
    for (size_t row = 0; row < list->GetCount(); ++row)
    {
        const double longitude = list->GetAttributeByColumn(row, longitudeColumn).GetAsDouble();
        if (longitude == 0.0)
            continue;
        const double latitude = list->GetAttributeByColumn(row, latitudeColumn).GetAsDouble();
        const GlobePoint at = GetSpherePoint(radius, latitude, longitude);
        // Rounding can take the cosine of two equal directions just past 1 (a click
        // exactly on an aircraft), where acos is not a number: clamped, that aircraft
        // is at angle 0. A cosine that is no number stays one.
        const double cosine = clicked.Dot(at) / (clicked.Length() * at.Length());
        const float angle = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)));
        // An angle that is not a number never wins.
        if (angle < best.angle)
        {
            best.angle = angle;
            best.hex = list->GetAttributeByColumn(row, hexColumn).GetAsString();
        }
    }
}

} // namespace

wxString PickNearestAircraft(const GlobePoint& screenPoint, double globeRadius, const zrAircraftList* live,
                             const zrNetworkList* network)
{
    // A point of the sky (or the origin, for a pixel outside the view) has no
    // position on the globe.
    const LatLon position = GetSphereLatLon(globeRadius, screenPoint);
    if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude))
        return wxString();
    const GlobePoint clicked = GetSpherePoint(globeRadius, position.latitude, position.longitude);
    Best best;
    FindNearest(live, clicked, globeRadius, best);
    FindNearest(network, clicked, globeRadius, best);
    return best.hex;
}
