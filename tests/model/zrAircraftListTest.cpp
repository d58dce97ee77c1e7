// The live aircraft list: record access by column position, and the flight log it writes
// into a real Qelx.sqb.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/CompareAircraftRecords.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

constexpr int64_t kStart = 1700000000; // the clock of every test

wxArrayString Strings(std::initializer_list<wxString> items)
{
    wxArrayString a;
    for (const wxString& s : items)
        a.push_back(s);
    return a;
}

class zrAircraftListTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        Clock::Set(kStart);
        OpenDatabase();
    }
    void TearDown() override
    {
        m_list.reset();
        delete g_database;
        g_database = nullptr;
        Clock::Reset();
    }
    void OpenDatabase()
    {
        delete g_database;
        g_database = new SQLiteDatabase();
        ASSERT_TRUE(g_database->ConnectToFile("Qelx.sqb"));
        g_database->CreateTables();
    }
    zrAircraftList& List()
    {
        if (!m_list)
            m_list = std::make_unique<zrAircraftList>(nullptr);
        return *m_list;
    }
    int Pos(AircraftColumnId id) { return List().GetColumnPosition(id); }
    zrAircraftAttribute& Cell(AircraftRecord* r, AircraftColumnId id) { return (*r)[Pos(id)]; }

    // A record as the message code makes one: 29 cells, the address in the Hex cell.
    AircraftRecord* AddAircraft(int32_t address)
    {
        AircraftRecord* r = List().NewRecord();
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        Cell(r, colHex).SetLong(address);
        Cell(r, colHex).SetShowHex(true);
        Cell(r, colSQLFlightInitilised).SetString("agtxyvcs");
        Cell(r, colTrail).SetTrail(new Trail());
        return r;
    }
    // Upserts and inserts the flight, storing its id, as a newly entered aircraft is.
    void Enter(AircraftRecord* r)
    {
        List().UpsertAircraft(*r);
        Cell(r, colFlightID).SetLong(List().InsertFlight(*r));
    }
    // A session with the aircraft of addresses 1 to count entered, in that order.
    std::vector<AircraftRecord*> EnterAircraftInSession(int32_t count)
    {
        List().InsertSession();
        std::vector<AircraftRecord*> records;
        for (int32_t address = 1; address <= count; ++address)
        {
            records.push_back(AddAircraft(address));
            Enter(records.back());
        }
        return records;
    }
    static wxString Now() { return Clock::FormatLocal(Clock::Now()); }

    std::unique_ptr<zrAircraftList> m_list;
};

TEST_F(zrAircraftListTest, PublishesColumnsAndSortColumn)
{
    Config().AircraftListColumnOrder = "Callsign:50,Hex:60";
    Config().m_sortColumn = -1;
    List();
    EXPECT_EQ(Config().m_aircraftColumns, &List().GetColumns());
    EXPECT_EQ(Config().m_sortColumn, 1);
    m_list.reset();
    EXPECT_EQ(Config().m_aircraftColumns, nullptr);
    EXPECT_TRUE(Config().AircraftListColumnOrder.StartsWith("Callsign:50,Hex:60,?:-1,Flag:-1,"));
}

TEST_F(zrAircraftListTest, RecordAccessThroughPositions)
{
    // A custom order: every cell still lands at its column's position, none over another.
    Config().AircraftListColumnOrder = "Longitude:10,Hex:20,Callsign:30";
    EXPECT_EQ(List().CountNonEmpty(Pos(colLongitude)), 0);
    AircraftRecord* a = AddAircraft(0x4ca3f1);
    AircraftRecord* b = AddAircraft(0x400001);
    Cell(b, colLongitude).SetDouble(-1.25);
    // The list owns the pictures: the leak checker sees them freed with the list.
    Cell(a, colTypeImage).SetObject(new wxObject());
    Cell(b, colOperator).SetObject(new wxObject());
    EXPECT_EQ(Pos(colLongitude), 0);
    EXPECT_EQ(Pos(colHex), 1);
    EXPECT_EQ((*b)[0].GetAsString(), "-1.250000");

    for (const char* key : {"4ca3f1", "4CA3F1", "0x4ca3f1"})
        EXPECT_EQ(List().GetSingleRecordByAttribute(Pos(colHex), zrAircraftAttribute(key, true)), a) << key;
    EXPECT_EQ(List().GetSingleRecordByAttribute(Pos(colHex), zrAircraftAttribute("4ca3f2", true)), nullptr);
    EXPECT_EQ(List().GetSingleRecordByAttribute(29, zrAircraftAttribute("", false)), nullptr);
    // Trail and picture cells never match.
    EXPECT_EQ(List().GetSingleRecordByAttribute(Pos(colTrail), zrAircraftAttribute()), nullptr);

    EXPECT_EQ(List().CountNonEmpty(Pos(colLongitude)), 1);
    EXPECT_TRUE(List().GetRecord(2).IsEmpty());
    EXPECT_EQ(List().GetRecord(1).GetCount(), 29u);
    EXPECT_EQ(List().GetAttributeByColumn(2, 0).GetAsString(), "");
    EXPECT_EQ(List().GetAttributeByColumn(0, 29).GetType(), tAcString);
    EXPECT_EQ(List().GetAttributeByColumn(0, -1).GetAsString(), "");
    EXPECT_EQ(List().GetAttributeById(1, colLongitude).GetAsDouble(), -1.25);

    AircraftRecord copy = List().GetRecord(0);
    copy[Pos(colCallsign)].SetString("EIN1");
    List().SetRecord(2, copy); // past the end: nothing
    List().SetRecord(0, copy);
    EXPECT_EQ(Cell(a, colCallsign).GetAsString(), "EIN1");

    AircraftRecord shortRow;
    shortRow.Add(zrAircraftAttribute(), 12);
    zrAircraftAttribute hexKey = Cell(a, colHex);
    EXPECT_TRUE(List().SetRecordByAttribute(Pos(colHex), hexKey, shortRow));
    EXPECT_EQ(a->GetCount(), 29u);
    EXPECT_EQ(Cell(a, colCallsign).GetAsString(), "EIN1");
    List().SetRecord(0, shortRow);
    EXPECT_EQ(a->GetCount(), 29u);
    // The same kind is needed for SetRecordByAttribute: a text key finds nothing.
    copy[Pos(colCallsign)].SetString("EIN2");
    EXPECT_FALSE(List().SetRecordByAttribute(Pos(colHex), zrAircraftAttribute("4ca3f1", true), copy));
    EXPECT_TRUE(List().SetRecordByAttribute(Pos(colHex), hexKey, copy));
    EXPECT_EQ(Cell(a, colCallsign).GetAsString(), "EIN2");

    zrAircraftAttribute alt;
    alt.SetInt(3500);
    EXPECT_TRUE(List().SetAttributeById(1, colAltitude, alt));
    EXPECT_FALSE(List().SetAttributeById(5, colAltitude, alt));
    EXPECT_EQ(List().GetAttributeById(1, colAltitude).GetAsString(), "3500");
}

TEST_F(zrAircraftListTest, SessionAircraftAndFlightRows)
{
    List().InsertSession();
    EXPECT_EQ(List().m_sessionId, 1);
    const wxString start = Now();
    EXPECT_EQ(g_database->Query("SELECT * FROM Sessions;")[0], Strings({"", "1", start, ""}));

    // A new aircraft with only its address known.
    AircraftRecord* r = AddAircraft(0x4ca3f1);
    Enter(r);
    SQLiteRows aircraft = g_database->Query("SELECT * FROM Aircraft;");
    ASSERT_EQ(aircraft.size(), 1u);
    EXPECT_EQ(aircraft[0], Strings({"1", start, start, "4CA3F1", "", "", "", "", "", "0"}));
    EXPECT_EQ(Cell(r, colAircraftID).GetType(), tAcLong);
    EXPECT_EQ(Cell(r, colAircraftID).GetAsLong(), 1);
    EXPECT_EQ(Cell(r, colFlightID).GetAsLong(), 1);
    wxArrayString flight = g_database->Query("SELECT * FROM Flights;")[0];
    wxArrayString expected = Strings({"1", "1", "1", start});
    for (int i = 4; i < 26; ++i)
        expected.push_back("");
    EXPECT_EQ(flight, expected);

    // A second aircraft with first values, then its last values at removal.
    Clock::Advance(5);
    const wxString seen = Now();
    AircraftRecord* s = AddAircraft(0xabc);
    Cell(s, colCallsign).SetString("RYR4'5");
    Cell(s, colLatitude).SetDouble(51.4775);
    Cell(s, colLongitude).SetDouble(-0.4614);
    Cell(s, colAltitude).SetInt(3500);
    Cell(s, colGroundSpeed).SetString("210");
    Cell(s, colVerticalRate).SetString("-640");
    Cell(s, colTrack).SetString("271.5");
    Cell(s, colSquawk).SetString("7500");
    Cell(s, colCountry).SetString(wxString::FromUTF8("Côte d'Ivoire"));
    Cell(s, colRegistration).SetString("TU-'X'");
    Cell(s, colManufacturer).SetString("100% Aero");
    Cell(s, colICAO).SetString("B738");
    Cell(s, colType).SetString("737-800");
    Enter(s);
    EXPECT_EQ(g_database->Query("SELECT * FROM Aircraft WHERE AircraftID = 2;")[0],
              Strings({"2", seen, seen, "000ABC", wxString::FromUTF8("Côte d'Ivoire"), "TU-'X'", "100% Aero", "B738",
                       "737-800", "0"}));
    EXPECT_EQ(g_database->Query("SELECT * FROM Flights WHERE FlightID = 2;")[0],
              Strings({"2", "1",    "2", seen,   "", "RYR4'5", "", "",     "51.4775", "", "-0.4614", "", "210.0",
                       "",  "3500", "",  "-640", "", "271.5",  "", "7500", "",        "", "",        "", ""}));
    // Numbers are stored as numbers (a whole ground speed in a real column reads 210.0).
    EXPECT_EQ(g_database->Query("SELECT typeof(FirstLat), typeof(FirstAltitude), typeof(SessionID) "
                                "FROM Flights WHERE FlightID = 2;")[0],
              Strings({"real", "integer", "integer"}));

    Clock::Advance(60);
    const wxString removed = Now();
    Cell(s, colLatitude).SetDouble(52.0);
    Cell(s, colAltitude).SetInt(12000);
    Cell(s, colSquawk).SetString("1234");
    List().CloseFlight(*s);
    EXPECT_EQ(g_database->Query("SELECT End, LastLat, LastLon, LastGroundSpeed, LastAltitude, LastVerticalRate, "
                                "LastTrack, LastSquawk, FirstSquawk FROM Flights WHERE FlightID = 2;")[0],
              Strings({removed, "52.0", "-0.4614", "210.0", "12000", "-640", "271.5", "1234", "7500"}));

    // Closing the list closes every open flight, in record order.
    Clock::Advance(10);
    const wxString shutdown = Now();
    List().CloseSession();
    m_list.reset();
    SQLiteRows ends = g_database->Query("SELECT FlightID, End FROM Flights ORDER BY FlightID;");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], Strings({"1", shutdown}));
    EXPECT_EQ(ends[1], Strings({"2", shutdown}));
    EXPECT_EQ(g_database->Query("SELECT EndTime FROM Sessions;")[0][0], shutdown);
}

TEST_F(zrAircraftListTest, AircraftSeenAgainInALaterRun)
{
    List().InsertSession();
    AircraftRecord* r = AddAircraft(0x4ca3f1);
    Enter(r);
    m_list.reset();
    const wxString first = g_database->Query("SELECT FirstCreated FROM Aircraft;")[0][0];

    Clock::Advance(3600);
    List().InsertSession();
    EXPECT_EQ(List().m_sessionId, 2);
    r = AddAircraft(0x4ca3f1);
    Cell(r, colRegistration).SetString("EI-DAC");
    Enter(r);
    SQLiteRows aircraft =
        g_database->Query("SELECT AircraftID, FirstCreated, LastModified, Registration FROM Aircraft;");
    ASSERT_EQ(aircraft.size(), 1u);
    EXPECT_EQ(aircraft[0], Strings({"1", first, Now(), "EI-DAC"}));
    // The id comes back as text from the row that was found.
    EXPECT_EQ(Cell(r, colAircraftID).GetType(), tAcString);
    EXPECT_EQ(Cell(r, colAircraftID).GetAsString(), "1");
    EXPECT_EQ(g_database->Query("SELECT FlightID, SessionID, AircraftID FROM Flights WHERE FlightID = 2;")[0],
              Strings({"2", "2", "1"}));
}

TEST_F(zrAircraftListTest, QuotesAndLongTextsInEveryRecordedCell)
{
    List().InsertSession();
    AircraftRecord* r = AddAircraft(0x123456);
    const wxString junk = "a'b\"c%d_e\\f;--" + wxString('\x01', 3) + wxString('z', 10000) + "'";
    for (AircraftColumnId id : {colCallsign, colGroundSpeed, colVerticalRate, colTrack, colSquawk, colCountry,
                                colRegistration, colManufacturer, colICAO, colType})
        Cell(r, id).SetString(junk);
    Enter(r);
    Cell(r, colSquawk).SetString(junk + "last");
    List().CloseFlight(*r);
    SQLiteRows a = g_database->Query("SELECT Country, Registration, Manufacturer, ICAOTypeCode, Type FROM Aircraft;");
    ASSERT_EQ(a.size(), 1u);
    for (const wxString& v : a[0])
        EXPECT_TRUE(v == junk);
    SQLiteRows f = g_database->Query("SELECT Callsign, FirstGroundSpeed, FirstVerticalRate, FirstTrack, FirstSquawk, "
                                     "LastGroundSpeed, LastVerticalRate, LastTrack FROM Flights;");
    ASSERT_EQ(f.size(), 1u);
    for (const wxString& v : f[0])
        EXPECT_TRUE(v == junk);
    EXPECT_TRUE(g_database->Query("SELECT LastSquawk FROM Flights;")[0][0] == junk + "last");
    // A second upsert finds the row again (a text key is matched literally).
    List().UpsertAircraft(*r);
    EXPECT_EQ(g_database->Query("SELECT count(*) FROM Aircraft;")[0][0], "1");
}

TEST_F(zrAircraftListTest, LockedDatabaseIsLoggedAndTheListGoesOn)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open("Qelx.sqb", &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    List().InsertSession();
    EXPECT_EQ(List().m_sessionId, -1);
    AircraftRecord* r = AddAircraft(0x4ca3f1);
    Enter(r);
    EXPECT_EQ(Cell(r, colFlightID).GetAsLong(), -1);
    EXPECT_TRUE(log.ContainsSubstring("database is locked"));
    List().SaveAllAircraft();
    List().CloseFlight(*r);
    List().CloseSession();
    EXPECT_EQ(List().GetSingleRecordByAttribute(Pos(colHex), zrAircraftAttribute("4ca3f1", true)), r);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing was written through the ids of the failed inserts.
    m_list.reset();
    EXPECT_EQ(g_database->Query("SELECT count(*) FROM Flights;")[0][0], "0");
    EXPECT_EQ(g_database->Query("SELECT count(*) FROM Sessions;")[0][0], "0");
}

TEST_F(zrAircraftListTest, FlightLogNotOpen)
{
    delete g_database;
    g_database = new SQLiteDatabase(); // never connected
    LogCapture log;
    List().InsertSession();
    EXPECT_EQ(List().m_sessionId, -1);
    AircraftRecord* r = AddAircraft(0x4ca3f1);
    Enter(r);
    EXPECT_EQ(Cell(r, colAircraftID).GetAsLong(), -1);
    EXPECT_EQ(Cell(r, colFlightID).GetAsLong(), -1);
    EXPECT_TRUE(log.Contains("Uninitialised, please use ConnectToFile()"));
    List().SaveAllAircraft();
    m_list.reset();
}

TEST_F(zrAircraftListTest, SaveAllAircraftRunsInOneTransaction)
{
    List().InsertSession();
    AircraftRecord* a = AddAircraft(0x1);
    AircraftRecord* b = AddAircraft(0x2);
    Enter(a);
    Enter(b);
    Cell(b, colType).SetString("A320");
    Clock::Advance(60);
    List().SaveAllAircraft();
    EXPECT_EQ(sqlite3_get_autocommit(g_database->GetHandle()), 1); // committed
    EXPECT_EQ(g_database->Query("SELECT Type, LastModified FROM Aircraft WHERE ModeS = '000002';")[0],
              Strings({"A320", Now()}));

    // Inside a caller's transaction the save does not commit that transaction.
    ASSERT_TRUE(g_database->Begin());
    List().SaveAllAircraft();
    EXPECT_EQ(sqlite3_get_autocommit(g_database->GetHandle()), 0);
    EXPECT_TRUE(g_database->Rollback());
}

TEST_F(zrAircraftListTest, SavesFindTheirRowsByAddressWithoutVisitingEveryRecord)
{
    const std::vector<AircraftRecord*> records = EnterAircraftInSession(300);
    const size_t visited = List().GetRecordsVisited();
    List().SaveAllAircraft();
    Enter(AddAircraft(0x4ca3f1));
    EXPECT_EQ(List().GetRecordsVisited(), visited);
    // Every row still got the id of its Aircraft row, as the text it was read as.
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(Cell(records[i], colAircraftID).GetType(), tAcString);
        EXPECT_EQ(Cell(records[i], colAircraftID).GetAsString(), wxString::Format("%zu", i + 1));
    }
}

TEST_F(zrAircraftListTest, TheSpreadSaveWritesEveryRowItTookOnceEvenWhenTheListChanges)
{
    const std::vector<AircraftRecord*> records = EnterAircraftInSession(40);
    for (AircraftRecord* record : records)
        Cell(record, colLastUpdated).SetTime(Clock::Now() + 60);
    Cell(records[30], colType).SetString("A320");
    Cell(records[35], colLastUpdated).SetTime(0); // removed by the upkeep below
    Clock::Advance(60);
    const wxString saveTime = Now();
    auto rowsModifiedAt = [](const wxString& time) {
        return g_database->Query("SELECT count(*) FROM Aircraft WHERE LastModified = ?;", {SqlValue(time)})[0][0];
    };

    List().StartSavingAllAircraft();
    Clock::Advance(5);
    // No time at all still writes a few rows, each call in its own committed transaction.
    EXPECT_TRUE(List().SaveAircraftWithin(std::chrono::milliseconds(0)));
    EXPECT_EQ(sqlite3_get_autocommit(g_database->GetHandle()), 1);
    EXPECT_EQ(rowsModifiedAt(saveTime), "16");
    EXPECT_EQ(Cell(records[0], colAircraftID).GetType(), tAcString);
    EXPECT_EQ(Cell(records[20], colAircraftID).GetType(), tAcLong); // not written yet
    List().DoMaintainance();
    ASSERT_EQ(List().GetCount(), 39u);
    int calls = 1;
    for (bool left = true; left && calls < 10; ++calls)
        left = List().SaveAircraftWithin(std::chrono::milliseconds(0));
    EXPECT_EQ(calls, 3); // 16 rows, 16 more, the last 8
    EXPECT_FALSE(List().AircraftLeftToSave());
    // Every row taken was written with the save's time, the removed aircraft's too.
    EXPECT_EQ(rowsModifiedAt(saveTime), "40");
    EXPECT_EQ(g_database->Query("SELECT Type FROM Aircraft WHERE ModeS = '00001F';")[0][0], "A320");
    EXPECT_EQ(rowsModifiedAt(Now()), "0");
    EXPECT_EQ(Cell(records[20], colAircraftID).GetAsString(), "21");

    // A save under way when the list goes is finished first.
    Clock::Advance(60);
    List().StartSavingAllAircraft();
    m_list.reset();
    EXPECT_EQ(rowsModifiedAt(Now()), "39");
}

// The rows are taken at the start without their cells: what a row is written from is
// read at its turn, or kept as the row leaves the list, however the list is re-sorted
// or emptied meanwhile (a cleared list empties its rows' cells as they go).
TEST_F(zrAircraftListTest, TheSpreadSaveWritesRowsThatWereSortedOrClearedBeforeTheirTurnWithTheirTexts)
{
    const std::vector<AircraftRecord*> records = EnterAircraftInSession(40);
    for (size_t i = 0; i < records.size(); ++i)
        Cell(records[i], colType).SetString(wxString::Format("T%d", static_cast<int>(i + 1)));
    Clock::Advance(60);
    const wxString saveTime = Now();
    List().StartSavingAllAircraft();
    EXPECT_TRUE(List().SaveAircraftWithin(std::chrono::milliseconds(0)));
    Cell(records[39], colType).SetString("B744"); // changed before its turn: written as it is then
    Config().m_sortColumn = Pos(colHex);
    Config().m_sortDirection = true;
    List().Sort(CompareAircraftRecords);
    EXPECT_TRUE(List().SaveAircraftWithin(std::chrono::milliseconds(0)));
    List().RemoveAllClosingFlights();
    ASSERT_EQ(List().GetCount(), 0u);
    ASSERT_TRUE(List().AircraftLeftToSave());
    for (int calls = 0; List().AircraftLeftToSave() && calls < 10; ++calls)
        List().SaveAircraftWithin(std::chrono::milliseconds(0));
    EXPECT_FALSE(List().AircraftLeftToSave());
    const auto rows = g_database->Query("SELECT ModeS, Type FROM Aircraft WHERE LastModified = ? ORDER BY ModeS;",
                                        {SqlValue(saveTime)});
    ASSERT_EQ(rows.size(), 40u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i][0], wxString::Format("%06X", static_cast<int>(i + 1)));
        EXPECT_EQ(rows[i][1], i == 39 ? wxString("B744") : wxString::Format("T%d", static_cast<int>(i + 1)));
    }
}

} // namespace
