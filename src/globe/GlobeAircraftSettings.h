// GlobeAircraftSettings: the settings the aircraft and their labels are drawn with, read afresh from GlobalConfig every frame.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <optional>

#include "config/ConfigColour.h"
#include "globe/SphereGeometry.h"

class GlobalConfig;

// The level, climbing and descending colours of one state (normal, old or selected).
struct AircraftColourSet
{
    ConfigColour level;
    ConfigColour ascending;
    ConfigColour descending;

    // 0 level, above 0 climbing, below 0 descending.
    const ConfigColour& ForVerticalRate(int32_t rate) const
    {
        return rate == 0 ? level : (rate > 0 ? ascending : descending);
    }
    // A trail point's state: 0 climbing, 2 descending, anything else level.
    const ConfigColour& ForVerticalState(int32_t state) const
    {
        return state == 0 ? ascending : (state == 2 ? descending : level);
    }
};

struct GlobeAircraftSettings
{
    AircraftColourSet adsbColours;
    AircraftColourSet oldColours;
    AircraftColourSet selectedColours;
    ConfigColour adsbTextColour;
    ConfigColour oldTextColour;
    ConfigColour selectedTextColour;
    ConfigColour ringColour;     // the distance line
    ConfigColour ringTextColour; // the distance text
    bool trails = false;         // trails of the live list
    bool networkTrails = false;
    bool trailsHeight = false; // leader and height lines
    bool trails3d = false;     // aircraft and trails at their altitude
    bool labelsOn = false;     // labels of the live list
    bool networkLabels = false;
    int32_t hideTimeout = 0; // seconds
    int32_t markerType = 0;
    wxString selectedHex;
    wxString labelTemplate;
    // The selected location, when the selection names one of the locations.
    std::optional<LatLon> selectedLocation;

    // Defaults of a fresh configuration when there is none.
    static GlobeAircraftSettings Read(const GlobalConfig* config);
};
