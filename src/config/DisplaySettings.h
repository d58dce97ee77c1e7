// Display settings: toggles, camera, colours, zooms, units, ring options, timeouts, label template, views.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include "config/ConfigColour.h"
#include "config/ConfigTable.h"

class wxFileConfig;

// Members that bear a config.ini key's name are stored under that key in the root
// group; their defaults, stored forms and log lines are the rows of DisplayRows().
class DisplaySettings
{
public:
    DisplaySettings() { SetDisplayDefaults(); }

    void SetDisplayDefaults();
    bool LoadDisplaySettings();
    // Writes every stored member, then flushes config.ini.
    bool SaveDisplaySettings();
    // The stored members, in the order the save writes them (the order of the keys in
    // a new config.ini).
    ConfigTable DisplayRows();
    // The same rows in the order the load reads them (the order of its log lines).
    ConfigTable DisplayRowsInLoadOrder();

    wxFileConfig* m_config = nullptr;
    bool RadarRings{};
    bool DrawAirports{};
    bool Trails{};
    bool TrailsHeight{};
    bool Trails3d{};
    bool LabelsOn{};
    bool Outlines{};
    float CameraLatitude{};
    float CameraLongitude{};
    float CameraAltitude{};
    float CameraHeading{};
    float CameraPitch{};
    ConfigColour ADSBLevelColour;
    ConfigColour ADSBAscendingColour;
    ConfigColour ADSBDescendingColour;
    ConfigColour ADSBTextColour;
    ConfigColour TextnMaskColour;
    bool m_trackSelected = false; // not stored
    wxString m_selectedHex;       // not stored
    ConfigColour SelectedLevelColour;
    ConfigColour SelectedAscendingColour;
    ConfigColour SelectedDescendingColour;
    ConfigColour SelectedTextColour;
    ConfigColour OldLevelColour;
    ConfigColour OldAscendingColour;
    ConfigColour OldDescendingColour;
    ConfigColour OldTextColour;
    ConfigColour AirportsColour;
    ConfigColour AirportsTextColour;
    int32_t AirportHideZoom{};
    ConfigColour AircraftListTextColour;
    ConfigColour AircraftListBackgroundColour;
    ConfigColour AircraftListBackgroundAlternateColour;
    bool m_listColoursChanged = false; // not stored
    ConfigColour RadarRingTextColour;
    ConfigColour RadarRingColour;
    int32_t AircraftHideZoom{};
    float TextHideZoom{};
    float GridHideZoom{};
    int32_t MarkerType{};
    float ZoomPercent{};
    int32_t GroundSpeedUnits{};
    int32_t VerticalRateUnits{};
    int32_t AltitudeUnits{};
    int32_t AngleUnits{};
    int32_t CaptionPosition{};
    int32_t CaptionSpacing{};
    bool RingTickedBearingLines{};
    bool RingAngleLabels{};
    bool RingRangeLabels{};
    int32_t RingTickInterval{};
    bool ListADSBMessages{};
    int32_t m_sortColumn = 2;     // not stored; -1 = no sorting
    bool m_sortDirection = false; // not stored
    int32_t HideTimeout{};        // seconds
    int32_t RemovalTimeout{};     // seconds
    int32_t TrailTimeout{};       // seconds; 0 = trails are not trimmed
    wxString AircraftLabelFormatString;
    float View1Angle{}, View1Pitch{}, View1Lat{}, View1Lon{}, View1Alt{};
    float View2Angle{}, View2Pitch{}, View2Lat{}, View2Lon{}, View2Alt{};
    float View3Angle{}, View3Pitch{}, View3Lat{}, View3Lon{}, View3Alt{};
    float View4Angle{}, View4Pitch{}, View4Lat{}, View4Lon{}, View4Alt{};
    float View5Angle{}, View5Pitch{}, View5Lat{}, View5Lon{}, View5Alt{};
};
