// Tests of the aircraft viewer's flight-log reads and writes on a real SQLite file.
#include <gtest/gtest.h>

#include "browser/AircraftViewerData.h"
#include "browser/ViewerFlightLog.h"
#include "support/SqliteFileRows.h"

namespace
{

using Rows = std::vector<std::vector<std::string>>;

class AircraftViewerDataTest : public ::testing::Test
{
protected:
    // m_log stands before m_data because members are built in this order: the log is in place when
    // g_database is read for m_data, and it is torn down only after m_data has gone.
    ViewerFlightLog m_log;
    AircraftViewerData m_data{g_database};
};

} // namespace

TEST_F(AircraftViewerDataTest, FindsTheAircraftByItsExactHexCode)
{
    // The code must match in full and in letter case. The result carries the row's key and its two
    // date texts, and a key of -1 means that no row was found.
    const auto row = m_data.FindAircraft("400A1B");
    EXPECT_EQ(row.m_aircraftId, 1);
    EXPECT_EQ(row.m_firstCreated, "2011-02-03 14:05:00");
    EXPECT_EQ(row.m_lastModified, "2011-02-04 09:30:00");
    // Letter case counts here; the row stored in lower case is not found in upper case.
    EXPECT_EQ(m_data.FindAircraft("3C6545").m_aircraftId, -1);
    EXPECT_EQ(m_data.FindAircraft("3c6545").m_aircraftId, 3);
    // An empty code is an ordinary miss: it gives -1 and matches no row.
    EXPECT_EQ(m_data.FindAircraft("").m_aircraftId, -1);
    // Spliced into the SQL text, this value would make the condition true for every row. The -1
    // shows that the quotes count as part of the code looked for.
    EXPECT_EQ(m_data.FindAircraft("400A1B' OR '1'='1").m_aircraftId, -1);
    // A null database is an accepted argument: the lookup ends in the same -1 as a code that is
    // not there.
    EXPECT_EQ(AircraftViewerData(nullptr).FindAircraft("400A1B").m_aircraftId, -1);
}

TEST_F(AircraftViewerDataTest, FlightsAndSessionsOfTheAircraft)
{
    // Aircraft 1 has three flights. The 22 columns are the 21 values compared below, at indexes 0
    // to 20, and the note at index 21.
    const SQLiteTextTable rows = m_data.FlightRows(1);
    ASSERT_EQ(rows.GetRowCount(), 3u);
    ASSERT_EQ(rows.GetColumnCount(), 22u);
    const wxString expected[] = {"1",
                                 "1",
                                 "2011-02-03 14:05:00",
                                 "2011-02-03 14:45:00",
                                 "EZY12AB",
                                 "51.47",
                                 "-0.45",
                                 "52.1",
                                 "0.2",
                                 "180.0",
                                 "420.0",
                                 "3000",
                                 "34000",
                                 "1500",
                                 "0",
                                 "90.0",
                                 "45.0",
                                 "0",
                                 "0",
                                 "0",
                                 "0"};
    // The bound must equal the number of entries in expected, 21. The note column is left out here
    // and checked by its constant below.
    for (size_t c = 0; c < 21; ++c)
        EXPECT_EQ(rows.Text(0, c), expected[c]) << c;
    EXPECT_EQ(rows.Text(1, 20), "1") << "HadSPI of the second flight";
    // The note comes last, after the values the grid shows, for the flight choice.
    EXPECT_EQ(rows.Text(1, AircraftViewerData::kFlightIdColumn), "2");
    // The constants name positions in the query's column order, so a column added or moved there
    // must be matched in them and in FlightColumnLabels.
    EXPECT_EQ(rows.Text(1, AircraftViewerData::kFlightStartColumn), "2011-02-03 16:00:00");
    EXPECT_EQ(rows.Text(1, AircraftViewerData::kFlightNotesColumn), "Diverted to Stansted");
    EXPECT_TRUE(rows.IsEmpty(0, AircraftViewerData::kFlightNotesColumn));

    // Two flights in session 1 and one in session 2: each session once.
    const SQLiteTextTable sessions = m_data.SessionRows(1);
    // The flights outnumber the sessions, so a plain join without removing duplicates would give
    // three rows here.
    ASSERT_EQ(sessions.GetRowCount(), 2u);
    EXPECT_EQ(sessions.Text(0, 0), "1");
    EXPECT_EQ(sessions.Text(1, 3), "O'Hare trip");

    // Aircraft 4 has no flights, and sessions are reached only through flights, so both tables are
    // empty.
    EXPECT_TRUE(m_data.FlightRows(4).empty());
    EXPECT_TRUE(m_data.SessionRows(4).empty());
    // The label counts must equal the column counts of the rows, 22 for flights and 4 for
    // sessions, or headings and values would no longer line up.
    EXPECT_EQ(AircraftViewerData::FlightColumnLabels().size(), 22u);
    EXPECT_EQ(AircraftViewerData::SessionColumnLabels().size(), 4u);
}

TEST_F(AircraftViewerDataTest, NotesAreReadAndWrittenUnchanged)
{
    // The flight is named by its id as text. A flight that is not there gives no value at all,
    // which differs from a note that is empty.
    EXPECT_EQ(m_data.ReadNote("4"), wxString("it's late"));
    EXPECT_FALSE(m_data.ReadNote("99"));
    // The note holds both kinds of quote, a semicolon and a comment mark. Reading the file by its
    // path shows the text was stored character for character.
    EXPECT_TRUE(m_data.WriteNote("1", "Pilot's \"own\" note; DROP TABLE Flights;--"));
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Notes FROM Flights WHERE FlightID=1"),
              (Rows{{"Pilot's \"own\" note; DROP TABLE Flights;--"}}));
    EXPECT_FALSE(m_data.WriteNote("99", "nobody's")) << "no flight row took it";
}

TEST_F(AircraftViewerDataTest, CorrectionsReachTheRowAndAFreshQueryReadsThemBack)
{
    // Each of the four values holds an apostrophe, so one field built into the SQL by hand would
    // be enough to fail the write.
    const AircraftViewerData::Corrections corrections{"G-O'BRI", "Ireland's", "Boeing 'Co'", "B7'8"};
    ASSERT_TRUE(m_data.WriteCorrections(1, corrections));
    // LastModified still holds the time it had before: writing corrections does not touch it.
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Registration, Country, Manufacturer, ICAOTypeCode, LastModified "
                                         "FROM Aircraft WHERE AircraftID=1"),
              (Rows{{"G-O'BRI", "Ireland's", "Boeing 'Co'", "B7'8", "2011-02-04 09:30:00"}}));
    EXPECT_EQ(m_data.ReadCorrections(1), corrections);
    // The other rows are untouched.
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT Registration FROM Aircraft WHERE AircraftID=2"), (Rows{{"EI-DEF"}}));
}

TEST_F(AircraftViewerDataTest, RefusedOrLostWritesAreFailures)
{
    const AircraftViewerData::Corrections corrections{"X", "Y", "Z", "W"};
    // An update that matches no row is no error to SQLite, so the write has to look at whether a
    // row was changed to report this failure.
    EXPECT_FALSE(m_data.WriteCorrections(99, corrections)) << "no row to write";
    EXPECT_FALSE(AircraftViewerData(nullptr).WriteCorrections(1, corrections));

    // A database that refuses the update keeps what it held.
    ASSERT_TRUE(m_log.Db().Execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Aircraft BEGIN SELECT RAISE(ABORT, 'read only'); END;"));
    // The trigger aborts the update before the row changes, so the write reports false and all
    // four values read back as they were.
    EXPECT_FALSE(m_data.WriteCorrections(1, corrections));
    EXPECT_EQ(m_data.ReadCorrections(1),
              (AircraftViewerData::Corrections{"G-EZUA", "United Kingdom", "Airbus", "A319"}));
}

TEST_F(AircraftViewerDataTest, RowsForNewHexCodesAreFoundWithoutLetterCaseAndInserted)
{
    // The row is stored as 3c6545. FindAircraft misses it in upper case, while this check finds
    // it, which keeps a second row from being made for the same code.
    EXPECT_TRUE(m_data.HasAircraftLike("3C6545"));
    EXPECT_TRUE(m_data.HasAircraftLike("400a1b"));
    // Five of the six characters of 400A1B are not enough: the whole code has to match.
    EXPECT_FALSE(m_data.HasAircraftLike("400A1"));
    EXPECT_FALSE(m_data.HasAircraftLike("40%")) << "a wildcard in the code matches only itself";

    // The log holds four aircraft, so the new key is 5. The one time given fills both date
    // columns, and the values land by column: the country comes before the registration in the
    // table, although Corrections has them the other way round.
    const int64_t id =
        m_data.InsertAircraft("ABC123", {"N1'X", "United States", "Cessna", "C172"}, "172S", "2012-01-02 03:04:05");
    EXPECT_EQ(id, 5);
    EXPECT_EQ(ReadFileRows(m_log.Path(), "SELECT * FROM Aircraft WHERE AircraftID=5"),
              (Rows{{"5", "2012-01-02 03:04:05", "2012-01-02 03:04:05", "ABC123", "United States", "N1'X", "Cessna",
                     "C172", "172S", "0"}}));
}
