// Display settings: toggles, camera, colours, zooms, units, ring options, timeouts, label template, views.
#include "config/DisplaySettings.h"

#include <wx/fileconf.h>

#include "log/ProgramLog.h"
#include "config/ConfigValues.h"

using namespace ConfigValues;

namespace
{
// The label that a " Good" line names; the key itself unless the display logs a group label.
void LogGood(const wxString& label)
{
    LogMessage(label + " Good");
}

// A (toggle) and F (bool): an integer, true when not 0.
void LoadToggle(wxFileConfig* config, const char* key, bool& member, const char* label)
{
    int32_t value = 0;
    ConfigRead read = ReadInt32(config, key, value);
    if (read == ConfigRead::Junk)
        LogSkipped(key);
    if (read != ConfigRead::Ok)
        return;
    member = value != 0;
    if (label)
        LogGood(label);
}

// D (integer).
void LoadInteger(wxFileConfig* config, const char* key, int32_t& member, const char* label)
{
    int32_t value = 0;
    ConfigRead read = ReadInt32(config, key, value);
    if (read == ConfigRead::Junk)
        LogSkipped(key);
    if (read != ConfigRead::Ok)
        return;
    member = value;
    if (label)
        LogGood(label);
}

// B (camera): logs the key and then the text, and keeps the text's leading number.
void LoadCamera(wxFileConfig* config, const char* key, float& member)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return;
    LogGood(key);
    LogMessage(text);
    member = static_cast<float>(LeadingDouble(text));
}

// C (colour): an unparsable text leaves the colour unset (written back as black).
void LoadColour(wxFileConfig* config, const char* key, ConfigColour& member, const char* label)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return;
    LogGood(label);
    if (!member.Set(text))
        LogSkipped(key);
}

// E (zoom as text): the leading decimal integer.
void LoadZoom(wxFileConfig* config, const char* key, float& member)
{
    wxString text;
    if (ReadText(config, key, text) != ConfigRead::Ok)
        return;
    LogGood(key);
    member = static_cast<float>(LeadingInteger(text));
}

// H (view value): a number.
void LoadView(wxFileConfig* config, const wxString& key, float& member)
{
    double value = 0;
    ConfigRead read = ReadDouble(config, key, value);
    if (read == ConfigRead::Junk)
        LogSkipped(key);
    if (read != ConfigRead::Ok)
        return;
    member = static_cast<float>(value);
    LogGood(key);
}

struct ViewMembers
{
    float* values[5]; // Angle, Pitch, Lat, Lon, Alt
};
const char* const kViewFields[5] = {"Angle", "Pitch", "Lat", "Lon", "Alt"};
} // namespace

void DisplaySettings::SetDisplayDefaults()
{
    RadarRings = DrawAirports = Trails = TrailsHeight = Trails3d = LabelsOn = Outlines = true;
    CameraLatitude = 0;
    CameraLongitude = 0;
    CameraAltitude = 30000;
    CameraHeading = 0;
    CameraPitch = 90;
    ADSBLevelColour.Set(0xFF, 0xFF, 0xFF);
    ADSBAscendingColour.Set(0xFF, 0x80, 0x80);
    ADSBDescendingColour.Set(0x77, 0xD2, 0xFF);
    ADSBTextColour.Set(0xFF, 0xFF, 0xFF);
    TextnMaskColour.Set(0x00, 0x00, 0x00);
    m_trackSelected = false;
    m_selectedHex.clear();
    SelectedLevelColour.Set(0xFF, 0x80, 0x00);
    SelectedAscendingColour.Set(0xFF, 0x00, 0x00);
    SelectedDescendingColour.Set(0xFF, 0xFF, 0x00);
    SelectedTextColour.Set(0xFF, 0x80, 0x00);
    OldLevelColour.Set(0x28, 0x00, 0x00);
    OldAscendingColour.Set(0x28, 0x00, 0x00);
    OldDescendingColour.Set(0x32, 0x32, 0x00);
    OldTextColour.Set(0x00, 0x00, 0x00);
    AirportsColour.Set(0xFA, 0xB6, 0x38);
    AirportsTextColour.Set(0xFA, 0xB6, 0x38);
    AirportHideZoom = 80;
    AircraftListTextColour.Set(0x00, 0xFF, 0x00);
    AircraftListBackgroundColour.Set(0x00, 0x00, 0x00);
    AircraftListBackgroundAlternateColour.Set(0x28, 0x28, 0x28);
    m_listColoursChanged = false;
    RadarRingTextColour.Set(0xC0, 0xC0, 0xC0);
    RadarRingColour.Set(0x1C, 0xB9, 0x00);
    AircraftHideZoom = 100;
    TextHideZoom = 30;
    GridHideZoom = 0;
    MarkerType = 4;
    ZoomPercent = 0;
    GroundSpeedUnits = VerticalRateUnits = AltitudeUnits = AngleUnits = 1;
    CaptionPosition = 0;
    CaptionSpacing = 0;
    RingTickedBearingLines = false;
    RingAngleLabels = true;
    RingRangeLabels = true;
    RingTickInterval = 8;
    ListADSBMessages = false;
    m_sortColumn = 2;
    m_sortDirection = false;
    HideTimeout = 60;
    RemovalTimeout = 120;
    TrailTimeout = 0;
    AircraftLabelFormatString = "#I #!c\n#g\n#a";
    for (float* v : {&View1Angle, &View1Pitch, &View1Lat, &View1Lon, &View1Alt,
                     &View2Angle, &View2Pitch, &View2Lat, &View2Lon, &View2Alt,
                     &View3Angle, &View3Pitch, &View3Lat, &View3Lon, &View3Alt,
                     &View4Angle, &View4Pitch, &View4Lat, &View4Lon, &View4Alt,
                     &View5Angle, &View5Pitch, &View5Lat, &View5Lon, &View5Alt})
        *v = 0;
}

bool DisplaySettings::LoadDisplaySettings()
{
    wxFileConfig* c = m_config;
    if (!c)
        return true;
    LoadToggle(c, "Trails", Trails, nullptr);
    LoadToggle(c, "TrailsHeight", TrailsHeight, nullptr);
    LoadToggle(c, "Trails3d", Trails3d, nullptr);
    LoadToggle(c, "LabelsOn", LabelsOn, nullptr);
    LoadToggle(c, "Outlines", Outlines, nullptr);
    LoadColour(c, "TextnMaskColour", TextnMaskColour, "TextnMaskColour");
    LoadCamera(c, "CameraLatitude", CameraLatitude);
    LoadCamera(c, "CameraLongitude", CameraLongitude);
    LoadCamera(c, "CameraAltitude", CameraAltitude);
    LoadCamera(c, "CameraHeading", CameraHeading);
    LoadCamera(c, "CameraPitch", CameraPitch);
    LoadColour(c, "ADSBLevelColour", ADSBLevelColour, "ADSBColour");
    LoadColour(c, "ADSBAscendingColour", ADSBAscendingColour, "ADSBColour");
    LoadColour(c, "ADSBDescendingColour", ADSBDescendingColour, "ADSBTrailsColour");
    LoadColour(c, "ADSBTextColour", ADSBTextColour, "ADSBTextColour");
    LoadColour(c, "OldLevelColour", OldLevelColour, "OldColour");
    LoadColour(c, "OldAscendingColour", OldAscendingColour, "OldColour");
    LoadColour(c, "OldDescendingColour", OldDescendingColour, "OldTrailsColour");
    LoadColour(c, "OldTextColour", OldTextColour, "OldTextColour");
    LoadToggle(c, "DrawAirports", DrawAirports, "AirportsColour");
    LoadColour(c, "AirportsColour", AirportsColour, "AirportsColour");
    LoadColour(c, "AirportsTextColour", AirportsTextColour, "AirportsColour");
    LoadInteger(c, "AirportHideZoom", AirportHideZoom, "AirportsColour");
    LoadColour(c, "RadarRingTextColour", RadarRingTextColour, "RadarRingTextColour");
    LoadColour(c, "RadarRingColour", RadarRingColour, "RadarRingColour");
    LoadColour(c, "SelectedLevelColour", SelectedLevelColour, "SelectedLevelColour");
    LoadColour(c, "SelectedAscendingColour", SelectedAscendingColour, "SelectedAscendingColour");
    LoadColour(c, "SelectedDescendingColour", SelectedDescendingColour, "SelectedDescendingColour");
    LoadColour(c, "SelectedTextColour", SelectedTextColour, "SelectedTextColour");
    LoadColour(c, "AircraftListTextColour", AircraftListTextColour, "AircraftListTextColour");
    LoadColour(c, "AircraftListBackgroundColour", AircraftListBackgroundColour,
               "AircraftListBackgroundColour");
    LoadColour(c, "AircraftListBackgroundAlternateColour", AircraftListBackgroundAlternateColour,
               "AircraftListBackgroundAlternateColour");
    LoadInteger(c, "AircraftHideZoom", AircraftHideZoom, nullptr);
    LoadZoom(c, "TextHideZoom", TextHideZoom);
    LoadZoom(c, "GridHideZoom", GridHideZoom);
    LoadInteger(c, "MarkerType", MarkerType, nullptr);
    LoadInteger(c, "GroundSpeedUnits", GroundSpeedUnits, "GroundSpeedUnits");
    LoadInteger(c, "VerticalRateUnits", VerticalRateUnits, "VerticalRateUnits");
    LoadInteger(c, "AltitudeUnits", AltitudeUnits, "AltitudeUnits");
    LoadInteger(c, "AngleUnits", AngleUnits, "AngleUnits");
    LoadZoom(c, "ZoomPercent", ZoomPercent);
    LoadInteger(c, "CaptionPosition", CaptionPosition, "CaptionPosition");
    LoadInteger(c, "CaptionSpacing", CaptionSpacing, "CaptionSpacing");
    {
        // The one line without " Good".
        int32_t value = 0;
        ConfigRead read = ReadInt32(c, "RadarRings", value);
        if (read == ConfigRead::Junk)
            LogSkipped("RadarRings");
        if (read == ConfigRead::Ok)
        {
            RadarRings = value != 0;
            LogMessage("RadarRings");
        }
    }
    LoadToggle(c, "RingTickedBearingLines", RingTickedBearingLines, "RingTickedBearingLines");
    LoadToggle(c, "RingAngleLabels", RingAngleLabels, "RingAngleLabels");
    LoadToggle(c, "RingRangeLabels", RingRangeLabels, "RingRangeLabels");
    LoadInteger(c, "RingTickInterval", RingTickInterval, "RingTickInterval");
    LoadInteger(c, "HideTimeout", HideTimeout, "HideTimeout");
    LoadInteger(c, "RemovalTimeout", RemovalTimeout, "RemovalTimeout");
    LoadInteger(c, "TrailTimeout", TrailTimeout, "TrailTimeout");
    {
        wxString text;
        if (ReadText(c, "AircraftLabelFormatString", text) == ConfigRead::Ok)
        {
            LogGood("AircraftLabelFormatString");
            AircraftLabelFormatString = text;
        }
    }
    LoadToggle(c, "ListADSBMessages", ListADSBMessages, "ListADSBMessages");
    ViewMembers views[5] = {
        {{&View1Angle, &View1Pitch, &View1Lat, &View1Lon, &View1Alt}},
        {{&View2Angle, &View2Pitch, &View2Lat, &View2Lon, &View2Alt}},
        {{&View3Angle, &View3Pitch, &View3Lat, &View3Lon, &View3Alt}},
        {{&View4Angle, &View4Pitch, &View4Lat, &View4Lon, &View4Alt}},
        {{&View5Angle, &View5Pitch, &View5Lat, &View5Lon, &View5Alt}},
    };
    for (int v = 0; v < 5; ++v)
        for (int f = 0; f < 5; ++f)
            LoadView(c, wxString::Format("View%d%s", v + 1, kViewFields[f]), *views[v].values[f]);
    return true;
}

bool DisplaySettings::SaveDisplaySettings()
{
    wxFileConfig* c = m_config;
    if (!c)
        return true;
    WriteBool(c, "Trails", Trails);
    WriteBool(c, "TrailsHeight", TrailsHeight);
    WriteBool(c, "Trails3d", Trails3d);
    WriteBool(c, "LabelsOn", LabelsOn);
    WriteBool(c, "Outlines", Outlines);
    WriteText(c, "CameraLatitude", FormatF(CameraLatitude));
    WriteText(c, "CameraLongitude", FormatF(CameraLongitude));
    WriteText(c, "CameraAltitude", FormatF(CameraAltitude));
    WriteText(c, "CameraHeading", FormatF(CameraHeading));
    WriteText(c, "CameraPitch", FormatF(CameraPitch));
    WriteText(c, "TextnMaskColour", TextnMaskColour.GetAsHtml());
    WriteText(c, "ADSBLevelColour", ADSBLevelColour.GetAsHtml());
    WriteText(c, "ADSBAscendingColour", ADSBAscendingColour.GetAsHtml());
    WriteText(c, "ADSBDescendingColour", ADSBDescendingColour.GetAsHtml());
    WriteText(c, "ADSBTextColour", ADSBTextColour.GetAsHtml());
    WriteText(c, "SelectedLevelColour", SelectedLevelColour.GetAsHtml());
    WriteText(c, "SelectedAscendingColour", SelectedAscendingColour.GetAsHtml());
    WriteText(c, "SelectedDescendingColour", SelectedDescendingColour.GetAsHtml());
    WriteText(c, "SelectedTextColour", SelectedTextColour.GetAsHtml());
    WriteText(c, "OldLevelColour", OldLevelColour.GetAsHtml());
    WriteText(c, "OldAscendingColour", OldAscendingColour.GetAsHtml());
    WriteText(c, "OldDescendingColour", OldDescendingColour.GetAsHtml());
    WriteText(c, "OldTextColour", OldTextColour.GetAsHtml());
    WriteBool(c, "DrawAirports", DrawAirports);
    WriteText(c, "AirportsColour", AirportsColour.GetAsHtml());
    WriteText(c, "AirportsTextColour", AirportsTextColour.GetAsHtml());
    WriteInt(c, "AirportHideZoom", AirportHideZoom);
    WriteText(c, "RadarRingTextColour", RadarRingTextColour.GetAsHtml());
    WriteText(c, "RadarRingColour", RadarRingColour.GetAsHtml());
    WriteText(c, "AircraftListTextColour", AircraftListTextColour.GetAsHtml());
    WriteText(c, "AircraftListBackgroundColour", AircraftListBackgroundColour.GetAsHtml());
    WriteText(c, "AircraftListBackgroundAlternateColour",
              AircraftListBackgroundAlternateColour.GetAsHtml());
    WriteInt(c, "AircraftHideZoom", AircraftHideZoom);
    WriteDouble(c, "TextHideZoom", TextHideZoom);
    WriteDouble(c, "GridHideZoom", GridHideZoom);
    WriteInt(c, "MarkerType", MarkerType);
    WriteInt(c, "GroundSpeedUnits", GroundSpeedUnits);
    WriteInt(c, "VerticalRateUnits", VerticalRateUnits);
    WriteInt(c, "AltitudeUnits", AltitudeUnits);
    WriteInt(c, "AngleUnits", AngleUnits);
    WriteDouble(c, "ZoomPercent", ZoomPercent);
    WriteInt(c, "CaptionPosition", CaptionPosition);
    WriteInt(c, "CaptionSpacing", CaptionSpacing);
    WriteBool(c, "RadarRings", RadarRings);
    WriteBool(c, "RingTickedBearingLines", RingTickedBearingLines);
    WriteBool(c, "RingAngleLabels", RingAngleLabels);
    WriteBool(c, "RingRangeLabels", RingRangeLabels);
    WriteInt(c, "RingTickInterval", RingTickInterval);
    WriteInt(c, "HideTimeout", HideTimeout);
    WriteInt(c, "RemovalTimeout", RemovalTimeout);
    WriteInt(c, "TrailTimeout", TrailTimeout);
    WriteText(c, "AircraftLabelFormatString", AircraftLabelFormatString);
    WriteBool(c, "ListADSBMessages", ListADSBMessages);
    const float* views[5][5] = {
        {&View1Angle, &View1Pitch, &View1Lat, &View1Lon, &View1Alt},
        {&View2Angle, &View2Pitch, &View2Lat, &View2Lon, &View2Alt},
        {&View3Angle, &View3Pitch, &View3Lat, &View3Lon, &View3Alt},
        {&View4Angle, &View4Pitch, &View4Lat, &View4Lon, &View4Alt},
        {&View5Angle, &View5Pitch, &View5Lat, &View5Lon, &View5Alt},
    };
    for (int v = 0; v < 5; ++v)
        for (int f = 0; f < 5; ++f)
            WriteDouble(c, wxString::Format("View%d%s", v + 1, kViewFields[f]), *views[v][f]);
    c->Flush(false);
    return true;
}
