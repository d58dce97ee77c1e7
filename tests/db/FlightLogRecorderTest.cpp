// The flight log's recording statements against a real Qelx.sqb: sessions, aircraft rows found by their address, flights.
#include <gtest/gtest.h>

#include "db/FlightLogRecorder.h"
#include "db/SQLiteDatabase.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

using Upsert = FlightLogRecorder::UpsertResult::Kind;

// Lets a whole row be compared in one check, which covers the number and order of the cells as
// well as their texts.
wxArrayString Strings(std::initializer_list<wxString> items)
{
    wxArrayString a;
    for (const wxString& s : items)
        a.push_back(s);
    return a;
}

// Two different times, so that a stored value shows which call wrote it: the opening or first
// sighting, or the later one.
const wxString kStart = "2026-12-14 10:00:00";
const wxString kLater = "2026-12-14 10:05:00";

// The fields are filled by position, in the order of the Aircraft columns from Country to Type;
// only the registration varies between tests.
FlightLogRecorder::AircraftTexts Texts(const wxString& registration)
{
    return {"Ireland", registration, "Airbus", "A320", "A320-214"};
}

// Filled by position: callsign, latitude, longitude, ground speed, altitude, vertical rate, track,
// squawk. The quote in the callsign would break a statement that pasted the text into its SQL.
FlightLogRecorder::FlightValues Values(const wxString& squawk)
{
    return {"EIN1'2", "53.421000", "-6.270000", "210", "3500", "-640", "271.5", squawk};
}

class FlightLogRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_dir.File("Qelx.sqb"))));
        m_db.CreateTables();
    }
    // The query must yield at least one row; its first cell is returned.
    wxString One(const wxString& sql) { return m_db.Query(sql).at(0).Item(0); }

    // The order of these three matters: the recorder takes the open database, so it comes after
    // it, and members are destroyed in reverse, so the connection is gone before its folder.
    TempDir m_dir;
    SQLiteDatabase m_db;
    FlightLogRecorder m_log{m_db};
};

TEST_F(FlightLogRecorderTest, SessionRowsOpenAndClose)
{
    EXPECT_EQ(m_log.InsertSession(kStart), 1);
    EXPECT_EQ(m_log.InsertSession(kStart), 2);
    // The cells follow the table's own order, Notes, SessionId, StartTime, EndTime, so the first
    // empty text is the notes and the last an end not yet written.
    EXPECT_EQ(m_db.Query("SELECT * FROM Sessions WHERE SessionId = 1;")[0], Strings({"", "1", kStart, ""}));
    // Closing the second of two sessions shows that the row is chosen by its id: session 1 must
    // stay open.
    m_log.CloseSession(2, kLater);
    m_log.CloseSession(-1, kLater); // no row was made: nothing is written
    EXPECT_EQ(m_db.Query("SELECT EndTime FROM Sessions ORDER BY SessionId;"),
              (SQLiteRows{Strings({""}), Strings({kLater})}));
}

TEST_F(FlightLogRecorderTest, AircraftRowIsInsertedOnceThenRefreshedWhateverTheLetterCase)
{
    const FlightLogRecorder::UpsertResult first = m_log.UpsertAircraft("4CA3F1", Texts("EI-DAC"), kStart);
    EXPECT_EQ(first.m_kind, Upsert::Inserted);
    EXPECT_EQ(first.m_insertedId, 1);
    // On insertion both FirstCreated and LastModified take the same time; the closing "0" is the
    // Interested column.
    EXPECT_EQ(m_db.Query("SELECT * FROM Aircraft;")[0],
              Strings({"1", kStart, kStart, "4CA3F1", "Ireland", "EI-DAC", "Airbus", "A320", "A320-214", "0"}));

    const FlightLogRecorder::UpsertResult again = m_log.UpsertAircraft("4ca3f1", Texts("EI-D'AC"), kLater);
    EXPECT_EQ(again.m_kind, Upsert::Updated);
    EXPECT_EQ(again.m_storedId, "1");
    // Still one row: the creation time and the address as first written stay, while the
    // modification time and the registration are replaced.
    EXPECT_EQ(m_db.Query("SELECT count(*), FirstCreated, LastModified, ModeS, Registration FROM Aircraft;")[0],
              Strings({"1", kStart, kLater, "4CA3F1", "EI-D'AC"}));

    // The address is matched literally: LIKE's wildcards in it match no other row.
    for (const char* address : {"4CA3F%", "4CA3F_", "4CA3F\\"})
    {
        SCOPED_TRACE(address);
        // Taken as a pattern, "4CA3F%" would match the stored 4CA3F1 and give Updated. The
        // backslash is tried because the address lookup uses it as LIKE's escape character.
        EXPECT_EQ(m_log.UpsertAircraft(address, Texts("X"), kLater).m_kind, Upsert::Inserted);
    }
    EXPECT_EQ(One("SELECT Registration FROM Aircraft WHERE ModeS = '4CA3F1';"), "EI-D'AC");
    // One original row plus one for each of the three odd addresses.
    EXPECT_EQ(One("SELECT count(*) FROM Aircraft;"), "4");
}

TEST_F(FlightLogRecorderTest, AircraftRowThatCannotBeReadBackGivesNoId)
{
    ASSERT_EQ(m_log.UpsertAircraft("4CA3F1", Texts("EI-DAC"), kStart).m_kind, Upsert::Inserted);
    // Another program's trigger takes the row away as it is refreshed.
    ASSERT_TRUE(m_db.Execute("CREATE TRIGGER vanish AFTER UPDATE ON Aircraft BEGIN "
                             "DELETE FROM Aircraft WHERE AircraftID = NEW.AircraftID; END;"));
    // The row is found and refreshed, but the trigger has deleted it by the time its id is read,
    // so the result is neither Inserted nor Updated.
    const FlightLogRecorder::UpsertResult result = m_log.UpsertAircraft("4CA3F1", Texts("EI-DAC"), kLater);
    EXPECT_EQ(result.m_kind, Upsert::NotFound);
    EXPECT_EQ(result.m_storedId, "");
}

TEST_F(FlightLogRecorderTest, FlightRowsOpenWithFirstValuesAndCloseWithLastValues)
{
    // A first aircraft takes id 1, so the flight's aircraft has id 2. With flight 1 and session 7
    // the three ids differ, and a mix-up of the columns would show.
    m_log.UpsertAircraft("00ABCD", Texts("G-ABCD"), kStart);
    m_log.UpsertAircraft("4CA3F1", Texts("EI-DAC"), kStart);
    EXPECT_EQ(m_log.InsertFlight(7, "4ca3f1", Values("7500"), kStart), 1);
    // The empty cells are the end, the last values, the ground and alert flags and the notes. Real
    // columns change the text: "53.421000" reads back as 53.421 and "210" as 210.0, while the
    // altitude stays 3500.
    EXPECT_EQ(m_db.Query("SELECT * FROM Flights;")[0],
              Strings({"1", "7",    "2", kStart, "", "EIN1'2", "", "",     "53.421", "", "-6.27", "", "210.0",
                       "",  "3500", "",  "-640", "", "271.5",  "", "7500", "",       "", "",      "", ""}));
    // Numbers travel as text and are stored by the columns' affinity.
    EXPECT_EQ(m_db.Query("SELECT typeof(SessionID), typeof(AircraftID), typeof(FirstLat) FROM Flights;")[0],
              Strings({"integer", "integer", "real"}));

    // An address without its Aircraft row opens a flight without an aircraft, which
    // is never closed.
    EXPECT_EQ(m_log.InsertFlight(7, "FFFFFF", {}, kStart), 2);
    EXPECT_EQ(m_db.Query("SELECT AircraftID, Callsign FROM Flights WHERE FlightID = 2;")[0], Strings({"", ""}));
    m_log.CloseFlight(2, "FFFFFF", Values("1234"), kLater);
    // Flights whose row was never inserted have nothing to close.
    m_log.CloseFlight(0, "4CA3F1", Values("1234"), kLater);
    // The address belongs to flight 1, which is still open, so a close that went by the address
    // alone would be caught by the count below.
    m_log.CloseFlight(-1, "4CA3F1", Values("1234"), kLater);
    EXPECT_EQ(One("SELECT count(*) FROM Flights WHERE End != '';"), "0");

    // Squawk and altitude now differ from those at the opening, so the check can tell the last
    // columns (1234, 12000) from the first ones (7500, 3500). The callsign has a single column,
    // and closing must leave it alone.
    FlightLogRecorder::FlightValues last = Values("1234");
    last.m_callsign = "NOT WRITTEN";
    last.m_altitude = "12000";
    m_log.CloseFlight(1, "4CA3F1", last, kLater);
    EXPECT_EQ(
        m_db.Query("SELECT End, Callsign, LastLat, LastLon, LastGroundSpeed, LastAltitude, LastVerticalRate, "
                   "LastTrack, LastSquawk, FirstSquawk, FirstAltitude FROM Flights WHERE FlightID = 1;")[0],
        Strings({kLater, "EIN1'2", "53.421", "-6.27", "210.0", "12000", "-640", "271.5", "1234", "7500", "3500"}));
}

TEST_F(FlightLogRecorderTest, EachFirstValueGoesIntoItsOwnColumn)
{
    using V = FlightLogRecorder::FirstValue;
    const struct
    {
        V value;
        const char* column;
        const char* text;
        // The text as read back, which depends on the column: a real one turns "451" into 451.0
        // and "51.500000" into 51.5, an altitude or vertical rate stays whole.
        const char* stored;
    } cases[] = {
        {V::Callsign, "Callsign", "RYR4'5", "RYR4'5"},        {V::Altitude, "FirstAltitude", "35000", "35000"},
        {V::GroundSpeed, "FirstGroundSpeed", "451", "451.0"}, {V::Track, "FirstTrack", "93", "93.0"},
        {V::VerticalRate, "FirstVerticalRate", "-64", "-64"}, {V::Squawk, "FirstSquawk", "7421", "7421"},
        {V::Latitude, "FirstLat", "51.500000", "51.5"},       {V::Longitude, "FirstLon", "-0.125000", "-0.125"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.column);
        EXPECT_STREQ(FlightLogRecorder::ColumnName(c.value), c.column);
        // A fresh flight without values for each case, so that a non-empty cell can only come from
        // the one write below. No aircraft row exists here, so that column stays empty too.
        const int32_t flight = m_log.InsertFlight(1, "4CA3F1", {}, kStart);
        m_log.WriteFirstValue(flight, c.value, c.text);
        const SQLiteRows row = m_db.Query("SELECT * FROM Flights WHERE FlightID = ?;", {SqlValue(flight)});
        const wxArrayString names = m_db.GetTableInfoNames("Flights");
        // Cells and names share the table's order, so one index serves both. The loop starts at 4
        // to pass over FlightID, SessionID, AircraftID and Start, which the insertion itself
        // fills.
        ASSERT_EQ(row.size(), 1u);
        // The column is written and no other one but the row's own.
        for (size_t i = 4; i < names.size(); ++i)
            EXPECT_EQ(row[0][i], names[i] == c.column ? wxString(c.stored) : wxString()) << names[i];
    }
}

TEST_F(FlightLogRecorderTest, FlightLogNotOpenGivesNoIdsAndSaysWhy)
{
    SQLiteDatabase closed; // never connected
    FlightLogRecorder log(closed);
    LogCapture capture;
    EXPECT_EQ(log.InsertSession(kStart), -1);
    const FlightLogRecorder::UpsertResult upsert = log.UpsertAircraft("4CA3F1", Texts("EI-DAC"), kStart);
    // The kind tells which way was taken, not that it succeeded: with no database no row is found,
    // so an insertion is tried, and only the id of -1 shows that it failed.
    EXPECT_EQ(upsert.m_kind, Upsert::Inserted);
    EXPECT_EQ(upsert.m_insertedId, -1);
    EXPECT_EQ(log.InsertFlight(-1, "4CA3F1", Values("7500"), kStart), -1);
    // These three return nothing to check; they must simply come back without a database.
    log.WriteFirstValue(1, FlightLogRecorder::FirstValue::Squawk, "7500");
    log.CloseFlight(1, "4CA3F1", Values("7500"), kLater);
    log.CloseSession(1, kLater);
    EXPECT_TRUE(capture.ContainsSubstring("Uninitialised, please use ConnectToFile()"));
}

} // namespace
