// Display settings: toggles, camera, colours, zooms, units, ring options, timeouts, label template, views.
#include "config/DisplaySettings.h"

#include <wx/fileconf.h>

#include "config/ConfigTextLimits.h"

namespace
{
using Row = ConfigRow;

// The rows come in blocks. The load reads the blocks in another order than the save
// writes them: the load's order fixes the order of its log lines, the save's the
// order of the keys in a new config.ini; inside a block both orders are the same.
ConfigTable DisplayBlocks(DisplaySettings& s, bool loadOrder)
{
    // Each row ties a config.ini key to a member of s and gives its default as text. The tables
    // work on the members themselves, so SetDefaults or Load on a joined table changes s directly,
    // and a table must not outlive the settings object it was built from.
    const ConfigTable toggles = {
        Row::Bool("Trails", s.Trails, "1"),     Row::Bool("TrailsHeight", s.TrailsHeight, "1"),
        Row::Bool("Trails3d", s.Trails3d, "1"), Row::Bool("LabelsOn", s.LabelsOn, "1"),
        Row::Bool("Outlines", s.Outlines, "1"),
    };
    // The camera keeps what a hand-edited text starts with, and logs the text itself.
    const ConfigTable camera = {
        Row::Float("CameraLatitude", s.CameraLatitude, "0")
            .ReadAs(ConfigParse::LeadingNumber)
            .WrittenFixed()
            .LogsKey()
            .Range(-90, 90),
        Row::Float("CameraLongitude", s.CameraLongitude, "0")
            .ReadAs(ConfigParse::LeadingNumber)
            .WrittenFixed()
            .LogsKey(),
        Row::Float("CameraAltitude", s.CameraAltitude, "30000")
            .ReadAs(ConfigParse::LeadingNumber)
            .WrittenFixed()
            .LogsKey()
            .Range(0, 1000000),
        Row::Float("CameraHeading", s.CameraHeading, "0").ReadAs(ConfigParse::LeadingNumber).WrittenFixed().LogsKey(),
        Row::Float("CameraPitch", s.CameraPitch, "90")
            .ReadAs(ConfigParse::LeadingNumber)
            .WrittenFixed()
            .LogsKey()
            .Range(-90, 90),
    };
    // One row forms a block of its own because its place differs between the two orders: the load
    // reads the mask colour before the camera, the save writes it after the camera.
    const ConfigTable mask = {
        Row::Colour("TextnMaskColour", s.TextnMaskColour, "#000000").LogsKey(),
    };
    // The names given to Logs are not the keys: level and ascending share "ADSBColour", while
    // descending uses "ADSBTrailsColour". Search the program log for those names when tracing one
    // of these three values.
    const ConfigTable aircraftColours = {
        Row::Colour("ADSBLevelColour", s.ADSBLevelColour, "#FFFFFF").Logs("ADSBColour"),
        Row::Colour("ADSBAscendingColour", s.ADSBAscendingColour, "#FF8080").Logs("ADSBColour"),
        Row::Colour("ADSBDescendingColour", s.ADSBDescendingColour, "#77D2FF").Logs("ADSBTrailsColour"),
        Row::Colour("ADSBTextColour", s.ADSBTextColour, "#FFFFFF").LogsKey(),
    };
    // Kept apart from the aircraft colours because the save writes these directly after them,
    // while the load reads them only after the old, airport and ring colours.
    const ConfigTable selectedColours = {
        Row::Colour("SelectedLevelColour", s.SelectedLevelColour, "#FF8000").LogsKey(),
        Row::Colour("SelectedAscendingColour", s.SelectedAscendingColour, "#FF0000").LogsKey(),
        Row::Colour("SelectedDescendingColour", s.SelectedDescendingColour, "#FFFF00").LogsKey(),
        Row::Colour("SelectedTextColour", s.SelectedTextColour, "#FF8000").LogsKey(),
    };
    // The level and ascending rows share one log name here too. The defaults are very dark shades:
    // #280000 is red 40 with no green or blue, and #323200 is red 50 and green 50.
    const ConfigTable oldColours = {
        Row::Colour("OldLevelColour", s.OldLevelColour, "#280000").Logs("OldColour"),
        Row::Colour("OldAscendingColour", s.OldAscendingColour, "#280000").Logs("OldColour"),
        Row::Colour("OldDescendingColour", s.OldDescendingColour, "#323200").Logs("OldTrailsColour"),
        Row::Colour("OldTextColour", s.OldTextColour, "#000000").LogsKey(),
    };
    // All four rows log as "AirportsColour", even the toggle and the zoom, so that name in the log
    // does not tell which of the four keys was meant.
    const ConfigTable airports = {
        Row::Bool("DrawAirports", s.DrawAirports, "1").Logs("AirportsColour"),
        Row::Colour("AirportsColour", s.AirportsColour, "#FAB638").Logs("AirportsColour"),
        Row::Colour("AirportsTextColour", s.AirportsTextColour, "#FAB638").Logs("AirportsColour"),
        Row::Int("AirportHideZoom", s.AirportHideZoom, "80").Logs("AirportsColour"),
    };
    // The old, airport and ring colour blocks follow one another in this sequence in both orders;
    // it is the selected colours that move, from before them in the save to after them in the
    // load.
    const ConfigTable ringColours = {
        Row::Colour("RadarRingTextColour", s.RadarRingTextColour, "#C0C0C0").LogsKey(),
        Row::Colour("RadarRingColour", s.RadarRingColour, "#1CB900").LogsKey(),
    };
    // From this block on the two orders agree: list colours, then the list and globe options, then
    // the views.
    const ConfigTable listColours = {
        Row::Colour("AircraftListTextColour", s.AircraftListTextColour, "#00FF00").LogsKey(),
        Row::Colour("AircraftListBackgroundColour", s.AircraftListBackgroundColour, "#000000").LogsKey(),
        Row::Colour("AircraftListBackgroundAlternateColour", s.AircraftListBackgroundAlternateColour, "#282828")
            .LogsKey(),
    };
    // The zooms keep the whole number a hand-edited text starts with; they are percentages.
    const ConfigTable listAndGlobe = {
        Row::Int("AircraftHideZoom", s.AircraftHideZoom, "100"),
        Row::Float("TextHideZoom", s.TextHideZoom, "30").ReadAs(ConfigParse::LeadingInteger).LogsKey().Range(0, 100),
        Row::Float("GridHideZoom", s.GridHideZoom, "0").ReadAs(ConfigParse::LeadingInteger).LogsKey().Range(0, 100),
        Row::Int("MarkerType", s.MarkerType, "4").Range(0, 4),
        Row::Int("GroundSpeedUnits", s.GroundSpeedUnits, "1").LogsKey().Range(1, 5),
        Row::Int("VerticalRateUnits", s.VerticalRateUnits, "1").LogsKey().Range(1, 5),
        Row::Int("AltitudeUnits", s.AltitudeUnits, "1").LogsKey().Range(1, 5),
        Row::Int("AngleUnits", s.AngleUnits, "1").LogsKey().Range(1, 3),
        Row::Float("ZoomPercent", s.ZoomPercent, "0").ReadAs(ConfigParse::LeadingInteger).LogsKey().Range(0, 100),
        Row::Int("CaptionPosition", s.CaptionPosition, "0").LogsKey(),
        Row::Int("CaptionSpacing", s.CaptionSpacing, "0").LogsKey(),
        Row::Bool("RadarRings", s.RadarRings, "1").LogsBare("RadarRings"),
        Row::Bool("RingTickedBearingLines", s.RingTickedBearingLines, "0").LogsKey(),
        Row::Bool("RingAngleLabels", s.RingAngleLabels, "1").LogsKey(),
        Row::Bool("RingRangeLabels", s.RingRangeLabels, "1").LogsKey(),
        Row::Int("RingTickInterval", s.RingTickInterval, "8").LogsKey().Range(0, 100),
        Row::Int("HideTimeout", s.HideTimeout, "60").LogsKey().Range(1, 10000),
        Row::Int("RemovalTimeout", s.RemovalTimeout, "120").LogsKey().Range(30, 10000),
        Row::Int("TrailTimeout", s.TrailTimeout, "0").LogsKey().Range(0, 10000),
        Row::Text("AircraftLabelFormatString", s.AircraftLabelFormatString, "#I #!c\n#g\n#a",
                  ConfigTextLimits::kLabelTemplate)
            .LogsKey(),
        Row::Bool("ListADSBMessages", s.ListADSBMessages, "0").LogsKey(),
    };
    // Five views with five keys each make 25 rows. Pitch and latitude are limited to -90 to 90,
    // while angle, longitude and altitude carry no range. A further view needs its members in the
    // header and its rows here; both orders then pick them up, since the block is listed once in
    // each.
    const ConfigTable views = {
        Row::Float("View1Angle", s.View1Angle, "0").LogsKey(),
        Row::Float("View1Pitch", s.View1Pitch, "0").LogsKey().Range(-90, 90),
        Row::Float("View1Lat", s.View1Lat, "0").LogsKey().Range(-90, 90),
        Row::Float("View1Lon", s.View1Lon, "0").LogsKey(),
        Row::Float("View1Alt", s.View1Alt, "0").LogsKey(),
        Row::Float("View2Angle", s.View2Angle, "0").LogsKey(),
        Row::Float("View2Pitch", s.View2Pitch, "0").LogsKey().Range(-90, 90),
        Row::Float("View2Lat", s.View2Lat, "0").LogsKey().Range(-90, 90),
        Row::Float("View2Lon", s.View2Lon, "0").LogsKey(),
        Row::Float("View2Alt", s.View2Alt, "0").LogsKey(),
        Row::Float("View3Angle", s.View3Angle, "0").LogsKey(),
        Row::Float("View3Pitch", s.View3Pitch, "0").LogsKey().Range(-90, 90),
        Row::Float("View3Lat", s.View3Lat, "0").LogsKey().Range(-90, 90),
        Row::Float("View3Lon", s.View3Lon, "0").LogsKey(),
        Row::Float("View3Alt", s.View3Alt, "0").LogsKey(),
        Row::Float("View4Angle", s.View4Angle, "0").LogsKey(),
        Row::Float("View4Pitch", s.View4Pitch, "0").LogsKey().Range(-90, 90),
        Row::Float("View4Lat", s.View4Lat, "0").LogsKey().Range(-90, 90),
        Row::Float("View4Lon", s.View4Lon, "0").LogsKey(),
        Row::Float("View4Alt", s.View4Alt, "0").LogsKey(),
        Row::Float("View5Angle", s.View5Angle, "0").LogsKey(),
        Row::Float("View5Pitch", s.View5Pitch, "0").LogsKey().Range(-90, 90),
        Row::Float("View5Lat", s.View5Lat, "0").LogsKey().Range(-90, 90),
        Row::Float("View5Lon", s.View5Lon, "0").LogsKey(),
        Row::Float("View5Alt", s.View5Alt, "0").LogsKey(),
    };
    // Both calls to Join must name the same eleven blocks. A block added to only one of them would
    // be read but never written, or written but never read back.
    if (loadOrder)
        return ConfigTable::Join({&toggles, &mask, &camera, &aircraftColours, &oldColours, &airports, &ringColours,
                                  &selectedColours, &listColours, &listAndGlobe, &views});
    // In a new config.ini, for example, SelectedLevelColour follows ADSBTextColour, whereas the
    // load reaches it only after RadarRingColour.
    return ConfigTable::Join({&toggles, &camera, &mask, &aircraftColours, &selectedColours, &oldColours, &airports,
                              &ringColours, &listColours, &listAndGlobe, &views});
}
} // namespace

// Builds the table anew on each call, bound to this object. Defaults, save and GlobalConfig::Rows
// all go through it, so changing a row changes all three.
ConfigTable DisplaySettings::DisplayRows()
{
    return DisplayBlocks(*this, false);
}

// Differs from DisplayRows only in the sequence of the blocks: a key is tied to the same member,
// default and range in both.
ConfigTable DisplaySettings::DisplayRowsInLoadOrder()
{
    return DisplayBlocks(*this, true);
}

// Runs from the constructor, before a config file is attached, and so must not depend on m_config.
void DisplaySettings::SetDisplayDefaults()
{
    // The default texts in the rows decide the starting values: CameraAltitude, for example, is 0
    // from its initialiser in the header and becomes 30000 here.
    DisplayRows().SetDefaults();
    // The members from here on have no row, so the table cannot reset them. A new member that is
    // not stored needs its own line here if a reset is to reach it.
    m_trackSelected = false;
    m_selectedHex.clear();
    m_listColoursChanged = false;
    // Repeats the header's initial value; as the constructor runs this method, the value here is
    // the one that counts.
    m_sortColumn = 2;
    m_sortDirection = false;
}

// Without a config file the defaults stay in place. The result is true either way, so it does not
// tell whether anything was read.
bool DisplaySettings::LoadDisplaySettings()
{
    if (m_config)
        DisplayRowsInLoadOrder().Load(m_config);
    return true;
}

bool DisplaySettings::SaveDisplaySettings()
{
    // Having no file attached counts as success: nothing is written and the caller still gets
    // true.
    if (!m_config)
        return true;
    DisplayRows().Save(m_config);
    // A display save made on its own asks for the file to be written here. Inside
    // GlobalConfig::SaveAll this flush is held back until the other sections have written their
    // keys too.
    m_config->Flush(false);
    return true;
}
