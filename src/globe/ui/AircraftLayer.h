// AircraftLayer: every aircraft of the live and network lists as a marker with its trail, leader line and the selected aircraft's distance line.
#pragma once
#include <vector>

#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobeLayer.h"
#include "globe/TrailStrip.h"

class AircraftRecord;
class zrAircraftListIDManager;

// Drawn after the labels, with the perspective projection loaded afresh and the
// camera's model-view; leaves texturing off, blending and line smoothing on and the
// line width at 2. Reads the lists and the settings afresh every frame and changes
// neither.
class AircraftLayer : public GlobeLayer
{
public:
    void Draw(const GlobeLayerContext& context) override { DrawAircraft(context); }

    // The live list first, with the trail toggle "Trails", then the network list with
    // "m_networkTrails".
    void DrawAircraft(const GlobeLayerContext& context);
    // One aircraft of a list, with that list's column manager and trail toggle.
    void DrawAircraftRecord(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                            const GlobeLayerContext& context, const GlobeAircraftSettings& settings,
                            bool listTrails);

private:
    // Reused from aircraft to aircraft and frame to frame.
    std::vector<StripVertex> m_strip;
};
