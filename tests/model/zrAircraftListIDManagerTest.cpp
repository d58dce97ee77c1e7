// The column manager: default layout, the column-order text and its repairs, saving.
#include <gtest/gtest.h>
#include <set>

#include "model/zrAircraftListIDManager.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

// Checks how zrAircraftListIDManager turns a column-order text such as "Hex:80,Callsign:60" into
// positions and widths, and back again. The constructor reads the text through a pointer, puts the
// named columns first and fills the remaining positions in default order. SaveColumnOrder writes
// the layout to the same string, and so does the destructor, so the string must outlive the
// manager; several tests read it after an inner scope has ended. Whatever the text holds, the
// positions must remain a permutation, because cells are reached through them.
const wxString kDefaultOrder =
    "?:-1,Flag:-1,Hex:-1,Registration:-1,Callsign:-1,Operator:-1,Type Image:-1,ICAO:-1,Altitude:-1,"
    "Est. Distance:-1,Latitude:-1,Longitude:-1,Vertical Rate:-1,GroundSpeed:-1,Manufacturer:-1,"
    "Operator Name:-1,Country:-1,Track:-1,Sqawk:-1,First Seen:-1,Last Seen:-1,Trail:-1,Last Updated:-1,"
    "StatusText:-1,Type:-1,Aircraft Source:-1,AircraftID:-1,FlightID:-1,SQLFlightInitilised:-1";

// Every position 0..28 is held by exactly one column, so no cell can overwrite another.
void ExpectPermutation(const zrAircraftListIDManager& m)
{
    std::set<int> positions;
    for (int id = 0; id < kAircraftColumnCount; ++id)
        positions.insert(m.GetColumnPosition(static_cast<AircraftColumnId>(id)));
    // A set drops duplicates, so 29 different values with 0 as the lowest and 28 as the highest
    // leave no position shared or skipped.
    EXPECT_EQ(positions.size(), 29u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 28);
}

class zrAircraftListIDManagerTest : public ConfigFixture
{};

// An empty order text gives the default layout, in which position and id are the same number and a
// width of -1 means that none was set. Ids 0 to 20 are visible, which makes 21 columns, and the
// last eight are hidden.
TEST_F(zrAircraftListIDManagerTest, DefaultLayoutAndSave)
{
    wxString order;
    {
        zrAircraftListIDManager m(&order);
        for (int id = 0; id < kAircraftColumnCount; ++id)
        {
            EXPECT_EQ(m.GetColumnPosition(static_cast<AircraftColumnId>(id)), id);
            EXPECT_EQ(m.m_descriptors[id].m_visible, id <= 20);
            EXPECT_EQ(m.m_descriptors[id].m_width, -1);
        }
        EXPECT_EQ(m.GetVisibleCount(), 21);
        EXPECT_EQ(m.GetColumnName(0), "?");
        EXPECT_EQ(m.GetColumnName(28), "SQLFlightInitilised");
        // Positions outside 0 to 28 give an empty name, and an unknown id gives position -1, so
        // callers can detect both.
        EXPECT_EQ(m.GetColumnName(29), "");
        EXPECT_EQ(m.GetColumnName(-1), "");
        EXPECT_EQ(m.GetColumnPosition(static_cast<AircraftColumnId>(29)), -1);
    }
    // Destroying the manager writes the text and the configuration.
    EXPECT_EQ(order, kDefaultOrder);
}

TEST_F(zrAircraftListIDManagerTest, OrderTextTable)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<AircraftColumnId, std::pair<int, int>>> expected; // id -> (position, width)
        // Lines that must appear in the log. If this is empty, no logged line may contain "Error",
        // so an unknown name such as Bogus is passed over silently.
        std::vector<std::string> logged;
    };
    // A width counts only if its whole text is a number that fits: 12x and 99999999999 fall back
    // to -1, while -25 and +7 are taken. For a repeated name the later entry wins: "Hex:50,Hex:70"
    // puts Hex at position 1 with width 70, and the freed position 0 goes to ?, the first column
    // that was not named.
    const Case cases[] = {
        {"Hex:80,Callsign:60",
         {{colHex, {0, 80}},
          {colCallsign, {1, 60}},
          {colStatus, {2, -1}},
          {colFlag, {3, -1}},
          {colRegistration, {4, -1}},
          {colOperator, {5, -1}},
          {colSQLFlightInitilised, {28, -1}}},
         {}},
        {"Hex:abc,Callsign", {{colHex, {0, -1}}, {colCallsign, {1, -1}}}, {}},
        {"Hex:12x", {{colHex, {0, -1}}}, {}},
        {"Hex:50,,Callsign:40",
         {{colHex, {0, 50}}, {colCallsign, {1, 40}}},
         {"Error loading record for column order."}},
        {"Hex:50,Hex:70",
         {{colHex, {1, 70}}, {colStatus, {0, -1}}, {colFlag, {2, -1}}},
         {"Error loading column duplicate name."}},
        {"Bogus:10", {{colStatus, {0, -1}}, {colHex, {2, -1}}}, {}},
        {"hex:10", {{colHex, {2, -1}}}, {}}, // names are case-sensitive
        {"Hex:-25,Flag:99999999999,?:+7", {{colHex, {0, -25}}, {colFlag, {1, -1}}, {colStatus, {2, 7}}}, {}},
        {",,,",
         {{colHex, {2, -1}}},
         {"Error loading record for column order.", "Error loading column duplicate name."}},
        {"Hex", {{colHex, {0, -1}}}, {}},
        {"Type Image:30,Est. Distance:20", {{colTypeImage, {0, 30}}, {colEstDistance, {1, 20}}}, {}},
        {"Hex:1,", {{colHex, {0, 1}}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxString order = wxString::FromUTF8(c.text);
        // The capture has to exist before the manager, because the errors are logged while the
        // constructor reads the text.
        LogCapture log;
        zrAircraftListIDManager m(&order);
        for (const auto& [id, pw] : c.expected)
        {
            EXPECT_EQ(m.GetColumnPosition(id), pw.first) << AircraftColumnName(id);
            EXPECT_EQ(m.m_byId[id]->m_width, pw.second) << AircraftColumnName(id);
        }
        for (const std::string& line : c.logged)
            EXPECT_TRUE(log.Contains(line)) << line;
        if (c.logged.empty())
        {
            EXPECT_FALSE(log.ContainsSubstring("Error")) << c.text;
        }
        ExpectPermutation(m);
        // Goes from id to position and back to the name, so the two lookups must agree with each
        // other.
        EXPECT_EQ(m.GetColumnName(m.GetColumnPosition(colHex)), "Hex");
    }
}

// The default order already names 29 columns, so the added entry is one too many. It is dropped
// whole: Hex keeps position 2 and width -1 and does not take the 5.
TEST_F(zrAircraftListIDManagerTest, ThirtyEntriesLogOnceAndStop)
{
    wxString order = kDefaultOrder + ",Hex:5";
    LogCapture log;
    zrAircraftListIDManager m(&order);
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line == "Error more Records than columns." ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(m.GetColumnPosition(colHex), 2);
    EXPECT_EQ(m.m_byId[colHex]->m_width, -1);
}

TEST_F(zrAircraftListIDManagerTest, PermutationRoundTripsAndSaveLogs)
{
    // All 29 names reversed, with widths.
    wxString text;
    // Each width is ten times the id, so the text starts with SQLFlightInitilised:280 and ends
    // with ?:0. As no two widths are equal, a width given to the wrong column shows up.
    for (int id = kAircraftColumnCount - 1; id >= 0; --id)
        text += wxString::Format("%s:%d,", AircraftColumnName(id), id * 10);
    // The saved text has no comma at its end and is compared as a whole, so the last one from the
    // loop must go.
    text.RemoveLast();
    wxString order = text;
    {
        zrAircraftListIDManager m(&order);
        EXPECT_EQ(m.GetColumnPosition(colSQLFlightInitilised), 0);
        EXPECT_EQ(m.GetColumnPosition(colStatus), 28);
        EXPECT_EQ(m.GetColumnName(0), "SQLFlightInitilised");
        // Overwriting the string proves that SaveColumnOrder writes it from the manager's own
        // layout.
        order = "changed";
        LogCapture log;
        m.SaveColumnOrder();
        EXPECT_EQ(order, text);
        auto lines = log.Lines();
        auto at = std::find(lines.begin(), lines.end(), "Saving ColumnOrder");
        ASSERT_NE(at, lines.end());
        ASSERT_LT(at + 2, lines.end());
        EXPECT_EQ(*(at + 1), text.ToStdString());
        EXPECT_EQ(*(at + 2), "-----------------------");
    }
    EXPECT_EQ(order, text);
}

TEST_F(zrAircraftListIDManagerTest, LiveListOrderKeyIsUsed)
{
    // The manager works directly on the live configuration entry, so a width changed through
    // m_byId reaches the configuration when the manager is destroyed.
    Config().AircraftListColumnOrder = "Callsign:70";
    {
        zrAircraftListIDManager m(&Config().AircraftListColumnOrder);
        EXPECT_EQ(m.GetColumnPosition(colCallsign), 0);
        m.m_byId[colHex]->m_width = 33; // a grid resized the column
    }
    EXPECT_TRUE(Config().AircraftListColumnOrder.StartsWith("Callsign:70,?:-1,Flag:-1,Hex:33,"));
    // Saving the order saved the whole configuration with it.
    EXPECT_NE(m_scopedConfig.ConfigIniText().find("Callsign:70,?:-1,Flag:-1,Hex:33,"), std::string::npos);
}

} // namespace
