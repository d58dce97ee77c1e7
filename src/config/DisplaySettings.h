// Display settings: toggles, camera, colours, zooms, units, ring options, timeouts, label template, views.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include "config/ConfigColour.h"

class wxFileConfig;

// Members that bear a config.ini key's name are stored under that key in the root group.
class DisplaySettings
{
public:
    DisplaySettings() { SetDisplayDefaults(); }

    void SetDisplayDefaults();
    bool LoadDisplaySettings();
    // Writes every stored member, then flushes config.ini.
    bool SaveDisplaySettings();

    wxFileConfig* m_config = nullptr;
    bool RadarRings = true;
    bool DrawAirports = true;
    bool Trails = true;
    bool TrailsHeight = true;
    bool Trails3d = true;
    bool LabelsOn = true;
    bool Outlines = true;
    float CameraLatitude = 0;
    float CameraLongitude = 0;
    float CameraAltitude = 30000;
    float CameraHeading = 0;
    float CameraPitch = 90;
    ConfigColour ADSBLevelColour;
    ConfigColour ADSBAscendingColour;
    ConfigColour ADSBDescendingColour;
    ConfigColour ADSBTextColour;
    ConfigColour TextnMaskColour;
    bool m_trackSelected = false;     // not stored
    wxString m_selectedHex;           // not stored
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
    int32_t AirportHideZoom = 80;
    ConfigColour AircraftListTextColour;
    ConfigColour AircraftListBackgroundColour;
    ConfigColour AircraftListBackgroundAlternateColour;
    bool m_listColoursChanged = false; // not stored
    ConfigColour RadarRingTextColour;
    ConfigColour RadarRingColour;
    int32_t AircraftHideZoom = 100;
    float TextHideZoom = 30;
    float GridHideZoom = 0;
    int32_t MarkerType = 4;
    float ZoomPercent = 0;
    int32_t GroundSpeedUnits = 1;
    int32_t VerticalRateUnits = 1;
    int32_t AltitudeUnits = 1;
    int32_t AngleUnits = 1;
    int32_t CaptionPosition = 0;
    int32_t CaptionSpacing = 0;
    bool RingTickedBearingLines = false;
    bool RingAngleLabels = true;
    bool RingRangeLabels = true;
    int32_t RingTickInterval = 8;
    bool ListADSBMessages = false;
    int32_t m_sortColumn = 2;          // not stored; -1 = no sorting
    bool m_sortDirection = false;      // not stored
    int32_t HideTimeout = 60;          // seconds
    int32_t RemovalTimeout = 120;      // seconds
    int32_t TrailTimeout = 0;          // seconds; 0 = trails are not trimmed
    wxString AircraftLabelFormatString;
    float View1Angle = 0, View1Pitch = 0, View1Lat = 0, View1Lon = 0, View1Alt = 0;
    float View2Angle = 0, View2Pitch = 0, View2Lat = 0, View2Lon = 0, View2Alt = 0;
    float View3Angle = 0, View3Pitch = 0, View3Lat = 0, View3Lon = 0, View3Alt = 0;
    float View4Angle = 0, View4Pitch = 0, View4Lat = 0, View4Lon = 0, View4Alt = 0;
    float View5Angle = 0, View5Pitch = 0, View5Lat = 0, View5Lon = 0, View5Alt = 0;
};
