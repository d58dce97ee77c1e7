// Tests of the list sections' row tables: locations with their rings, outlines and airport files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{
// Checks the row tables that describe the fields of each stored list entry, first alone and then
// through whole configurations. The first test makes each table over a global entry, sets the
// defaults and reads them back from that entry. The others load and save a config.ini and compare
// its text, the loaded lists and the captured log. A log capture has to begin before the load it
// is meant to record.
const char* const kSameVersion = "FirstRun=0\nLastRunVersion=1.1.4\n";

// One list table, made over a fresh entry of its own.
struct ListTable
{
    const char* name;
    std::function<ConfigTable()> rows;
};

// The entries the tables are made over live as long as the test.
Location g_location(wxString(), 0, 0, 0, wxString(), true);
LocationManager::StoredRing g_ring;
OutlineEntry g_outline;
wxString g_airportFile;

// Returns functions rather than finished tables, so a table is made only when a test calls for it.
// Its rows work on the global entry itself, which is how defaults set through a row show up in
// g_ring or g_outline.
std::vector<ListTable> ListTables()
{
    return {
        {"location", [] { return LocationManager::LocationRows(g_location); }},
        {"ring", [] { return LocationManager::RingRows(g_ring); }},
        {"outline", [] { return OutlineSettings::EntryRows(g_outline); }},
        {"airport file", [] { return AirportFileList::FileRows(g_airportFile); }},
    };
}
} // namespace

TEST(ConfigListTest, EachFieldIsNamedOnceAndItsDefaultPassesItsOwnChecks)
{
    for (const ListTable& table : ListTables())
    {
        SCOPED_TRACE(table.name);
        ConfigTable rows = table.rows();
        rows.SetDefaults();
        std::set<std::string> keys;
        for (ConfigRow& row : rows)
        {
            SCOPED_TRACE(row.Key());
            // Keys are compared in lower case, so two that differ only in case count as the same
            // name; insert() reports false for the second.
            EXPECT_TRUE(keys.insert(wxString(row.Key()).Lower().ToStdString()).second) << "twice";
            // The default has to survive the way through the editor: the text shown for it must be
            // accepted when it is given back unchanged.
            EXPECT_EQ(row.CheckText(row.EditorText()), ConfigCheck::Ok);
            // A list's load logs no line per field.
            EXPECT_TRUE(row.LogLine().empty());
        }
    }
    // A new entry holds the defaults the load gives a group without keys.
    EXPECT_TRUE(g_location.m_visible);
    EXPECT_FLOAT_EQ(g_ring.m_maximumZoom, 1000000);
    EXPECT_FLOAT_EQ(g_outline.m_thickness, 1);
    // The default outline colour is no colour at all, not black or another valid one.
    EXPECT_FALSE(g_outline.m_colour.IsOk());
}

TEST(ConfigListTest, EveryFieldIsSavedInTableOrderAndSurvivesARestart)
{
    ScopedGlobalConfig config{std::string(kSameVersion)};
    int home = config->AddLocation("Home", 51.4775123, -0.4614, 0, "note 1", false);
    // The range has more digits than the file keeps: numbers are written with six significant
    // digits, so 50.123456789 is stored as 50.1235 and the latitude 51.4775123 as 51.4775.
    config->m_locations[home]->AddRing(50.123456789f, 10, 2000);
    config->m_receiverLocationId = home;
    config->m_outlines.Add(OutlineEntry{"coast.out", ConfigColour(0xA1, 0xB2, 0xC3), 2.5f});
    config->m_files.push_back(new wxString("a.airports"));
    config->SaveAll();
    const std::string text = config.ConfigIniText();
    // Each block must appear as one unbroken piece, which fixes the order of the keys and puts a
    // ring's group right after its location. The order of the blocks among themselves is left
    // open.
    for (const char* block :
         {"[Ring]\nRecieverLocationID=0\n[Ring/0]\nName=Home\nComment=note 1\nVisible=0\nLatitude=51.4775\n"
          "Longitude=-0.4614\n[Ring/0/0]\nRange=50.1235\nMinimumZoom=10\nMaximumZoom=2000\n",
          "[Airports/0]\nFilename=a.airports\n", "[Outlines/0]\nFilename=coast.out\nColour=#A1B2C3\nThickness=2.5\n"})
        EXPECT_NE(text.find(block), std::string::npos) << block << "\n" << text;

    LogCapture log;
    config.Restart();
    ASSERT_EQ(config->m_locations.size(), 1u);
    const Location& location = *config->m_locations[0];
    EXPECT_EQ(location.m_name, "Home");
    EXPECT_EQ(location.m_comment, "note 1");
    EXPECT_FALSE(location.m_visible);
    // The restart reads the rounded text, so the expected value is 51.4775 and not the 51.4775123
    // that was added.
    EXPECT_DOUBLE_EQ(location.m_latitude, 51.4775);
    EXPECT_DOUBLE_EQ(location.m_longitude, -0.4614);
    EXPECT_FLOAT_EQ(location.GetRange(0), 50.1235f);
    EXPECT_FLOAT_EQ(location.GetMinimumZoom(0), 10);
    EXPECT_FLOAT_EQ(location.GetMaximumZoom(0), 2000);
    EXPECT_EQ(config->m_receiverLocationId, 0);
    ASSERT_EQ(config->m_outlines.size(), 1u);
    EXPECT_EQ(config->m_outlines[0].m_colour, ConfigColour(0xA1, 0xB2, 0xC3));
    EXPECT_FLOAT_EQ(config->m_outlines[0].m_thickness, 2.5f);
    ASSERT_EQ(config->m_files.size(), 1u);
    EXPECT_EQ(*config->m_files[0], "a.airports");
    // The lists log only the store's own lines, no line per field.
    std::vector<std::string> lines = log.Lines();
    auto ring = std::find(lines.begin(), lines.end(), "RingLoaded");
    // Makes sure two more lines follow before they are read below; if "RingLoaded" is missing, the
    // distance is 0 and the test stops here.
    ASSERT_GE(lines.end() - ring, 3);
    EXPECT_EQ(*(ring + 1), "Location Added");
    EXPECT_EQ(*(ring + 2), "/Ring/0 , 51.477500 - -0.461400");
    for (const char* key :
         {"Name", "Comment", "Visible", "Latitude", "Range", "MinimumZoom", "Filename", "Colour", "Thickness"})
        EXPECT_FALSE(log.Contains(std::string(key) + " Good")) << key;
    // Saving again writes the same lists.
    config->SaveAll();
    const std::string again = config.ConfigIniText();
    for (const char* group : {"[Ring]", "[Airports/0]", "[Outlines/0]"})
        EXPECT_EQ(again.substr(again.find(group), 60), text.substr(text.find(group), 60)) << group;
}

TEST(ConfigListTest, AFieldTheLoadCannotTakeIsReportedWithItsGroup)
{
    struct Case
    {
        const char* file;
        // The expected problem lines in the order they are logged; an empty list means the load
        // says nothing. A position that is merely absent is not reported: [Ring/0] with only
        // Visible=yes gives one line, while the latitude -90.5 in [Ring/3] gives one for the field
        // and one for the place left out.
        std::vector<std::string> lines;
    } cases[] = {
        {"[Ring/0]\nVisible=yes\n", {"Config: /Ring/0/Visible is not readable, kept its default"}},
        {"[Ring/3]\nLatitude=-90.5\n",
         {"Config: /Ring/3/Latitude is out of range -90 to 90, kept its default",
          "Config: /Ring/3 has no place on the globe, left out"}},
        {"[Ring/0/2]\nMaximumZoom=big\n", {"Config: /Ring/0/2/MaximumZoom is not readable, kept its default"}},
        {"[Ring]\nRecieverLocationID=x\n", {"Config: RecieverLocationID is not readable, kept its default"}},
        {"[Outlines/1]\nThickness=thick\n", {"Config: /Outlines/1/Thickness is not readable, kept its default"}},
        {"[Outlines/0]\nColour=nonsense\n", {}}, // an unreadable colour is no colour, and says nothing
        {"[Airports/0]\nFilename=\n", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        LogCapture log;
        // The constructor already loads the file, so the capture above must exist first or the
        // problem lines would be missed.
        ScopedGlobalConfig config(std::string(kSameVersion) + c.file);
        std::vector<std::string> problems;
        for (const std::string& line : SectionLines(log))
            if (line.rfind("Config: ", 0) == 0)
                problems.push_back(line);
        // Comparing the whole lists also catches an extra line, a repeated one or a changed order.
        EXPECT_EQ(problems, c.lines);
    }
}
