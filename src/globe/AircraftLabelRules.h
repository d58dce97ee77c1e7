// AircraftLabelRules: which labels one aircraft gets this frame: its template text at its anchor, and the distance to the selected location.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <optional>

#include "config/ConfigColour.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/GlobePoint.h"

class AircraftLabelCache;
class AircraftRecord;
class LabelText;
class zrAircraftListIDManager;

// Nautical miles in a kilometre.
inline constexpr double kNauticalMilesPerKilometre = 0.539956803;

struct AircraftLabel
{
    wxString text;                  // made afresh, when no kept texts were given
    const LabelText* kept = nullptr; // else the row's kept text (and `text` stays empty)
    GlobePoint anchor;
    ConfigColour colour;
};

struct DistanceLabel
{
    wxString statusText; // "Aircraft Distance: 60.04NM", for the status bar
    wxString text;       // "\n60.04NM": drawn as its last line, at the anchor
    GlobePoint anchor;   // halfway along the distance line
    ConfigColour colour;
};

struct AircraftLabels
{
    std::optional<AircraftLabel> label;
    std::optional<DistanceLabel> distance;
};

// The labels of one aircraft. It gets one when its list's label toggle is on or it is
// the selected aircraft, and it has a position (not both coordinates 0). Its anchor
// lies at its altitude plus the lift with altitudes on, else at the float height of
// the markers; its colour is the selected, old or normal text colour. The selected
// aircraft also gets the distance to the selected location, when there is one.
// With `kept`, the text is the one kept for the record's row of its list, referred
// to rather than copied.
AircraftLabels MakeAircraftLabels(const AircraftRecord& record, const zrAircraftListIDManager& columns,
                                  const GlobeAircraftSettings& settings, bool listLabels, double radius,
                                  double cameraHeight, int64_t now, AircraftLabelCache* kept = nullptr,
                                  size_t row = 0);

// The distance along the globe from a location to an aircraft (degrees), with the
// lift of the aircraft's end (km).
DistanceLabel MakeDistanceLabel(const LatLon& location, double latitude, double longitude, double lift,
                                const ConfigColour& colour, double radius);
