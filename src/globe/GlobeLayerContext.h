// GlobeLayerContext: what one frame hands to each of the globe's layers: the session, both lists, the sphere and the camera.
#pragma once

class zrDatabase;
class zrAircraftList;
class zrNetworkList;
struct GlobeSphere;
class GlobeCamera;

// Filled once per frame, after the first frame's set-up. The lists are null while the
// session has none (no receiver connected); the session is null in tests of the view.
struct GlobeLayerContext
{
    zrDatabase* m_session = nullptr;
    zrAircraftList* m_aircraftList = nullptr;
    zrNetworkList* m_networkList = nullptr;
    GlobeSphere* m_globe = nullptr;
    GlobeCamera* m_camera = nullptr;
};
