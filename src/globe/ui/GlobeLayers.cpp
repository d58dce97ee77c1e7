// GlobeLayers: the one list of the layers the globe view draws, registered when the view is built.
#include "globe/ui/AircraftLabelLayer.h"
#include "globe/ui/AircraftLayer.h"
#include "globe/ui/AirportLayer.h"
#include "globe/ui/CompassLayer.h"
#include "globe/ui/GLScreen.h"
#include "globe/ui/GlobeLayers.h"
#include "globe/ui/LabelLayer.h"
#include "globe/ui/LocationLayer.h"
#include "globe/ui/OutlineLayer.h"
#include "globe/ui/SkyLayer.h"
#include "globe/ui/SurfaceLayer.h"

void RegisterGlobeLayers(GLScreen& view)
{
    GlobeLayerStack& layers = view.Layers();
    layers.Add(GlobeStage::Sky, std::make_unique<SkyLayer>());
    layers.Add(GlobeStage::Compass, std::make_unique<CompassLayer>(view));
    layers.Add(GlobeStage::Surface, std::make_unique<SurfaceLayer>(view));
    layers.Add(GlobeStage::Airports, std::make_unique<AirportLayer>(view));
    layers.Add(GlobeStage::Locations, std::make_unique<LocationLayer>(view));
    layers.Add(GlobeStage::Outlines, std::make_unique<OutlineLayer>());
    layers.Add(GlobeStage::AircraftLabels, std::make_unique<AircraftLabelLayer>(view));
    layers.Add(GlobeStage::Labels, std::make_unique<LabelLayer>(view));
    layers.Add(GlobeStage::Aircraft, std::make_unique<AircraftLayer>());
}
