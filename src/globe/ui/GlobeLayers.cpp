// GlobeLayers: the one list of what a globe frame draws and does, in its order, registered when the view is built.
#include "globe/ui/GlobeLayers.h"

#include "globe/GlobeFrameStep.h"
#include "globe/GlobeLayerStack.h"
#include "globe/ui/AircraftLabelLayer.h"
#include "globe/ui/AircraftLayer.h"
#include "globe/ui/AirportLayer.h"
#include "globe/ui/CompassLayer.h"
#include "globe/ui/LabelLayer.h"
#include "globe/ui/LocationLayer.h"
#include "globe/ui/OutlineLayer.h"
#include "globe/ui/SkyLayer.h"
#include "globe/ui/SurfaceLayer.h"

namespace
{

void ApplyInput(const GlobeFrameContext& frame)
{
    if (frame.m_applyInput)
        frame.m_applyInput();
}

} // namespace

void RegisterGlobeLayers(GlobeLayerStack& layers)
{
    // The star and compass pictures are set up before the tiles: a missing one ends
    // the program before the slow part of the set-up.
    layers.Add(std::make_unique<SkyLayer>(), GlobeSetUpOrder::First);
    layers.Add(std::make_unique<SurfaceLayer>());
    // The mouse and the pop-up menu's requests, against the depth of the globe just
    // drawn: picks and pan drags read the globe under the pointer, and nothing else
    // covers it yet.
    layers.Add(std::make_unique<GlobeFrameStep>(&ApplyInput));
    layers.Add(std::make_unique<AircraftLabelLayer>());
    layers.Add(std::make_unique<AirportLayer>());
    layers.Add(std::make_unique<LocationLayer>());
    layers.Add(std::make_unique<OutlineLayer>());
    // After everything the labels are tested against, before the aircraft that cover them.
    layers.Add(std::make_unique<LabelLayer>());
    // The aircraft are read, then drawn: at thousands of them each takes a while, and a
    // frame drawn over several turns of the event loop may part the two.
    auto aircraft = std::make_unique<AircraftLayer>();
    AircraftLayer& aircraftLayer = *aircraft;
    layers.Add(std::make_unique<GlobeFrameStep>(GlobeFrameStep::PartedStep(
        [&aircraftLayer](const GlobeFrameContext& frame,
                         std::optional<std::chrono::steady_clock::time_point> until) {
            return aircraftLayer.Read(frame, until);
        })));
    layers.Add(std::move(aircraft));
    layers.Add(std::make_unique<CompassLayer>(), GlobeSetUpOrder::First);
}
