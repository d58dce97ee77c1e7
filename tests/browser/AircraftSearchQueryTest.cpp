// Tests of the aircraft search's query on a real SQLite file: each key, letter case, quotes, the row limit.
#include <gtest/gtest.h>

#include "browser/AircraftSearchQuery.h"
#include "browser/ViewerFlightLog.h"
#include "support/TestLog.h"

namespace
{

// The Mode S codes of the rows found.
std::vector<wxString> Found(const wxString& text)
{
    std::vector<wxString> codes;
    for (const wxArrayString& row : AircraftSearchQuery::Find(*g_database, text))
    {
        EXPECT_EQ(row.size(), 4u);
        codes.push_back(row[1]);
    }
    return codes;
}

} // namespace

TEST(AircraftSearchQueryTest, FindsByEachKeyIgnoringLetterCase)
{
    ViewerFlightLog log;
    const struct
    {
        const char* text;
        std::vector<wxString> codes;
    } cases[] = {
        {"4CA2", {"4CA2D6"}},         // Mode S code
        {"3C65", {"3c6545"}},         // stored in lower case
        {"ei-d", {"4CA2D6"}},         // registration, lower case
        {"b738", {"4CA2D6"}},         // ICAO type code, lower case
        {"A3", {"400A1B", "3c6545"}}, // A319 and A320 (type codes); 400A1B's code as well
        {"G-", {"400A1B", "406B73"}}, // two registrations
        {"'", {"406B73"}},            // G-O'NE: the quote is a value, not SQL
        {"' OR 1=1 --", {}},
        {"ZZZ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.text), c.codes) << c.text;

    const SQLiteRows row = AircraftSearchQuery::Find(*g_database, "EI-DEF");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], "2");
    EXPECT_EQ(row[0][2], "EI-DEF");
    EXPECT_EQ(row[0][3], "B738");
}

TEST(AircraftSearchQueryTest, AtMostFiftyRowsAndNoQueryForAnEmptyText)
{
    ViewerFlightLog log;
    for (int i = 0; i < 60; ++i)
        log.Db().Execute("INSERT INTO Aircraft (ModeS, Registration) VALUES(?, ?);",
                         {wxString::Format("7000%02d", i), wxString::Format("N7%02d", i)});
    EXPECT_EQ(AircraftSearchQuery::Find(log.Db(), "7000").size(), 50u);

    // No query runs for an empty text: a closed database would otherwise log its refusal.
    SQLiteDatabase closed;
    const LogCapture capture;
    EXPECT_TRUE(AircraftSearchQuery::Find(closed, "").empty());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(AircraftSearchQuery::Find(closed, "7000").empty());
    EXPECT_FALSE(capture.Lines().empty());
}
