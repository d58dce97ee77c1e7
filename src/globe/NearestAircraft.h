// NearestAircraft: which aircraft of the live and network lists lies nearest a point of the globe.
#pragma once
#include <wx/string.h>

#include "globe/GlobePoint.h"

class zrAircraftList;
class zrNetworkList;

// The Hex text of the aircraft whose position is nearest, as a central angle, the
// point of the globe under the given model point (the un-projected pixel); empty
// when no aircraft qualifies or the point lies off the globe (the sky, or a pixel
// outside the view). Aircraft at longitude 0 exactly have no position and are
// skipped. A network aircraft wins only when strictly nearer than every live one;
// among equal angles the first one met wins. Either list may be null.
wxString PickNearestAircraft(const GlobePoint& screenPoint, double globeRadius, const zrAircraftList* live,
                             const zrNetworkList* network);
