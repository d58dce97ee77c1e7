// The flight-log schema: the six tables, their display names, and files that already have tables.
#include <gtest/gtest.h>

#include "db/SQLiteDatabase.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString a;
    for (const char* s : items)
        a.push_back(s);
    return a;
}

// Every table's definition and every row, in a fixed order.
std::string Dump(SQLiteDatabase& db)
{
    // Text that two moments or two connections can be compared by. The list in sqlite_master holds
    // indexes as well as tables, so an added or changed index alters it too.
    std::string out;
    for (const auto& t : db.Query("SELECT name, sql FROM sqlite_master ORDER BY name;"))
    {
        out += t[0].ToStdString() + ": " + t[1].ToStdString() + "\n";
        for (const auto& row : db.Query("SELECT * FROM " + SQLiteDatabase::QuoteIdentifier(t[0]) + ";"))
        {
            // The bar after each cell keeps neighbours apart: the cells "a" and "b" give "a|b|",
            // not the "ab|" of a single cell.
            for (const auto& cell : row)
                out += cell.ToStdString() + "|";
            out += "\n";
        }
    }
    return out;
}

class FlightLogSchemaTest : public ::testing::Test
{
protected:
    // Only connects: the file has no tables yet, so each test decides when CreateTables runs and
    // what it finds.
    void SetUp() override { ASSERT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_dir.File("Qelx.sqb")))); }
    TempDir m_dir;
    SQLiteDatabase m_db;
};

TEST_F(FlightLogSchemaTest, NewFileGetsSixTablesAndDisplayNames)
{
    m_db.CreateTables();
    // Three tables of data, each with a companion that holds the display names of its columns.
    for (const char* t : {"Aircraft", "AircraftColumns", "Flights", "FlightsColumns", "Sessions", "SessionsColumns"})
        EXPECT_TRUE(m_db.TableExists(t)) << t;

    // The order counts as much as the names, since arrays are compared cell by cell and SELECT *
    // returns its cells in this order.
    const wxArrayString aircraft = Strings({"AircraftID", "FirstCreated", "LastModified", "ModeS", "Country",
                                            "Registration", "Manufacturer", "ICAOTypeCode", "Type", "Interested"});
    const wxArrayString flights =
        Strings({"FlightID",     "SessionID",         "AircraftID",       "Start",           "End",
                 "Callsign",     "FirstIsOnGround",   "LastIsOnGround",   "FirstLat",        "LastLat",
                 "FirstLon",     "LastLon",           "FirstGroundSpeed", "LastGroundSpeed", "FirstAltitude",
                 "LastAltitude", "FirstVerticalRate", "LastVerticalRate", "FirstTrack",      "LastTrack",
                 "FirstSquawk",  "LastSquawk",        "HadAlert",         "HadEmergency",    "HadSPI",
                 "Notes"});
    const wxArrayString sessions = Strings({"Notes", "SessionId", "StartTime", "EndTime"});
    EXPECT_EQ(m_db.GetTableInfoNames("Aircraft"), aircraft);
    EXPECT_EQ(m_db.GetTableInfoNames("Flights"), flights);
    EXPECT_EQ(m_db.GetTableInfoNames("Sessions"), sessions);

    // These lists come from the companion tables, not from the tables themselves, so both sources
    // must agree on a new file.
    EXPECT_EQ(m_db.GetAircraftColumns(), aircraft);
    EXPECT_EQ(m_db.GetFlightsColumns(), flights);
    EXPECT_EQ(m_db.GetSessionsColumns(), sessions);
    // Captured only from here, so that the line count below belongs to the one call that follows.
    LogCapture log;
    EXPECT_EQ(m_db.GetColumnNames("Sessions"), sessions);
    EXPECT_EQ(log.Lines().size(), sessions.size()); // one line per name read

    // Position is the index; Type 1 the key, 2 a date-time column, 0 the rest.
    SQLiteRows rows = m_db.Query("SELECT Name, Position, Type FROM SessionsColumns ORDER BY ColumnID;");
    ASSERT_EQ(rows.size(), 4u);
    const char* expected[4][3] = {
        {"Notes", "0", "0"}, {"SessionId", "1", "1"}, {"StartTime", "2", "2"}, {"EndTime", "3", "2"}};
    // The rows come in ColumnID order, so row i must also carry position i, as in Notes 0,
    // SessionId 1, StartTime 2, EndTime 3.
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rows[i][c], expected[i][c]) << i << "," << c;
    SQLiteRows types = m_db.Query("SELECT Name FROM FlightsColumns WHERE Type = 2 ORDER BY Position;");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0][0], "Start");
    EXPECT_EQ(types[1][0], "End");
    EXPECT_EQ(m_db.Query("SELECT Name FROM AircraftColumns WHERE Type = 1;")[0][0], "AircraftID");

    // The browser's statements name these columns.
    EXPECT_TRUE(
        m_db.Execute("INSERT INTO Flights (FlightID, SessionID, AircraftID, Callsign) VALUES(NULL, 1, 2, 'X');"));
    // The NULL key was replaced by the next free id, 1, and End, which the statement left out,
    // reads as empty text.
    EXPECT_EQ(m_db.Query("SELECT FlightID, SessionID, AircraftID, Callsign, End FROM Flights;")[0],
              Strings({"1", "1", "2", "X", ""}));
}

TEST_F(FlightLogSchemaTest, SecondRunChangesNothing)
{
    m_db.CreateTables();
    ASSERT_TRUE(
        m_db.Execute("INSERT INTO Sessions (SessionID, Notes, StartTime, EndTime) VALUES(NULL, 'n', 't', '');"));
    // Taken with a session row in place, so that a table made anew or display names entered twice
    // would change the dump.
    std::string before = Dump(m_db);
    m_db.CreateTables();
    EXPECT_EQ(Dump(m_db), before);

    // The same again through a second connection, as when the program is started on a file it has
    // already set up.
    SQLiteDatabase other;
    ASSERT_TRUE(other.ConnectToFile(wxString::FromUTF8(m_dir.File("Qelx.sqb"))));
    other.CreateTables();
    EXPECT_EQ(Dump(other), before);
}

TEST_F(FlightLogSchemaTest, OnlyTheMissingTableIsCreated)
{
    m_db.CreateTables();
    // Two different losses: Flights is gone altogether, while FlightsColumns is still there
    // without rows. The aircraft row shows whether an existing table was left alone.
    ASSERT_TRUE(m_db.Execute("INSERT INTO Aircraft (ModeS) VALUES('4CA3F1'); DROP TABLE Flights; "
                             "DELETE FROM FlightsColumns;"));
    m_db.CreateTables();
    EXPECT_TRUE(m_db.TableExists("Flights"));
    EXPECT_EQ(m_db.Query("SELECT ModeS FROM Aircraft;")[0][0], "4CA3F1");
    // FlightsColumns existed (emptied by the user): it is not filled again.
    EXPECT_TRUE(m_db.GetFlightsColumns().empty());
}

TEST_F(FlightLogSchemaTest, IndexesAreAddedToNewAndExistingFilesOnTheColumnsTheyHave)
{
    // One line per index: name, table, statement. Indexes that SQLite makes itself for a
    // constraint have no SQL text and are left out; sorting by name makes the text comparable.
    auto indexes = [](SQLiteDatabase& db) {
        std::string out;
        for (const auto& row : db.Query("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' "
                                        "AND sql IS NOT NULL ORDER BY name;"))
            out += row[0].ToStdString() + " " + row[1].ToStdString() + " " + row[2].ToStdString() + "\n";
        return out;
    };
    m_db.CreateTables();
    const std::string all =
        "AircraftModeS Aircraft CREATE INDEX \"AircraftModeS\" ON \"Aircraft\" (\"ModeS\" COLLATE NOCASE)\n"
        "FlightsAircraftSession Flights CREATE INDEX \"FlightsAircraftSession\" ON \"Flights\" (\"AircraftID\", "
        "\"SessionID\")\n"
        "FlightsCallsign Flights CREATE INDEX \"FlightsCallsign\" ON \"Flights\" (\"Callsign\" COLLATE NOCASE)\n"
        "FlightsCallsignExact Flights CREATE INDEX \"FlightsCallsignExact\" ON \"Flights\" (\"Callsign\")\n"
        "FlightsSessionID Flights CREATE INDEX \"FlightsSessionID\" ON \"Flights\" (\"SessionID\")\n";
    EXPECT_EQ(indexes(m_db), all);

    // A file made before the indexes existed gets them, its rows unchanged; one made
    // with an earlier set keeps the indexes it has.
    ASSERT_TRUE(m_db.Execute("INSERT INTO Flights (SessionID, AircraftID, Callsign) VALUES(1, 2, 'BAW1');"
                             "DROP INDEX FlightsAircraftSession; DROP INDEX FlightsCallsign; "
                             "DROP INDEX FlightsCallsignExact; DROP INDEX FlightsSessionID; DROP INDEX AircraftModeS;"
                             "CREATE INDEX FlightsAircraftID ON Flights (AircraftID);"));
    m_db.CreateTables();
    // The kept index sorts second, after AircraftModeS and before FlightsAircraftSession ("I"
    // comes before "S"), so it is spliced in behind the first line. Its statement is still the
    // unquoted one typed above, which shows that it was not made anew.
    EXPECT_EQ(indexes(m_db), all.substr(0, all.find('\n') + 1) +
                                 "FlightsAircraftID Flights CREATE INDEX FlightsAircraftID ON Flights (AircraftID)\n" +
                                 all.substr(all.find('\n') + 1));
    EXPECT_EQ(m_db.Query("SELECT Callsign FROM Flights WHERE Callsign LIKE 'baw%';")[0][0], "BAW1");
    // The recording's address lookup (LIKE with an escape, either letter case) reads
    // the index, not the whole table.
    const wxString plan =
        m_db.Query("EXPLAIN QUERY PLAN SELECT AircraftID FROM Aircraft WHERE ModeS LIKE ? ESCAPE '\\';", {"4ca3f1"})
            .at(0)
            .Last();
    // The last column of a query plan row is its description. SQLite's LIKE ignores the case of
    // ASCII letters and can use an index only if that is declared NOCASE, so dropping the
    // collation from AircraftModeS would bring back the full scan.
    EXPECT_NE(plan.Find("INDEX AircraftModeS"), wxNOT_FOUND) << plan;

    // An earlier version's Flights: its aircraft column is indexed under its own name,
    // and a column it lacks is no index and no error.
    TempDir other;
    SQLiteDatabase old;
    ASSERT_TRUE(old.ConnectToFile(wxString::FromUTF8(other.File("Qelx.sqb"))));
    // This table has AircraftIdx in place of AircraftID and no Callsign.
    ASSERT_TRUE(old.Execute("CREATE TABLE Flights (FlightIdx integer PRIMARY KEY, SessionID integer, "
                            "AircraftIdx integer, FlightId varchar(20));"));
    // Started after the old table is made, so that it holds only what CreateTables has to say.
    LogCapture log;
    old.CreateTables();
    EXPECT_TRUE(log.Lines().empty());
    // Three indexes instead of five: both on Callsign are left out, and the one on aircraft and
    // session names AircraftIdx. The Aircraft table was missing and is created, so its index is
    // there as well.
    EXPECT_EQ(indexes(old),
              "AircraftModeS Aircraft CREATE INDEX \"AircraftModeS\" ON \"Aircraft\" (\"ModeS\" COLLATE NOCASE)\n"
              "FlightsAircraftSession Flights CREATE INDEX \"FlightsAircraftSession\" ON \"Flights\" "
              "(\"AircraftIdx\", \"SessionID\")\n"
              "FlightsSessionID Flights CREATE INDEX \"FlightsSessionID\" ON \"Flights\" (\"SessionID\")\n");
}

TEST_F(FlightLogSchemaTest, ReadOnlyFileLogsTheFailure)
{
    SQLiteDatabase ro;
    // Opening read-only does not create a file; it exists because SetUp has already connected to
    // it. Connecting therefore succeeds, and the failure comes only with the first write.
    ASSERT_TRUE(ro.ConnectToFile(wxString::FromUTF8("file://" + m_dir.File("Qelx.sqb") + "?mode=ro")));
    LogCapture log;
    // Gives no result to check, so the failure shows only in the missing table and in the log.
    ro.CreateTables();
    EXPECT_FALSE(ro.TableExists("Aircraft"));
    EXPECT_TRUE(log.ContainsSubstring("readonly"));
}

} // namespace
