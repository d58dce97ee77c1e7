// Tests of the display section's load rules, log labels and stored forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{
// Puts the version lines before the given keys so that the load is no upgrade and stored values
// such as MarkerType stay. Each key must end in its own line break.
std::string SameVersion(const std::string& keys)
{
    return "FirstRun=0\nLastRunVersion=1.1.4\n" + keys;
}
} // namespace

TEST(DisplaySettingsTest, LogLabelsFollowTheGroupNames)
{
    // Several keys share one label: the level and ascending colours both log "ADSBColour Good",
    // the descending colour logs "ADSBTrailsColour Good", and DrawAirports goes under
    // AirportsColour. RadarRings logs without " Good", and keys such as Trails log nothing.
    struct Case
    {
        const char* keys;
        std::vector<std::string> lines;
    } cases[] = {
        {"DrawAirports=0\n", {"AirportsColour Good"}},
        {"RadarRings=0\n", {"RadarRings"}},
        {"ADSBLevelColour=#010203\nADSBAscendingColour=#010203\n", {"ADSBColour Good", "ADSBColour Good"}},
        {"ADSBDescendingColour=#010203\n", {"ADSBTrailsColour Good"}},
        {"OldLevelColour=#010203\nOldDescendingColour=#0A0B0C\n", {"OldColour Good", "OldTrailsColour Good"}},
        {"AirportsTextColour=red\nAirportHideZoom=5\n", {"AirportsColour Good", "AirportsColour Good"}},
        {"Trails=0\nTrailsHeight=0\nMarkerType=1\nAircraftHideZoom=7\n", {}},
        {"CameraAltitude=abc\n", {"CameraAltitude Good", "abc"}},
        {"GridHideZoom=12abc\n", {"GridHideZoom Good"}},
        {"HideTimeout=abc\n", {"Config: HideTimeout is not readable, kept its default"}},
        {"View2Pitch=12.5\n", {"View2Pitch Good"}},
        {"AircraftLabelFormatString=#c\nListADSBMessages=1\n",
         {"AircraftLabelFormatString Good", "ListADSBMessages Good"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        LogCapture log;
        ScopedGlobalConfig config(SameVersion(c.keys));
        // Compares the whole list, so a repeated label must appear once for each key that was
        // stored.
        EXPECT_EQ(SectionLines(log), c.lines);
    }
}

// The file lists its keys in the reverse of the expected order, which shows that the loader's own
// sequence decides and not the position in the file.
TEST(DisplaySettingsTest, LoadOrderFixesTheLogOrder)
{
    LogCapture log;
    ScopedGlobalConfig config(SameVersion("ListADSBMessages=1\nHideTimeout=5\nRadarRings=1\n"
                                          "CameraLatitude=1.5\nTextnMaskColour=#000000\n"));
    std::vector<std::string> expected = {"TextnMaskColour Good", "CameraLatitude Good", "1.5",
                                         "RadarRings",           "HideTimeout Good",    "ListADSBMessages Good"};
    EXPECT_EQ(SectionLines(log), expected);
}

TEST(DisplaySettingsTest, ConversionsOfTheLoadRules)
{
    // Each value is slightly wrong for its key, to pin what the load makes of it. Numbers that
    // stop early keep their start, and colour parts are clamped rather than refused.
    ScopedGlobalConfig config(
        SameVersion("CameraAltitude=abc\nCameraLatitude=51.5N\nTextHideZoom=30.5\nGridHideZoom=12abc\nZoomPercent=x\n"
                    "ADSBTextColour=not a colour\nRadarRingColour=rgb(300, -5, 16)\nOldTextColour=dark grey\n"
                    "SelectedTextColour=#ffa0b1\nTrails3d=7\nLabelsOn=abc\nMarkerType=2\nView1Lat=53.5118\n"));
    GlobalConfig& c = config.Config();
    // A text without leading digits gives 0 here, not the default of 30000.
    EXPECT_FLOAT_EQ(c.CameraAltitude, 0);
    EXPECT_FLOAT_EQ(c.CameraLatitude, 51.5f);
    // The zoom rows keep the whole number at the start, so 30.5 becomes 30.
    EXPECT_FLOAT_EQ(c.TextHideZoom, 30);
    EXPECT_FLOAT_EQ(c.GridHideZoom, 12);
    EXPECT_FLOAT_EQ(c.ZoomPercent, 0);
    // A text that is no colour keeps the default, never a black that hides the labels.
    EXPECT_EQ(c.ADSBTextColour, ConfigColour(0xFF, 0xFF, 0xFF));
    // 300 is clamped to 255 and -5 to 0, while 16 stays.
    EXPECT_EQ(c.RadarRingColour, ConfigColour(255, 0, 16));
    EXPECT_EQ(c.OldTextColour, ConfigColour(47, 47, 47));
    EXPECT_EQ(c.SelectedTextColour, ConfigColour(0xFF, 0xA0, 0xB1));
    // Any number other than 0 turns a switch on, and the save below writes the 7 back as 1.
    EXPECT_TRUE(c.Trails3d);
    // "abc" is no number, so the switch keeps its default, which is on.
    EXPECT_TRUE(c.LabelsOn);
    EXPECT_EQ(c.MarkerType, 2);
    EXPECT_FLOAT_EQ(c.View1Lat, 53.5118f);

    c.SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("ADSBTextColour=#FFFFFF\n"), std::string::npos);
    EXPECT_NE(text.find("SelectedTextColour=#FFA0B1\n"), std::string::npos);
    EXPECT_NE(text.find("Trails3d=1\n"), std::string::npos);
    // Camera values are written with six decimals, while the View values below use six significant
    // digits and drop trailing zeros.
    EXPECT_NE(text.find("CameraAltitude=0.000000\n"), std::string::npos);
    EXPECT_NE(text.find("View1Lat=53.5118\n"), std::string::npos);
}

TEST(DisplaySettingsTest, ViewsAndLabelTemplateSurviveARestart)
{
    ScopedGlobalConfig config(SameVersion(""));
    float* views[] = {&config->View1Angle, &config->View1Pitch, &config->View1Lat,   &config->View1Lon,
                      &config->View1Alt,   &config->View3Alt,   &config->View5Angle, &config->View5Alt};
    // Each field gets its own value, 11.75, 22.25 and so on up to 85.25, so two swapped keys would
    // show. All are exact in a float and stay within the pitch limit of 90.
    float value = 1.25f;
    for (float* v : views)
        *v = (value += 10.5f);
    config->View2Lat = 53.51175f; // six significant digits
    // Nothing was saved explicitly, so the changed fields reach the file through the save that is
    // part of the restart.
    config.Restart();
    value = 1.25f;
    // The addresses are taken again because the first list points into the settings object from
    // before the restart. The order must match that list for the sums to agree.
    float* reread[] = {&config->View1Angle, &config->View1Pitch, &config->View1Lat,   &config->View1Lon,
                       &config->View1Alt,   &config->View3Alt,   &config->View5Angle, &config->View5Alt};
    for (float* v : reread)
        EXPECT_FLOAT_EQ(*v, value += 10.5f);
    // Stored with six significant digits: the text tells 53.5117 from 53.5118.
    EXPECT_NE(config.ConfigIniText().find("View2Lat=53.5117\n"), std::string::npos);
    EXPECT_FLOAT_EQ(config->View2Lat, 53.5117f);
    EXPECT_EQ(config->AircraftLabelFormatString, "#I #!c\n#g\n#a");
    // The template holds real line breaks in memory and a backslash followed by n in the file,
    // which keeps it on one line.
    EXPECT_NE(config.ConfigIniText().find("AircraftLabelFormatString=#I #!c\\n#g\\n#a\n"), std::string::npos);
}

TEST(DisplaySettingsTest, ColourTexts)
{
    // A refused text also yields "#000000", so IsOk is what tells it from a real black. Names and
    // the rgb form ignore case, and parts above 255 become FF, as in "rgb(256, 2, 999)".
    struct Case
    {
        const char* text;
        bool ok;
        const char* html;
    } cases[] = {
        {"#1cb900", true, "#1CB900"},    {"RGB(1, 2, 3)", true, "#010203"},
        {"rgb(1,2,3)", true, "#010203"}, {"rgb(256, 2, 999)", true, "#FF02FF"},
        {"Light Grey", true, "#C0C0C0"}, {"gray", true, "#808080"},
        {"pink", true, "#FFC0CB"},       {"", false, "#000000"},
        {"#12345", false, "#000000"},    {"#zzzzzz", false, "#000000"},
        {"#12zz00", false, "#000000"},   {"chartreuse-ish", false, "#000000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        ConfigColour colour(wxString::FromUTF8(c.text));
        EXPECT_EQ(colour.IsOk(), c.ok);
        EXPECT_EQ(colour.GetAsHtml(), c.html);
    }
}
