// Tests of the display and camera commands' rules: toggles and their pictures, saved views, waypoints.
#include <gtest/gtest.h>

#include "app/CameraCommands.h"
#include "app/CommandIds.h"
#include "app/DisplayToggles.h"
#include "app/ToolbarModel.h"
#include "config/Location.h"
#include "support/ConfigFixture.h"

TEST(DisplayToggles, EachCommandFlipsItsOwnSettingAndNamesThePictureOfTheNewState)
{
    struct Case
    {
        int id;
        // A pointer to member lets one loop body read and check a different setting for each case.
        bool GlobalConfig::*flag;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {kIdToggleRings, &GlobalConfig::RadarRings, "images/RadarRingOn.bmp", "images/RadarRingOff.bmp"},
        {kIdToggleTrails, &GlobalConfig::Trails, "images/TrailsOn.bmp", "images/TrailsOff.bmp"},
        {kIdToggleTrailsHeight, &GlobalConfig::TrailsHeight, "images/TrailsHeightOn.bmp", "images/TrailsHeightOff.bmp"},
        {kIdToggleTrails3d, &GlobalConfig::Trails3d, "images/Trails3dOn.bmp", "images/Trails3dOff.bmp"},
        {kIdToggleLabels, &GlobalConfig::LabelsOn, "images/LabelsOn.bmp", "images/LabelsOff.bmp"},
        {kIdToggleOutlines, &GlobalConfig::Outlines, "images/OutlinesOn.bmp", "images/OutlinesOff.bmp"},
        {kIdToggleAirports, &GlobalConfig::DrawAirports, "images/AirportsOn.bmp", "images/AirportsOff.bmp"},
        {kIdToggleNetworkTrails, &GlobalConfig::m_networkTrails, "images/NetworkTrailsOn.bmp",
         "images/NetworkTrailsOff.bmp"},
        {kIdToggleNetworkLabels, &GlobalConfig::m_networkLabels, "images/NetworkLabelsOn.bmp",
         "images/NetworkLabelsOff.bmp"},
    };
    ScopedGlobalConfig scoped;
    GlobalConfig& config = scoped.Config();
    // Ties the table to the program's own list: a toggle added there without a case here stops the
    // test.
    ASSERT_EQ(DisplayToggles().size(), std::size(cases));
    for (const Case& c : cases)
    {
        const DisplayToggle* toggle = FindDisplayToggle(c.id);
        ASSERT_NE(toggle, nullptr) << c.id;
        // The starting state is read, not assumed, so a changed default does not break the test. A
        // setting that starts on must answer with its "off" picture first and its "on" picture
        // after the second flip.
        const bool before = config.*c.flag;
        // Every other toggle keeps its state.
        std::vector<bool> others;
        // The snapshot holds the flipped setting too, to keep its indexes in step with cases; the
        // comparison below skips that one entry.
        for (const Case& o : cases)
            others.push_back(config.*o.flag);
        EXPECT_EQ(FlipDisplayToggle(config, *toggle), before ? c.off : c.on) << c.id;
        EXPECT_EQ(config.*c.flag, !before);
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            if (cases[i].id != c.id)
            {
                EXPECT_EQ(config.*cases[i].flag, others[i]) << c.id << " moved " << cases[i].id;
            }
        }
        // The second flip proves the way back and restores the setting, so the next case starts
        // from an unchanged configuration.
        EXPECT_EQ(FlipDisplayToggle(config, *toggle), before ? c.on : c.off);
        EXPECT_EQ(config.*c.flag, before);
    }
    // An id that belongs to a command without a toggle finds nothing.
    EXPECT_EQ(FindDisplayToggle(kIdCentreOnHome), nullptr);
}

TEST(CameraCommands, ViewsAreStoredUnderTheirOwnKeysAndCountAsSavedFromDistanceOne)
{
    ScopedGlobalConfig scoped;
    GlobalConfig& config = scoped.Config();
    for (int n = 1; n <= 5; ++n)
    {
        // GetView answers empty for a number outside 1 to 5, so its result is checked before it is
        // dereferenced.
        ASSERT_TRUE(CameraCommands::GetView(config, n));
        EXPECT_FALSE(CameraCommands::IsSaved(*CameraCommands::GetView(config, n))) << n;
    }
    // These values have exact binary forms, so the float comparisons below can ask for equality.
    CameraCommands::StoreView(config, 3, {12.5f, 45.0f, 51.5f, -0.25f, 7000.0f});
    EXPECT_EQ(config.View3Angle, 12.5f);
    EXPECT_EQ(config.View3Pitch, 45.0f);
    EXPECT_EQ(config.View3Lat, 51.5f);
    EXPECT_EQ(config.View3Lon, -0.25f);
    EXPECT_EQ(config.View3Alt, 7000.0f);
    // The neighbours of view 3 must stay untouched, which would catch a value stored under the
    // wrong number.
    EXPECT_EQ(config.View2Alt, 0.0f);
    EXPECT_EQ(config.View4Alt, 0.0f);
    EXPECT_FALSE(CameraCommands::GetView(config, 0));
    EXPECT_FALSE(CameraCommands::GetView(config, 6));
    CameraCommands::StoreView(config, 6, {1, 1, 1, 1, 1}); // ignored

    // The last of the five values decides: 0.5 is below the limit of 1, and exactly 1 already
    // counts as saved.
    EXPECT_FALSE(CameraCommands::IsSaved({0, 0, 0, 0, 0.5f}));
    EXPECT_TRUE(CameraCommands::IsSaved({0, 0, 0, 0, 1.0f}));

    // The views reach config.ini with the next save of the whole configuration.
    config.SaveAll();
    const std::string ini = scoped.ConfigIniText();
    EXPECT_NE(ini.find("View3Alt=7000"), std::string::npos) << ini;
    EXPECT_NE(ini.find("View3Lon=-0.25"), std::string::npos) << ini;
    const SavedView back = *CameraCommands::GetView(scoped.Restart(), 3);
    EXPECT_EQ(back.latitude, 51.5f);
    EXPECT_EQ(back.altitude, 7000.0f);
}

TEST(ToolbarModel, WaypointEntriesNameTheLocationTheyList)
{
    // B, with its last argument false, gets no entry. The three entries are therefore one that
    // stands for no waypoint, then A and C. The number in an entry is the place in the whole array
    // counted from 1, so C is "3: C" although B is skipped.
    LocationArray locations = {new Location("A", 1, 1, 0, "", true), new Location("B", 2, 2, 0, "", false),
                               new Location("C", 3, 3, 0, "", true)};
    const wxArrayString entries = WaypointEntries(locations);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2], "3: C");
    // The answer is an index into locations, not into the entries: "3: C" gives 2, the entry for A
    // gives 0, and the first entry or no selection gives -1.
    EXPECT_EQ(WaypointSelection(2, entries[2], locations), 2);
    EXPECT_EQ(WaypointSelection(1, entries[1], locations), 0);
    EXPECT_EQ(WaypointSelection(0, entries[0], locations), -1);
    EXPECT_EQ(WaypointSelection(-1, "", locations), -1);
    // The choice still lists a location that has gone since: the selection stays.
    LocationArray fewer(locations.begin(), locations.begin() + 2);
    // Only A and B are left, so number 3 points past the end. The empty answer differs from -1,
    // which would mean that no waypoint is chosen.
    EXPECT_EQ(WaypointSelection(2, entries[2], fewer), std::nullopt);
    // The shorter array shares these pointers, so they are deleted through the full one only.
    for (Location* location : locations)
        delete location;
}
