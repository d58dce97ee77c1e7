// AirportMarks: where the airports are drawn and named, and from which camera heights.
#pragma once
#include <vector>

#include "config/AirportRecord.h"
#include "globe/PlaceLabel.h"

class GlobeCamera;

// Airports show while the camera is lower than this share of its zoom range above
// the surface.
constexpr double kAirportZoomShare = 0.15;

// True when the camera is low enough for the airports.
bool AirportsShownFrom(const GlobeCamera& camera);

// One mark and name per airport, in list order, just under the height at which
// the camera lifts the locations (R + h / 100 - 0.1 km).
std::vector<PlaceLabel> PlaceAirports(const std::vector<AirportRecord*>& airports, double globeRadius,
                                      double cameraHeight);
