// Tests of the settings object as a whole: first start, upgrade rules, save-all, junk files, locale.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ConfigFixture.h"
#include "support/FilePermissions.h"
#include "support/TestLog.h"

namespace
{
// Compared with a saved file byte for byte, so key order and number formats count: a new key or a
// changed default must be entered here at its place. Keys without a group come before the [Ring]
// header, since a line after it would belong to that group.
const char* const kFirstStartFile =
    "Trails=1\nTrailsHeight=1\nTrails3d=1\nLabelsOn=1\nOutlines=1\n"
    "CameraLatitude=0.000000\nCameraLongitude=0.000000\nCameraAltitude=30000.000000\n"
    "CameraHeading=0.000000\nCameraPitch=90.000000\n"
    "TextnMaskColour=#000000\nADSBLevelColour=#FFFFFF\nADSBAscendingColour=#FF8080\n"
    "ADSBDescendingColour=#77D2FF\nADSBTextColour=#FFFFFF\nSelectedLevelColour=#FF8000\n"
    "SelectedAscendingColour=#FF0000\nSelectedDescendingColour=#FFFF00\nSelectedTextColour=#FF8000\n"
    "OldLevelColour=#280000\nOldAscendingColour=#280000\nOldDescendingColour=#323200\n"
    "OldTextColour=#000000\nDrawAirports=1\nAirportsColour=#FAB638\nAirportsTextColour=#FAB638\n"
    "AirportHideZoom=80\nRadarRingTextColour=#C0C0C0\nRadarRingColour=#1CB900\n"
    "AircraftListTextColour=#00FF00\nAircraftListBackgroundColour=#000000\n"
    "AircraftListBackgroundAlternateColour=#282828\nAircraftHideZoom=100\nTextHideZoom=30\n"
    "GridHideZoom=0\nMarkerType=4\nGroundSpeedUnits=1\nVerticalRateUnits=1\nAltitudeUnits=1\n"
    "AngleUnits=1\nZoomPercent=0\nCaptionPosition=0\nCaptionSpacing=0\nRadarRings=1\n"
    "RingTickedBearingLines=0\nRingAngleLabels=1\nRingRangeLabels=1\nRingTickInterval=8\n"
    "HideTimeout=60\nRemovalTimeout=120\nTrailTimeout=0\n"
    "AircraftLabelFormatString=#I #!c\\n#g\\n#a\nListADSBMessages=0\n"
    "View1Angle=0\nView1Pitch=0\nView1Lat=0\nView1Lon=0\nView1Alt=0\n"
    "View2Angle=0\nView2Pitch=0\nView2Lat=0\nView2Lon=0\nView2Alt=0\n"
    "View3Angle=0\nView3Pitch=0\nView3Lat=0\nView3Lon=0\nView3Alt=0\n"
    "View4Angle=0\nView4Pitch=0\nView4Lat=0\nView4Lon=0\nView4Alt=0\n"
    "View5Angle=0\nView5Pitch=0\nView5Lat=0\nView5Lon=0\nView5Alt=0\n"
    "ReporterAircraftColumnWidths=\nReporterFlightsColumnWidths=\nReporterSessionsColumnWidths=\n"
    "AlertsSoundFilePath=\nAlertsPlaySounds=1\nAlertsShowOverlay=1\nAlertsFlashTaskbar=1\n"
    "FTPScreenshotFilename=Screenshot\nFTPScreenshotFileType=1\nFTPScreenshotUsername=Anonymous\n"
    "FTPScreenshotPassword=\nFTPScreenshotServerAddress=ftp.skyloom.invalid\n"
    "FTPScreenshotDirectory=/\nFTPScreenshotAutomaticUpload=0\nFTPScreenshotTimeRate=5\n"
    "SharingReviecerLatitude=0\nSharingReviecerLongitude=0\nSharingTempRecieverID=\n"
    "SharingEnabled=0\nReceiverMode=0\nAircraftListColumnWidths=\nAircraftListColumnOrder=\n"
    "FirstRun=0\nLastRunVersion=1.1.4\n"
    "[Ring]\nRecieverLocationID=-1\n";

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The length is checked first because the subtraction is unsigned: with a text shorter than
    // the tail it would wrap to a huge position and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

TEST(GlobalConfigTest, FirstStartWritesTheGoldenFileAndLogsNoGoodLines)
{
    LogCapture log;
    ScopedGlobalConfig config;
    auto lines = log.Lines();
    // Front and back below need a list that is not empty, hence the assertion that stops the test.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "GlobalConfig");
    EXPECT_EQ(lines.back(), "GlobalConfig End");
    EXPECT_TRUE(log.Contains("RingLoaded"));
    EXPECT_TRUE(log.Contains("First Run: 1"));
    for (const auto& line : lines)
        EXPECT_FALSE(EndsWith(line, " Good")) << line;

    EXPECT_TRUE(config->FirstRun);
    // A first start counts as an upgrade too, since no stored version matches the running one.
    EXPECT_TRUE(config->m_upgraded);
    EXPECT_EQ(config->MarkerType, 4);
    EXPECT_TRUE(config->AircraftListColumnOrder.empty());
    EXPECT_TRUE(config->m_locationsChanged);
    // The constructor publishes the object through the global pointer; the exit test below checks
    // that destruction clears it.
    EXPECT_EQ(g_globalConfig, &config.Config());
    // Nothing is written before the first save.
    EXPECT_TRUE(config.ConfigIniText().empty());

    // The field FirstRun is still true at this point, yet the file must say FirstRun=0 so that the
    // next start is not taken for a first one.
    config->SaveAll();
    EXPECT_EQ(config.ConfigIniText(), kFirstStartFile);
}

// SaveAll must put everything on disk by itself, without help from the save at exit. The file is
// therefore read while the settings object is still alive.
TEST(GlobalConfigTest, SaveAllLeavesTheFileCompleteOnDisk)
{
    ScopedGlobalConfig config;
    config->SaveAll();
    // What a crash right now would leave behind.
    std::string onDisk = config.ConfigIniText();
    EXPECT_NE(onDisk.find("FirstRun=0\n"), std::string::npos);
    EXPECT_NE(onDisk.find("LastRunVersion=1.1.4\n"), std::string::npos);

    // Declared before the change of working directory, so it is destroyed after it and the folder
    // still exists when that change is undone.
    TempDir other;
    other.Write("config.ini", onDisk);
    ScopedWorkingDir cwd(other.Path());
    // Built without a path, the object takes config.ini from the current working directory.
    GlobalConfig reread;
    EXPECT_FALSE(reread.FirstRun);
    EXPECT_FALSE(reread.m_upgraded);
}

TEST(GlobalConfigTest, SameVersionKeepsMarkerAndColumns)
{
    LogCapture log;
    // The stored values differ from the defaults, a MarkerType of 4 and empty column lists, so
    // keeping them can be told from a reset.
    ScopedGlobalConfig config(std::string("FirstRun=0\nLastRunVersion=1.1.4\nMarkerType=2\n"
                                          "AircraftListColumnOrder=Hex:60,Callsign:-1\n"
                                          "AircraftListColumnWidths=1,2\n"));
    EXPECT_FALSE(config->FirstRun);
    EXPECT_FALSE(config->m_upgraded);
    EXPECT_EQ(config->MarkerType, 2);
    EXPECT_EQ(config->AircraftListColumnOrder, "Hex:60,Callsign:-1");
    EXPECT_EQ(config->AircraftListColumnWidths, "1,2");
    EXPECT_TRUE(log.Contains("First Run: 1"));
    EXPECT_TRUE(log.Contains("AircraftListColumnWidths Good"));
    EXPECT_TRUE(log.Contains("AircraftListColumnOrder Good"));
    // And it survives a restart.
    config.Restart();
    // The save before the restart writes the running version, so the second load is no upgrade
    // either and the marker stays 2.
    EXPECT_EQ(config->MarkerType, 2);
    EXPECT_EQ(config->AircraftListColumnOrder, "Hex:60,Callsign:-1");
}

TEST(GlobalConfigTest, OtherVersionResetsMarkerAndColumns)
{
    // An older version, a longer one that begins with 1.1.4 and an empty one. The middle case
    // fails if versions are compared by prefix instead of as a whole.
    for (const char* version : {"1.1.3", "1.1.40", ""})
    {
        SCOPED_TRACE(version);
        ScopedGlobalConfig config(std::string("FirstRun=0\nMarkerType=2\nAircraftListColumnOrder=Hex:60\n"
                                              "AircraftListColumnWidths=5\nLastRunVersion=") +
                                  version + "\n");
        EXPECT_TRUE(config->m_upgraded);
        // After the load the field still holds the version found in the file, not the running one.
        EXPECT_EQ(config->LastRunVersion, version);
        // The stored 2 is readable and in range, so the 4 can come from the upgrade rule alone.
        EXPECT_EQ(config->MarkerType, 4);
        EXPECT_TRUE(config->AircraftListColumnOrder.empty());
        EXPECT_TRUE(config->AircraftListColumnWidths.empty());
        // An upgrade and a first run are separate: the stored 0 still counts although the version
        // differs.
        EXPECT_FALSE(config->FirstRun);
    }
}

TEST(GlobalConfigTest, FirstRunValues)
{
    // A stored 0 is the one value here that clears the flag. Other numbers, negative ones
    // included, and texts that are no number count as a first run.
    struct Case
    {
        const char* stored;
        bool firstRun;
    } cases[] = {{"7", true}, {"abc", true}, {"0", false}, {"", true}, {"-1", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        ScopedGlobalConfig config(std::string("LastRunVersion=1.1.4\nFirstRun=") + c.stored + "\n");
        EXPECT_EQ(config->FirstRun, c.firstRun);
    }
}

TEST(GlobalConfigTest, ExitTimeSaveWritesEverything)
{
    std::string path;
    {
        ScopedGlobalConfig config;
        // Changes the field without calling SaveAll, so the value can reach the file just through
        // the destruction below.
        config->HideTimeout = 33;
        config->SavePerspective("layout|text");
        // Destroys the settings object but not the fixture, so the file it wrote can still be read
        // afterwards.
        config.Destroy();
        std::string text = config.ConfigIniText();
        EXPECT_NE(text.find("HideTimeout=33\n"), std::string::npos);
        EXPECT_NE(text.find("Perspective=layout|text\n"), std::string::npos);
        EXPECT_NE(text.find("FirstRun=0\n"), std::string::npos);
        EXPECT_EQ(g_globalConfig, nullptr);
    }
}

// Both an absent key and an empty one load as an empty text; the log line tells them apart, as it
// appears when the key is present.
TEST(GlobalConfigTest, PerspectiveKey)
{
    {
        LogCapture log;
        ScopedGlobalConfig config;
        EXPECT_TRUE(config->LoadPerspective().empty());
        EXPECT_FALSE(log.Contains("Perspective Good"));
    }
    {
        LogCapture log;
        ScopedGlobalConfig config(std::string("Perspective=\n"));
        EXPECT_TRUE(config->LoadPerspective().empty());
        EXPECT_TRUE(log.Contains("Perspective Good"));
        // The equals sign, semicolon and dollar sign must all stay part of the value, although the
        // file uses the first to end a key.
        config->SavePerspective("name=a;caption=b$HOME");
        config.Restart();
        EXPECT_EQ(config->LoadPerspective(), "name=a;caption=b$HOME");
    }
}

TEST(GlobalConfigTest, ReporterAndSharingKeys)
{
    LogCapture log;
    ScopedGlobalConfig config(
        std::string("ReporterAircraftColumnWidths=60,120,80\nReporterFlightsColumnWidths=1\n"
                    "ReporterSessionsColumnWidths=2,3\nSharingEnabled=0.5\nSharingReviecerLatitude=53.51175\n"
                    "SharingReviecerLongitude=-2.25\nSharingTempRecieverID=Station 7\n"
                    "AircraftListColumnOrder=Hex:1\nFirstRun=0\nLastRunVersion=1.1.4\n"));
    EXPECT_EQ(config->ReporterAircraftColumnWidths, "60,120,80");
    EXPECT_EQ(config->ReporterSessionsColumnWidths, "2,3");
    EXPECT_EQ(config->m_reporterAircraftId, -1);
    // The stored 0.5 is not cut to 0 first: anything other than zero switches sharing on, and the
    // save writes it as 1.
    EXPECT_TRUE(config->SharingEnabled);
    // The field keeps the full stored precision; the save further down shortens it to six
    // significant digits, 53.5117.
    EXPECT_DOUBLE_EQ(config->SharingReviecerLatitude, 53.51175);
    EXPECT_EQ(config->SharingTempRecieverID, "Station 7");
    // One stored key fills two fields, the setting itself and the receiver id used at run time.
    EXPECT_EQ(config->m_sharingReceiverId, "Station 7");

    // The " Good" lines come in order: Reporter widths before the column keys.
    auto lines = log.Lines();
    // Gives the position of a line, or lines.size() if it is missing. A missing line is thus past
    // all others, and a strict comparison fails when the line on its left is absent.
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("ReporterAircraftColumnWidths Good"), at("ReporterFlightsColumnWidths Good"));
    EXPECT_LT(at("ReporterFlightsColumnWidths Good"), at("ReporterSessionsColumnWidths Good"));
    EXPECT_LT(at("ReporterSessionsColumnWidths Good"), at("AircraftListColumnOrder Good"));
    EXPECT_LT(at("ReporterSessionsColumnWidths Good"), static_cast<long>(lines.size()));

    config->SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("SharingEnabled=1\n"), std::string::npos);
    EXPECT_NE(text.find("SharingReviecerLatitude=53.5117\n"), std::string::npos);
    EXPECT_NE(text.find("SharingTempRecieverID=Station 7\n"), std::string::npos);

    // "abc" is no number and leaves the default, which is off, so both texts end with the same
    // result.
    for (const char* stored : {"0", "abc"})
    {
        ScopedGlobalConfig off(std::string("SharingEnabled=") + stored + "\n");
        EXPECT_FALSE(off->SharingEnabled) << stored;
    }
}

TEST(GlobalConfigTest, TextsReadBackAsWritten)
{
    ScopedGlobalConfig config;
    // Three spellings of a variable reference, which must come back as plain characters and not be
    // replaced by an environment value.
    config->FTPScreenshotUsername = "pa$word ${HOME} %PATH%";
    // Spaces at both ends would be lost if the reader trimmed the value, and the brackets must not
    // be taken for a group header.
    config->AlertsSoundFilePath = "  sounds/alert [1].wav ";
    config->AircraftLabelFormatString = "#I\n#c;\"quoted\"\\x";
    config->SharingTempRecieverID = "$USER";
    // The restart saves the changed fields before it loads them again, so each text passes through
    // writing and reading once.
    config.Restart();
    EXPECT_EQ(config->FTPScreenshotUsername, "pa$word ${HOME} %PATH%");
    EXPECT_EQ(config->AlertsSoundFilePath, "  sounds/alert [1].wav ");
    EXPECT_EQ(config->AircraftLabelFormatString, "#I\n#c;\"quoted\"\\x");
    EXPECT_EQ(config->SharingTempRecieverID, "$USER");

    // A value written by hand with a dollar sign is not expanded either.
    ScopedGlobalConfig hand(std::string("FTPScreenshotUsername=pa$word\nAlertsSoundFilePath=$HOME/a.wav\n"));
    // Here the text was not escaped by a save, so this covers reading alone.
    EXPECT_EQ(hand->FTPScreenshotUsername, "pa$word");
    EXPECT_EQ(hand->AlertsSoundFilePath, "$HOME/a.wav");
}

TEST(GlobalConfigTest, RoundTripKeepsEveryKey)
{
    ScopedGlobalConfig config;
    GlobalConfig& c = config.Config();
    // The values set from here on differ from those in kFirstStartFile, so a key that is not
    // written or not read shows up as its default after the restart.
    c.Trails = false;
    c.RadarRings = false;
    c.CameraLatitude = 51.5f;
    c.CameraAltitude = 1234.5f;
    c.ADSBLevelColour.Set(1, 2, 3);
    c.AirportHideZoom = 12;
    c.TextHideZoom = 31;
    c.ZoomPercent = 7;
    c.MarkerType = 3;
    c.AngleUnits = 3;
    c.RingTickedBearingLines = true;
    c.RingTickInterval = 4;
    c.HideTimeout = 61;
    c.RemovalTimeout = 121;
    c.TrailTimeout = 600;
    c.ListADSBMessages = true;
    c.View3Lat = 53.5f;
    c.View5Alt = 42000;
    c.ReporterFlightsColumnWidths = "10,20";
    c.AlertsSoundFilePath = "alert.wav";
    c.AlertsShowOverlay = 0;
    c.FTPScreenshotFileType = 2;
    c.FTPScreenshotTimeRate = 10;
    c.FTPScreenshotAutomaticUpload = true;
    c.FTPScreenshotDirectory = "/pub/shots";
    c.SharingEnabled = true;
    c.SharingReviecerLongitude = -1.25;
    c.ReceiverMode = 1;
    c.AircraftListColumnOrder = "Hex:60";
    c.AircraftListColumnWidths = "60";
    // The returned index is the place's position in m_locations; both the ring setup and the
    // receiver choice below use it.
    int home = c.AddLocation("Home", 51.4775, -0.4614, 0, "runway", true);
    c.m_locations[home]->AddDefaultRings();
    c.m_receiverLocationId = home;
    // The list stores pointers, and the test hands the new string over without deleting it.
    c.m_files.push_back(new wxString("uk.airports"));
    OutlineEntry outline;
    outline.m_filename = "coast.txt";
    outline.m_colour.Set(0xAB, 0xCD, 0xEF);
    outline.m_thickness = 2.5f;
    c.m_outlines.Add(outline);
    c.SaveAll();
    std::string first = config.ConfigIniText();

    // The returned reference is to the reloaded settings. The earlier reference c belongs to the
    // object from before the restart and must not be used from here on.
    GlobalConfig& r = config.Restart();
    EXPECT_FALSE(r.Trails);
    EXPECT_FALSE(r.RadarRings);
    EXPECT_FLOAT_EQ(r.CameraLatitude, 51.5f);
    EXPECT_FLOAT_EQ(r.CameraAltitude, 1234.5f);
    EXPECT_EQ(r.ADSBLevelColour, ConfigColour(1, 2, 3));
    EXPECT_EQ(r.AirportHideZoom, 12);
    EXPECT_FLOAT_EQ(r.TextHideZoom, 31);
    EXPECT_FLOAT_EQ(r.ZoomPercent, 7);
    EXPECT_EQ(r.MarkerType, 3);
    EXPECT_EQ(r.AngleUnits, 3);
    EXPECT_TRUE(r.RingTickedBearingLines);
    EXPECT_EQ(r.RingTickInterval, 4);
    EXPECT_EQ(r.HideTimeout, 61);
    EXPECT_EQ(r.RemovalTimeout, 121);
    EXPECT_EQ(r.TrailTimeout, 600);
    EXPECT_TRUE(r.ListADSBMessages);
    EXPECT_FLOAT_EQ(r.View3Lat, 53.5f);
    EXPECT_FLOAT_EQ(r.View5Alt, 42000);
    EXPECT_EQ(r.ReporterFlightsColumnWidths, "10,20");
    EXPECT_EQ(r.AlertsSoundFilePath, "alert.wav");
    EXPECT_EQ(r.AlertsShowOverlay, 0);
    EXPECT_EQ(r.FTPScreenshotFileType, 2);
    EXPECT_EQ(r.FTPScreenshotTimeRate, 10);
    EXPECT_TRUE(r.FTPScreenshotAutomaticUpload);
    EXPECT_EQ(r.FTPScreenshotDirectory, "/pub/shots");
    EXPECT_TRUE(r.SharingEnabled);
    EXPECT_DOUBLE_EQ(r.SharingReviecerLongitude, -1.25);
    EXPECT_EQ(r.ReceiverMode, 1);
    EXPECT_EQ(r.AircraftListColumnOrder, "Hex:60");
    EXPECT_EQ(r.AircraftListColumnWidths, "60");
    ASSERT_EQ(r.m_locations.size(), 1u);
    // The receiver is stored as the position of the place in the list, and the single place has
    // position 0.
    EXPECT_EQ(r.m_receiverLocationId, 0);
    // The three rings come from AddDefaultRings and were written as groups below the place.
    EXPECT_EQ(r.m_locations[0]->GetRingCount(), 3);
    ASSERT_EQ(r.m_files.size(), 1u);
    EXPECT_EQ(*r.m_files[0], "uk.airports");
    ASSERT_EQ(r.m_outlines.GetCount(), 1u);
    EXPECT_EQ(r.m_outlines[0].m_colour.GetAsHtml(), "#ABCDEF");
    EXPECT_FLOAT_EQ(r.m_outlines[0].m_thickness, 2.5f);

    // A second save writes the same file: nothing was lost or changed on the way.
    r.SaveAll();
    EXPECT_EQ(config.ConfigIniText(), first);
}

TEST(GlobalConfigTest, JunkFileLoadsDefaultsLogsAndNeverCrashes)
{
    LogCapture log;
    // Mixes unreadable numbers, odd group names, missing names and broken lines in one file, so
    // one bad entry must not stop the entries after it from loading. The valid version lines keep
    // the upgrade rule out of the result.
    ScopedGlobalConfig config(
        std::string("HideTimeout=soon\nRemovalTimeout=99999999999\nMarkerType=\nTrails=yes\n"
                    "ReceiverMode=1x\nFTPScreenshotTimeRate=-\nView1Lat=north\nAlertsPlaySounds=loud\n"
                    "FirstRun=0\nLastRunVersion=1.1.4\n"
                    "[Ring]\nRecieverLocationID=9999\n[Ring/0]\nName=A\nLatitude=2\nLongitude=1\n"
                    "[Ring/1]\nName=Junk\nLatitude=fifty\nLongitude=1\n"
                    "[Ring/0/0]\nRange=far\nMinimumZoom=0\n"
                    "[Ring/-7]\nName=Minus\n[Ring/x]\nName=Letters\n"
                    "[Outlines/3]\nThickness=thick\nColour=not a colour\n"
                    "[Airports/0]\n[Airports/1]\nFilename=\n[Airports/2]\nFilename=../../etc/passwd\n"
                    "[broken\nkey without equals\n=value without key\n"));
    GlobalConfig& c = config.Config();
    EXPECT_EQ(c.HideTimeout, 60);
    // 99999999999 does not fit a 32-bit integer and is treated as unreadable instead of being cut
    // to some other number.
    EXPECT_EQ(c.RemovalTimeout, 120);
    EXPECT_EQ(c.MarkerType, 4);
    EXPECT_TRUE(c.Trails);
    // "1x" is refused as a whole for this key, so the value is the default 0 and not the leading
    // 1.
    EXPECT_EQ(c.ReceiverMode, 0);
    EXPECT_EQ(c.FTPScreenshotTimeRate, 5);
    EXPECT_FLOAT_EQ(c.View1Lat, 0);
    EXPECT_EQ(c.AlertsPlaySounds, 1);
    EXPECT_TRUE(log.Contains("Config: HideTimeout is not readable, kept its default"));
    EXPECT_TRUE(log.Contains("Config: RemovalTimeout is not readable, kept its default"));
    // The success label must be absent when the value was refused.
    EXPECT_FALSE(log.ContainsSubstring("HideTimeout Good"));

    // Four groups are stored and one is dropped: the place named Junk has a latitude that is
    // present but unreadable. Minus and Letters have no coordinates at all and are kept, so a
    // missing position is treated differently from a bad one.
    ASSERT_EQ(c.m_locations.size(), 3u);
    // Group names are sorted as texts and need not be numbers, which gives the order -7, 0, x.
    EXPECT_EQ(c.m_locations[0]->m_name, "Minus"); // -7 sorts before 0
    EXPECT_EQ(c.m_locations[1]->m_name, "A");
    EXPECT_DOUBLE_EQ(c.m_locations[1]->m_latitude, 2);
    EXPECT_DOUBLE_EQ(c.m_locations[1]->m_longitude, 1);
    ASSERT_EQ(c.m_locations[1]->GetRingCount(), 1);
    EXPECT_FLOAT_EQ(c.m_locations[1]->GetRange(0), 0);
    // The ring stores no MaximumZoom, so this is the default for a missing key, the same as for an
    // unreadable one.
    EXPECT_FLOAT_EQ(c.m_locations[1]->GetMaximumZoom(0), 1000000);
    EXPECT_EQ(c.m_locations[2]->m_name, "Letters");
    // 9999 is a valid number but no position in a list of three places, so it falls back to -1,
    // the value for no receiver.
    EXPECT_EQ(c.m_receiverLocationId, -1);
    EXPECT_TRUE(log.ContainsSubstring("RecieverLocationID 9999 names no location"));
    EXPECT_TRUE(log.Contains("Config: /Ring/1 (Junk) has no place on the globe, left out"));

    // The group is numbered 3 but is the one outline stored, so it ends up at index 0.
    ASSERT_EQ(c.m_outlines.GetCount(), 1u);
    EXPECT_FLOAT_EQ(c.m_outlines[0].m_thickness, 1);
    // Unlike the display colours, an outline's unreadable colour is left invalid and does not take
    // a default colour.
    EXPECT_FALSE(c.m_outlines[0].m_colour.IsOk());
    // Every stored group gives an entry, even those without a file name or with an empty one, and
    // loading the list alone fills no airports.
    EXPECT_EQ(c.m_files.size(), 3u);
    EXPECT_TRUE(c.m_airports.empty());

    // What could not be read is written back in its sound form.
    c.SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("HideTimeout=60\n"), std::string::npos);
    EXPECT_NE(text.find("RecieverLocationID=-1\n"), std::string::npos);
}

// A settings file that may not be written is never replaced: the saves leave it as it
// was, the cause is known from the start and logged once.
TEST(GlobalConfigTest, SettingsThatCannotBeSavedAreReportedAndLeftAlone)
{
    // 45 differs from both the default 60 and the 50 set below, so the text shows whether a save
    // got through or defaults were written.
    const std::string stored = "FirstRun=0\nLastRunVersion=1.1.4\nHideTimeout=45\n";
    // The cause depends on what blocks the save: the mode of the file itself, or that of its
    // folder, where even a writable file cannot be replaced through a new one.
    struct Case
    {
        const char* name;
        bool fileExists;
        bool folderReadOnly;
        const char* cause;
    } cases[] = {
        {"read-only file", true, false, "the file is read-only"},
        {"read-only folder", true, true, "its folder is read-only"},
        {"no file in a read-only folder", false, true, "its folder is read-only"},
    };
    TempDir xdg;
    ScopedEnvironmentVariable xdgHome("XDG_CONFIG_HOME", xdg.Path());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("config.ini");
        struct stat before
        {};
        if (c.fileExists)
        {
            dir.Write("config.ini", stored);
            ASSERT_EQ(stat(path.c_str(), &before), 0);
            // In the folder case the file stays writable, so the expected cause can come from the
            // folder alone.
            ASSERT_EQ(chmod(path.c_str(), c.folderReadOnly ? 0644 : 0444), 0);
        }
        // This comes after the file was written, because mode 0555 no longer allows a new entry in
        // the folder.
        if (c.folderReadOnly)
        {
            ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
        }
        {
            ScopedFilePermissions permissions;
            LogCapture log;
            {
                GlobalConfig config(wxString::FromUTF8(path));
                // Asked before any save, so the constructor must already have found the problem.
                // The message holds the full path, a colon and the cause.
                EXPECT_NE(config.GetSaveProblem().Find(wxString::FromUTF8(path) + ": " + c.cause), wxNOT_FOUND)
                    << config.GetSaveProblem();
                config.HideTimeout = 50;
                config.SaveAll();
                // With the save at destruction this makes three attempts, yet the count below must
                // be one.
                config.SaveAll();
            } // and the exit-time save
            // Read after the inner block has closed, so lines from the save at destruction are
            // included.
            const auto lines = log.Lines();
            EXPECT_EQ(std::count_if(
                          lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("cannot be saved") != std::string::npos; }),
                      1);
        }
        // Write access to the folder is needed again for the save further down and for removing
        // the folder's contents at the end.
        chmod(dir.Path().c_str(), 0755);
        if (c.fileExists)
        {
            struct stat after
            {};
            ASSERT_EQ(stat(path.c_str(), &after), 0);
            // The text alone would not reveal a file swapped for an identical copy; a new file put
            // in its place would have another inode number.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
            EXPECT_EQ(TempDir::Read(path), stored);
            chmod(path.c_str(), 0644);
            // A new object is built because the save problem is found at the start. With the modes
            // restored, the same file must be accepted and written.
            GlobalConfig writable(wxString::FromUTF8(path));
            EXPECT_TRUE(writable.GetSaveProblem().empty()) << writable.GetSaveProblem();
            writable.HideTimeout = 50;
            writable.SaveAll();
            EXPECT_NE(TempDir::Read(path).find("HideTimeout=50"), std::string::npos);
        }
        else
        {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

TEST(GlobalConfigTest, TruncatedAndBinaryFilesLoad)
{
    std::string full = kFirstStartFile;
    // The cuts leave nothing, one letter, "La" of LabelsOn as the fourth line, half the file, and
    // a last key that has lost its value -1.
    for (size_t cut : {size_t(0), size_t(1), size_t(37), full.size() / 2, full.size() - 3})
    {
        SCOPED_TRACE(cut);
        ScopedGlobalConfig config(full.substr(0, cut));
        // The stored value and the default are both 120, so the check holds whether the cut falls
        // before or after this key.
        EXPECT_EQ(config->RemovalTimeout, 120);
    }
    std::string binary;
    // 131 is odd, so every 256 steps run through each byte value once; 4096 bytes hold each of
    // them 16 times, zero bytes and line breaks included. The fixed formula makes the content the
    // same on every run.
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    ScopedGlobalConfig config(binary);
    EXPECT_EQ(config->HideTimeout, 60);
    // Saving over the binary content must leave a file that loads again.
    config->SaveAll();
    config.Restart();
    EXPECT_EQ(config->HideTimeout, 60);
}

TEST(GlobalConfigTest, NumbersUseTheCLocaleUnderAGermanLocale)
{
    // A null argument just asks for the current locale. The name is copied because a later
    // setlocale call may overwrite the returned text.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    // A null result means that the locale is missing and that nothing was changed, so the skip has
    // nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The destructor puts the locale back on every way out of the test. It is declared before the
    // settings object and so runs after it, which means the save at destruction still happens
    // under the German locale.
    struct Restore
    {
        std::string locale;
        ~Restore() { std::setlocale(LC_ALL, locale.c_str()); }
    } restore{previous};
    ScopedGlobalConfig config;
    config->CameraLatitude = 51.25f;
    config->View1Lat = 53.5f;
    config->SharingReviecerLatitude = 51.4775123;
    config->AddLocation("Home", 51.4775123, -0.5, 0, "", true);
    // Has more digits than the file keeps: six significant ones make it 50.1235.
    config->m_locations[0]->AddRing(50.123456789f, 0, 1000000);
    config->SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("CameraLatitude=51.250000\n"), std::string::npos);
    EXPECT_NE(text.find("View1Lat=53.5\n"), std::string::npos);
    EXPECT_NE(text.find("SharingReviecerLatitude=51.4775\n"), std::string::npos);
    EXPECT_NE(text.find("Latitude=51.4775\n"), std::string::npos);
    EXPECT_NE(text.find("Longitude=-0.5\n"), std::string::npos);
    EXPECT_NE(text.find("Range=50.1235\n"), std::string::npos);
    // No text set here contains a comma, so one found anywhere in the file would be a German
    // decimal sign.
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    config.Restart();
    EXPECT_FLOAT_EQ(config->CameraLatitude, 51.25f);
    // Reading must take the point as decimal sign as well, otherwise the number would end at 51.
    // The digits after 51.4775 were dropped by the save.
    EXPECT_DOUBLE_EQ(config->m_locations[0]->m_latitude, 51.4775);
    EXPECT_DOUBLE_EQ(config->SharingReviecerLatitude, 51.4775);
}

TEST(GlobalConfigTest, SystemSettingsLines)
{
    LogCapture log;
    LogSystemSettings();
    auto lines = log.Lines();
    // The count is asserted first, as the lines are then reached by index.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Load system settings");
    // The path differs between machines, so just the start is compared: rfind with position 0
    // finds the text at the very beginning or not at all.
    EXPECT_EQ(lines[1].rfind("Application Exe path : /", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "Application data path : ");
    EXPECT_EQ(lines[3], "Config file : /Skyloom.cfg");
    EXPECT_EQ(lines[4], "Configure default radar view");
    EXPECT_EQ(lines[5], "Settings loaded Ok");
}
