// GlobeAircraftSettings: the settings the aircraft and their labels are drawn with, read afresh from GlobalConfig every frame.
#include "globe/GlobeAircraftSettings.h"

#include "config/GlobalConfig.h"

// Copies colours, switches, texts and the selected place out of the configuration into a value
// that the caller owns. Without a configuration it returns the struct's defaults, and
// selectedLocation stays empty unless the selection leads to an existing location.
GlobeAircraftSettings GlobeAircraftSettings::Read(const GlobalConfig* config)
{
    GlobeAircraftSettings s;
    if (!config)
        return s;
    // The braces fill AircraftColourSet by position, so the order must stay level, ascending,
    // descending; ForVerticalRate and ForVerticalState pick by those members.
    s.adsbColours = {config->ADSBLevelColour, config->ADSBAscendingColour, config->ADSBDescendingColour};
    s.oldColours = {config->OldLevelColour, config->OldAscendingColour, config->OldDescendingColour};
    s.selectedColours = {config->SelectedLevelColour, config->SelectedAscendingColour,
                         config->SelectedDescendingColour};
    s.adsbTextColour = config->ADSBTextColour;
    s.oldTextColour = config->OldTextColour;
    s.selectedTextColour = config->SelectedTextColour;
    s.ringColour = config->RadarRingColour;
    s.ringTextColour = config->RadarRingTextColour;
    s.trails = config->Trails;
    s.networkTrails = config->m_networkTrails;
    s.trailsHeight = config->TrailsHeight;
    s.trails3d = config->Trails3d;
    s.labelsOn = config->LabelsOn;
    s.networkLabels = config->m_networkLabels;
    s.hideTimeout = config->HideTimeout;
    s.markerType = config->MarkerType;
    s.selectedHex = config->m_selectedHex;
    s.labelTemplate = config->AircraftLabelFormatString;
    // An index at or past the count (the location was deleted) names none.
    if (config->IsValidLocationIndex(config->m_selectedLocation))
    {
        // A valid index may still lead to a null entry; selectedLocation then stays empty, as it
        // does for an index out of range.
        const Location* location = config->m_locations[config->m_selectedLocation];
        if (location)
            s.selectedLocation = LatLon{location->m_latitude, location->m_longitude, location->m_altitude};
    }
    return s;
}
