// GlobeStage: the fixed places in a globe frame where layers draw, in drawing order.
#pragma once

// A frame runs the stages in this order. Between Surface and AircraftLabels the view
// applies the mouse (pending picks, pan and rotate drags, wheel zoom) against the
// depth of the globe just drawn.
enum class GlobeStage
{
    Sky,            // the star box, behind everything
    Surface,        // the textured globe
    AircraftLabels, // queueing the aircraft labels
    Airports,
    Locations, // saved places and their range rings
    Outlines,
    Labels,   // testing, projecting and drawing the queued labels in 2-D
    Aircraft, // drawn with the perspective projection loaded afresh
    Compass,  // the 2-D overlay on top
};

inline constexpr GlobeStage kGlobeStages[] = {
    GlobeStage::Sky,      GlobeStage::Surface, GlobeStage::AircraftLabels, GlobeStage::Airports, GlobeStage::Locations,
    GlobeStage::Outlines, GlobeStage::Labels,  GlobeStage::Aircraft,       GlobeStage::Compass,
};
