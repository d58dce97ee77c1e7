// The live aircraft list fed by receiver messages: records, trails, status codes, the
// flight log in a real Qelx.sqb, maintenance and the sharing upload lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>

#include "db/SQLiteDatabase.h"
#include "model/AircraftStatus.h"
#include "model/Clock.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "receiver/ReceiverMessage.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"
#include "FakeAlertNotifier.h"
#include "FakePictureLoader.h"

namespace
{

// Feeds hand-built receiver messages to a zrAircraftList with a real SQLite file behind it and
// checks the resulting records, trails and rows. The first message from an address makes a record
// with an Aircraft row and a Flights row, later ones update cells and fill the flight's first
// values once, and maintenance marks silent aircraft inactive before it closes their flights and
// removes them. The fixture sets Clock to kStart and tests move it by hand, so ages are exact to
// the second. It connects the database and creates the tables before it builds the list, and
// destroys the list first.
constexpr int64_t kStart = 1700000000; // 2023-11-14 22:13:20 UTC

// An "MSG" record as the reader hands it over (20 fields, without the three ids),
// with the given fields filled. Fields not named are empty but for the dates and times.
ReceiverMessage Msg(const wxString& type, const wxString& address, std::map<MsgField, wxString> values = {})
{
    ReceiverMessage m;
    // Fills the message with empty fields up to the full count, so the assignments by MessageIndex
    // below have a place to go.
    m.Add(wxString(), kMessageFieldCount);
    values[MsgField::MessageType] = "MSG";
    values[MsgField::TransmissionType] = type;
    values[MsgField::HexIdent] = address;
    // try_emplace keeps a value that the caller passed, so a test can set its own date or time.
    // The record type, transmission type and address above are overwritten in any case. The
    // default date and time are those of kStart.
    for (MsgField date : {MsgField::DateGenerated, MsgField::DateLogged})
        values.try_emplace(date, "2023/11/14");
    for (MsgField time : {MsgField::TimeGenerated, MsgField::TimeLogged})
        values.try_emplace(time, "22:13:20.000");
    for (const auto& [field, value] : values)
        m[MessageIndex(field)] = value;
    return m;
}

ReceiverMessage Identification(const wxString& address, const wxString& callsign)
{
    return Msg("1", address, {{MsgField::Callsign, callsign}});
}

// Builds an airborne position, type 3. Tests use type 2 through Msg() for surface reports, because
// the list treats altitude 0 differently in the two.
ReceiverMessage Position(const wxString& address, const wxString& altitude, const wxString& lat, const wxString& lon)
{
    return Msg("3", address, {{MsgField::Altitude, altitude}, {MsgField::Latitude, lat}, {MsgField::Longitude, lon}});
}

class zrAircraftListMessageTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        Clock::Set(kStart);
        // Addresses from 4CA000 to 4CAFFF count as Ireland and those from 400000 to 43FFFF as
        // United Kingdom, while callsigns starting with EIN or BAW name an airline. The countries
        // and operators expected in the tests come from these rows.
        m_scopedConfig.Dir().Write("hex/Countries.csv", "4CA000,4CAFFF,Ireland,\n400000,43FFFF,United Kingdom,\n");
        m_scopedConfig.Dir().Write("airliners/Airliners.csv", "EIN,Aer Lingus\nBAW,British Airways\n");
        g_database = new SQLiteDatabase();
        // A failure here leaves SetUp at once. gtest then skips the test body but still runs
        // TearDown, which copes with an m_list that was never filled.
        ASSERT_TRUE(g_database->ConnectToFile("Qelx.sqb"));
        g_database->CreateTables();
        m_list = std::make_unique<zrAircraftList>(nullptr);
        // Flights rows carry the session's id, so the session is inserted before the first message
        // arrives.
        m_list->InsertSession();
    }
    void TearDown() override
    {
        // The list goes while g_database still points to a live database, and the pointer is
        // cleared after the delete so that nothing finds a freed object through it.
        m_list.reset();
        delete g_database;
        g_database = nullptr;
        Clock::Reset();
    }

    zrAircraftList& List() { return *m_list; }
    // The hex flag on the key makes its text compare as a number in base 16, so the letter case of
    // the address does not matter. The result is null if no record holds the address.
    AircraftRecord* Find(const wxString& hex)
    {
        return List().GetSingleRecordByAttribute(List().GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
    }
    wxString Text(const wxString& hex, AircraftColumnId id)
    {
        AircraftRecord* r = Find(hex);
        return r ? (*r)[List().GetColumnPosition(id)].GetAsString() : wxString("<none>");
    }
    // The record must exist, since the result of Find is used without a null check. TrailOf relies
    // on this too, and also needs the trail cell to be set.
    zrAircraftAttribute& CellOf(const wxString& hex, AircraftColumnId id)
    {
        return (*Find(hex))[List().GetColumnPosition(id)];
    }
    Trail& TrailOf(const wxString& hex) { return *CellOf(hex, colTrail).GetTrail(); }
    // Takes the first column of the first row, so the query must return at least one row. count(*)
    // does so even on an empty table.
    static wxString One(const wxString& sql) { return g_database->Query(sql)[0][0]; }

    std::unique_ptr<zrAircraftList> m_list;
};

TEST_F(zrAircraftListMessageTest, OnlyMsgRecordsOfFourteenFieldsOrMoreAreApplied)
{
    // Thirteen fields are one too few. Removing from the end leaves the record type and the
    // address in their places, so the length alone makes this message unusable.
    ReceiverMessage thirteen = Identification("4CA3F1", "EIN1");
    while (thirteen.size() > 13)
        thirteen.RemoveAt(thirteen.size() - 1);
    ReceiverMessage modeAC = Identification("4CA3F1", "EIN1");
    modeAC[0] = "$!KVZTAC";
    ReceiverMessage nothing;
    for (const ReceiverMessage& m : {thirteen, modeAC, nothing})
        List().UpdateFromMessage(m);
    EXPECT_EQ(List().GetCount(), 0u);

    // Fourteen fields are just enough, and the record type is accepted in lower case.
    ReceiverMessage lower = Identification("4ca3f1", "EIN1");
    lower[0] = "msg";
    while (lower.size() > 14)
        lower.RemoveAt(lower.size() - 1);
    List().UpdateFromMessage(lower);
    EXPECT_EQ(List().GetCount(), 1u);
    // Upper and lower case reach the same record.
    List().UpdateFromMessage(Identification("4CA3F1", "EIN2"));
    EXPECT_EQ(List().GetCount(), 1u);
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN2");
}

// The airline follows the callsign: a new callsign names its airline, one that stays keeps it.
TEST_F(zrAircraftListMessageTest, TheOperatorFollowsTheCallsign)
{
    // XYZ1 belongs to no listed airline and must clear the operator, or the aircraft would go on
    // showing British Airways from the step before. The repeated callsigns cover the case in which
    // nothing changed.
    const struct
    {
        const char* callsign;
        const char* operatorName;
    } steps[] = {{"EIN154", "Aer Lingus"}, {"BAW12", "British Airways"}, {"BAW12", "British Airways"}, {"XYZ1", ""},
                 {"EIN1", "Aer Lingus"},   {"EIN1", "Aer Lingus"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.callsign);
        List().UpdateFromMessage(Identification("4CA3F1", step.callsign));
        EXPECT_EQ(Text("4CA3F1", colOperatorName), step.operatorName);
    }
}

TEST_F(zrAircraftListMessageTest, NewAircraftFromAnIdentification)
{
    // The address is in lower case, the callsign is padded with blanks and the time has a line end
    // stuck to it. The record must hold all three cleaned: 4CA3F1, EIN154 and 22:13:20.125.
    ReceiverMessage first = Identification("4ca3f1", " EIN154 ");
    first[MessageIndex(MsgField::TimeGenerated)] = "22:13:20.125\r\n";
    List().UpdateFromMessage(first);
    ASSERT_EQ(List().GetCount(), 1u);
    EXPECT_EQ(Text("4CA3F1", colHex), "4CA3F1");
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN154");
    EXPECT_EQ(Text("4CA3F1", colOperatorName), "Aer Lingus");
    EXPECT_EQ(Text("4CA3F1", colCountry), "Ireland");
    EXPECT_EQ(Text("4CA3F1", colFirstSeen), "22:13:20.125");
    EXPECT_EQ(Text("4CA3F1", colLastSeen), "22:13:20.125");
    // Seconds since 1970 in 64 bits, as a time.
    EXPECT_EQ(CellOf("4CA3F1", colLastUpdated).GetType(), tAcTime);
    EXPECT_EQ(Text("4CA3F1", colLastUpdated), wxString::Format("%lld", static_cast<long long>(kStart)));
    EXPECT_EQ(Text("4CA3F1", colAircraftSource), "0");
    EXPECT_EQ(CellOf("4CA3F1", colStatusText).GetAsLong(), ActiveLevel);
    // Each letter marks a value that the flight row still waits for, and it is removed once that
    // value is written. c belongs to the callsign; the other seven go as altitude, ground speed,
    // track, latitude, longitude, vertical rate and squawk are stored.
    EXPECT_EQ(Text("4CA3F1", colSQLFlightInitilised), "agtxyvcs");
    EXPECT_EQ(Text("4CA3F1", colAltitude), "");
    EXPECT_EQ(Text("4CA3F1", colLatitude), "");
    EXPECT_TRUE(Config().m_refreshAircraftGrid);

    // Its Aircraft and Flights rows, the flight's id in the record.
    SQLiteRows aircraft = g_database->Query("SELECT ModeS, Country, Interested FROM Aircraft;");
    ASSERT_EQ(aircraft.size(), 1u);
    EXPECT_EQ(aircraft[0][0], "4CA3F1");
    EXPECT_EQ(aircraft[0][1], "Ireland");
    EXPECT_EQ(aircraft[0][2], "0");
    EXPECT_EQ(Text("4CA3F1", colAircraftID), "1");
    EXPECT_EQ(Text("4CA3F1", colFlightID), "1");
    SQLiteRows flight =
        g_database->Query("SELECT SessionID, AircraftID, Callsign, FirstAltitude, FirstLat, End FROM Flights;");
    ASSERT_EQ(flight.size(), 1u);
    EXPECT_EQ(flight[0][0], "1");
    EXPECT_EQ(flight[0][1], "1");
    EXPECT_EQ(flight[0][2], "EIN154");
    EXPECT_EQ(flight[0][3], "");
    EXPECT_EQ(flight[0][4], "");
    EXPECT_EQ(flight[0][5], "");

    // The next identification writes the callsign again, and only then drops its letter.
    List().UpdateFromMessage(Identification("4CA3F1", "EIN155"));
    EXPECT_EQ(Text("4CA3F1", colSQLFlightInitilised), "agtxyvs");
    EXPECT_EQ(One("SELECT Callsign FROM Flights;"), "EIN155");
    // With the letter c gone the flight row keeps EIN155, while the record follows the new
    // callsign.
    List().UpdateFromMessage(Identification("4CA3F1", "EIN156"));
    EXPECT_EQ(One("SELECT Callsign FROM Flights;"), "EIN155");
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN156");
}

// Stored data with a type picture, and an alert on the address.
TEST_F(zrAircraftListMessageTest, NewAircraftTakesStoredDataAndRaisesItsAlert)
{
    FakePictureLoader pictures;
    auto journal = FakeAlertNotifier::NewJournal();
    InstallAlertNotifierFactory([journal](wxWindow*) { return std::make_unique<FakeAlertNotifier>(journal); });
    {
        // The inner scope closes this connection before the main database attaches the same file.
        SQLiteDatabase data;
        ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
        ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (ID integer PRIMARY KEY, Hex text, Registration text, "
                                 "Manufacturer text, ICAOTypeCode text, Type text, Extra text);"));
        ASSERT_TRUE(data.Execute("INSERT INTO AircraftData (Hex, Registration, Manufacturer, ICAOTypeCode, Type) "
                                 "VALUES ('4CA3F1', 'EI-DVM', 'Airbus', 'A320', 'A320-214');"));
    }
    g_database->Attach("DataSQL.sqb");
    m_scopedConfig.Dir().Write("hex/types/A320.bmp", "BM picture");
    m_list = std::make_unique<zrAircraftList>(nullptr); // with the fake notifier
    ASSERT_TRUE(List().GetAlerts().AddAlert(List().GetColumnPosition(colHex), "4CA3F1"));
    // Cleared first, so that the check further down proves that the message itself asks for a
    // refresh.
    Config().m_refreshAircraftGrid = false;

    List().UpdateFromMessage(Identification("4ca3f1", "EIN154 "));
    EXPECT_EQ(Text("4CA3F1", colRegistration), "EI-DVM");
    EXPECT_EQ(Text("4CA3F1", colManufacturer), "Airbus");
    EXPECT_EQ(Text("4CA3F1", colICAO), "A320");
    EXPECT_EQ(Text("4CA3F1", colType), "A320-214");
    EXPECT_NE(CellOf("4CA3F1", colTypeImage).GetObject(), nullptr);
    EXPECT_EQ(pictures.m_alive, 1);
    ASSERT_FALSE(journal->empty());
    EXPECT_EQ(journal->back(), "notice Found Hex Code:|4CA3F1|EI-DVM EIN154 ");
    EXPECT_TRUE(Config().m_refreshAircraftGrid);
    // The Aircraft row takes the stored texts.
    wxArrayString row = g_database->Query("SELECT Registration, Manufacturer, ICAOTypeCode, Type FROM Aircraft;")[0];
    EXPECT_EQ(row[0], "EI-DVM");
    EXPECT_EQ(row[3], "A320-214");

    // An aircraft not on the list raises nothing.
    const size_t entries = journal->size();
    List().UpdateFromMessage(Identification("400001", "BAW1"));
    EXPECT_EQ(journal->size(), entries);

    // The picture leaves with its aircraft.
    Clock::Advance(121);
    List().DoMaintainance();
    EXPECT_EQ(List().GetCount(), 0u);
    EXPECT_EQ(pictures.m_alive, 0);
    // Destroys the list here and not in TearDown, while the fake picture loader still exists. The
    // factory is then reset so that later tests do not get the fake notifier.
    m_list.reset();
    InstallAlertNotifierFactory(nullptr);
}

// Two rounds of position, velocity and squawk messages reach one aircraft. The flight row must
// keep the first round, while the record shows the second.
TEST_F(zrAircraftListMessageTest, FirstValuesAreWrittenOnceEach)
{
    List().UpdateFromMessage(Identification("400A0B", "BAW1"));
    Clock::Advance(1);
    List().UpdateFromMessage(Msg(
        "3", "400A0B", {{MsgField::Altitude, "35000"}, {MsgField::Latitude, "51.5"}, {MsgField::Longitude, "-0.125"}}));
    List().UpdateFromMessage(Msg(
        "4", "400A0B", {{MsgField::GroundSpeed, "451"}, {MsgField::Track, "93"}, {MsgField::VerticalRate, "-640"}}));
    List().UpdateFromMessage(Msg("6", "400A0B", {{MsgField::Squawk, "7421"}}));
    // Seven letters have gone. The c remains because the only identification so far is the one
    // that made the record, and this letter goes with the next callsign.
    EXPECT_EQ(Text("400A0B", colSQLFlightInitilised), "c");
    Clock::Advance(1);
    List().UpdateFromMessage(Msg(
        "3", "400A0B", {{MsgField::Altitude, "34000"}, {MsgField::Latitude, "51.51"}, {MsgField::Longitude, "-0.13"}}));
    List().UpdateFromMessage(
        Msg("4", "400A0B", {{MsgField::GroundSpeed, "460"}, {MsgField::Track, "94"}, {MsgField::VerticalRate, "0"}}));
    List().UpdateFromMessage(Msg("6", "400A0B", {{MsgField::Squawk, "7000"}}));
    // Numbers travel as the record's texts and are stored by the columns' affinity.
    wxArrayString first = g_database->Query("SELECT FirstAltitude, FirstLat, FirstLon, FirstGroundSpeed, FirstTrack, "
                                            "FirstVerticalRate, FirstSquawk, Callsign FROM Flights;")[0];
    // Ground speed and track come back as 451.0 and 93.0 because a column with REAL affinity turns
    // the text into a floating-point number. Altitude and vertical rate come back without a
    // decimal part.
    const char* expected[] = {"35000", "51.5", "-0.125", "451.0", "93.0", "-640", "7421", "BAW1"};
    ASSERT_EQ(first.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(first[i], expected[i]) << i;
    EXPECT_EQ(Text("400A0B", colAltitude), "34000");
    EXPECT_EQ(Text("400A0B", colLatitude), "51.510000");
    EXPECT_EQ(Text("400A0B", colVerticalRate), "0");
    EXPECT_EQ(Text("400A0B", colSquawk), "7000");
}

// Altitude 0 is believed in a surface report, type 2, but not in type 3. Ground speed 0.005 and
// latitude 0.0009 are too small to be stored, and longitude 0 is refused while 0.0001 is kept.
// Infinite, NaN and overflowing numbers are refused, yet finite ones beyond the globe, such as
// latitude 95.5, are stored as they come.
TEST_F(zrAircraftListMessageTest, ThresholdsDecideWhatIsStored)
{
    struct Case
    {
        const char* name;
        ReceiverMessage message;
        AircraftColumnId column;
        // Either the new value, or the one from the first message in the loop below when the field
        // is refused.
        const char* expected;
    } cases[] = {
        {"altitude 0 in type 3", Msg("3", "A00001", {{MsgField::Altitude, "0"}}), colAltitude, "5000"},
        {"altitude 0 in type 2", Msg("2", "A00002", {{MsgField::Altitude, "0"}}), colAltitude, "0"},
        {"ground speed 0.005", Msg("4", "A00003", {{MsgField::GroundSpeed, "0.005"}}), colGroundSpeed, "300"},
        {"ground speed -20", Msg("4", "A00004", {{MsgField::GroundSpeed, " -20 "}}), colGroundSpeed, "-20"},
        {"latitude 0.0009", Msg("2", "A00005", {{MsgField::Latitude, "0.0009"}}), colLatitude, "10.000000"},
        {"latitude -0.002", Msg("2", "A00006", {{MsgField::Latitude, "-0.002"}}), colLatitude, "-0.002000"},
        {"longitude 0", Msg("2", "A00007", {{MsgField::Longitude, "0"}}), colLongitude, "20.000000"},
        {"longitude 0.0001", Msg("2", "A00008", {{MsgField::Longitude, "0.0001"}}), colLongitude, "0.000100"},
        {"distance of a line end", Msg("3", "A00009", {{MsgField::Extra, "\r\n"}}), colEstDistance, "12.5"},
        {"distance", Msg("3", "A0000A", {{MsgField::Extra, " 3.1 "}}), colEstDistance, "3.1"},
        {"altitude with junk", Msg("3", "A0000B", {{MsgField::Altitude, "12000ft"}}), colAltitude, "12000"},
        {"altitude too big", Msg("3", "A0000C", {{MsgField::Altitude, "99999999999"}}), colAltitude, "5000"},
        {"altitude not a number", Msg("3", "A0000D", {{MsgField::Altitude, "high"}}), colAltitude, "5000"},
        {"negative altitude", Msg("3", "A0000E", {{MsgField::Altitude, "-200"}}), colAltitude, "-200"},
        {"latitude nan", Msg("2", "A0000F", {{MsgField::Latitude, "nan"}}), colLatitude, "10.000000"},
        {"longitude inf", Msg("2", "A00010", {{MsgField::Longitude, "inf"}}), colLongitude, "20.000000"},
        {"latitude 1e999", Msg("2", "A00011", {{MsgField::Latitude, "1e999"}}), colLatitude, "10.000000"},
        {"latitude outside the globe", Msg("2", "A00012", {{MsgField::Latitude, "95.5"}}), colLatitude, "95.500000"},
        {"longitude outside the globe", Msg("2", "A00013", {{MsgField::Longitude, "-200"}}), colLongitude,
         "-200.000000"},
        {"squawk with quotes", Msg("6", "A00014", {{MsgField::Squawk, "7'0\"0"}}), colSquawk, "7'0\"0"},
    };
    for (Case& c : cases)
    {
        // Each case has an address of its own, so no case sees cells that another one filled.
        const wxString hex = MessageField(c.message, MsgField::HexIdent);
        // Known values first, so an unchanged cell shows them.
        List().UpdateFromMessage(Msg("2", hex,
                                     {{MsgField::Altitude, "5000"},
                                      {MsgField::GroundSpeed, "300"},
                                      {MsgField::Latitude, "10"},
                                      {MsgField::Longitude, "20"},
                                      {MsgField::Extra, "12.5"}}));
        List().UpdateFromMessage(c.message);
        EXPECT_EQ(Text(hex, c.column), c.expected) << c.name;
    }
}

TEST_F(zrAircraftListMessageTest, ImplausibleJumpsAreRefused)
{
    LogCapture log;
    List().UpdateFromMessage(Position("123456", "30000", "51.0", "0.0"));
    Clock::Advance(10);
    // 100 km in 10 s.
    List().UpdateFromMessage(Position("123456", "30000", "51.8993", "0.0"));
    // The jump is refused as a whole: it adds no trail point, and the latitude cell keeps its
    // earlier value too.
    EXPECT_EQ(TrailOf("123456").m_points.size(), 1u);
    EXPECT_EQ(Text("123456", colLatitude), "51.000000");
    // The digit after the equals sign is the verdict, 1 for taken and 0 for refused. The latitude
    // text follows it directly, so 151.0 means taken at 51.0.
    EXPECT_TRUE(log.Contains("Test valid=151.0--0.0"));
    EXPECT_TRUE(log.Contains("Latitude: 51.000000"));
    EXPECT_TRUE(log.Contains("Test valid=051.8993--0.0"));

    // 2 km in the same second pass, 4 km do not (1 degree of latitude is 111.19 km).
    List().UpdateFromMessage(Position("400001", "30000", "50.0", "1.0"));
    List().UpdateFromMessage(Position("400001", "30000", "50.018", "1.0"));
    // The distance runs from the last accepted point at 50.018: 0.036 degrees at 111.19 km each
    // make 4.0 km, although no time has passed since then.
    List().UpdateFromMessage(Position("400001", "30000", "50.054", "1.0"));
    ASSERT_EQ(TrailOf("400001").m_points.size(), 2u);
    EXPECT_DOUBLE_EQ(TrailOf("400001").m_points[1].m_lat, 50.018);
    EXPECT_EQ(Text("400001", colLatitude), "50.018000");

    // A surface report without altitude makes a point at altitude 0; an airborne one is refused.
    List().UpdateFromMessage(
        Msg("2", "400002", {{MsgField::Altitude, "0"}, {MsgField::Latitude, "51.47"}, {MsgField::Longitude, "-0.45"}}));
    List().UpdateFromMessage(Position("400003", "", "51.47", "-0.45"));
    List().UpdateFromMessage(Position("400004", "0", "51.47", "-0.45"));
    EXPECT_EQ(TrailOf("400002").m_points.size(), 1u);
    EXPECT_EQ(TrailOf("400003").m_points.size(), 0u);
    EXPECT_EQ(Text("400003", colLatitude), "51.470000"); // no altitude field: no point, a position
    // Altitude 0 in an airborne report discards the position together with the point. An empty
    // altitude, as for 400003, discards only the point.
    EXPECT_EQ(TrailOf("400004").m_points.size(), 0u);
    EXPECT_EQ(Text("400004", colLatitude), "");

    // After a point at exactly 0,0 any next point is taken.
    List().UpdateFromMessage(
        Msg("2", "400005", {{MsgField::Altitude, "0"}, {MsgField::Latitude, "0"}, {MsgField::Longitude, "0"}}));
    List().UpdateFromMessage(Position("400005", "1000", "45.0", "90.0"));
    EXPECT_EQ(TrailOf("400005").m_points.size(), 2u);

    // Positions beyond the globe's range are measured without NaN: a jump of 400
    // degrees in one second is refused, not waved through.
    List().UpdateFromMessage(Position("400006", "1000", "10.0", "10.0"));
    List().UpdateFromMessage(Position("400006", "1000", "410.0", "10.0"));
    List().UpdateFromMessage(Position("400006", "1000", "1e300", "-1e300"));
    EXPECT_EQ(TrailOf("400006").m_points.size(), 1u);
}

TEST_F(zrAircraftListMessageTest, StatusCodesAndTrailPoints)
{
    // The rate is sent before the position because a trail point takes the direction known at that
    // moment: 0 for climbing, 1 for level and 2 for descending.
    List().UpdateFromMessage(Msg("4", "400A0B", {{MsgField::VerticalRate, "-1200"}}));
    List().UpdateFromMessage(Position("400A0B", "9000", "51.0", "-1.0"));
    EXPECT_EQ(CellOf("400A0B", colStatusText).GetAsLong(), ActiveDown);
    const TrailPoint& p = TrailOf("400A0B").m_points.at(0);
    EXPECT_EQ(p.m_vertical, 2);
    EXPECT_EQ(p.m_altitudeFeet, 9000);
    EXPECT_EQ(p.m_timeSeconds, kStart);
    List().UpdateFromMessage(Msg("4", "400A0B", {{MsgField::VerticalRate, "64"}}));
    EXPECT_EQ(CellOf("400A0B", colStatusText).GetAsLong(), ActiveUp);
    // The vertical rate of 64 is still in the record, so this shows that being on the ground takes
    // precedence over climbing.
    List().UpdateFromMessage(Msg("2", "400A0B", {{MsgField::IsOnGround, "1"}}));
    EXPECT_EQ(CellOf("400A0B", colStatusText).GetAsLong(), ActiveGround);
    List().UpdateFromMessage(Msg("4", "400A0B", {{MsgField::VerticalRate, "0"}, {MsgField::IsOnGround, "0"}}));
    EXPECT_EQ(CellOf("400A0B", colStatusText).GetAsLong(), ActiveLevel);
}

TEST_F(zrAircraftListMessageTest, BadAddressesAndFieldsNeverCrash)
{
    // Empty address: ignored while no 000000 record exists.
    List().UpdateFromMessage(Identification("", "NOBODY"));
    EXPECT_EQ(List().GetCount(), 0u);
    List().UpdateFromMessage(Identification("000000", "ZERO"));
    // Addresses that read as 0 (no hex, too big) join the 000000 record; so does an empty one.
    for (const char* address : {"", "ZZZZZZ", "FFFFFFFFFF", "-"})
        List().UpdateFromMessage(Identification(address, address));
    EXPECT_EQ(List().GetCount(), 1u);
    // Each address in the loop was also sent as the callsign, so the last one, "-", must show in
    // the shared record.
    EXPECT_EQ(Text("000000", colCallsign), "-");

    // Every field empty, non-numeric, huge, negative or with junk, in every position.
    const wxString junk[] = {
        "",     "x",    "99999999999999999999", "-5", "12abc", "'; DROP TABLE Flights; --", "\"quoted\"", "nan",
        "-inf", "0x1p4"};
    for (const wxString& j : junk)
    {
        // Walks through the field numbers of a full line and skips those that the message does not
        // carry, since they have no index in it. Each message has one junk field and otherwise
        // usable values.
        for (int number = static_cast<int>(MsgField::TransmissionType); number <= kMsgLineFieldCount; ++number)
        {
            const MsgField field = static_cast<MsgField>(number);
            if (IsLeftOutOfMessage(field))
                continue;
            ReceiverMessage m = Msg(
                "3", "4CA3F1", {{MsgField::Altitude, "1000"}, {MsgField::Latitude, "51"}, {MsgField::Longitude, "-1"}});
            m[MessageIndex(field)] = j;
            List().UpdateFromMessage(m);
        }
    }
    // Only a lower bound is given, because junk in the address field can make records besides
    // 000000 and 4CA3F1: "12abc" reads as a valid hex number.
    EXPECT_GE(List().GetCount(), 2u);
    EXPECT_EQ(One("SELECT count(*) FROM Flights;"), wxString::Format("%zu", List().GetCount()));

    // The database holds what the records hold: one Aircraft row per record under its
    // Hex text, one Flights row per record.
    for (size_t i = 0; i < List().GetCount(); ++i)
    {
        const wxString hex = List().GetAttributeById(i, colHex).GetAsString();
        SQLiteRows aircraft = g_database->Query("SELECT ModeS FROM Aircraft WHERE AircraftID = ?;",
                                                {List().GetAttributeById(i, colAircraftID).GetAsString()});
        ASSERT_EQ(aircraft.size(), 1u) << hex;
        EXPECT_EQ(aircraft[0][0], hex);
        EXPECT_EQ(g_database->Query("SELECT count(*) FROM Flights WHERE FlightID = ?;",
                                    {List().GetAttributeById(i, colFlightID).GetAsString()})[0][0],
                  "1")
            << hex;
    }
    // The first values of 4CA3F1's flight are its first accepted ones; the callsign
    // column holds the first callsign that arrived after the row was made.
    wxArrayString flight = g_database->Query("SELECT FirstAltitude, FirstLat, FirstLon, Callsign FROM Flights "
                                             "WHERE FlightID = ?;",
                                             {Text("4CA3F1", colFlightID)})[0];
    EXPECT_EQ(flight[0], "1000");
    EXPECT_EQ(flight[1], "51.0");
    EXPECT_EQ(flight[2], "-1.0");
    // The junk texts reach the callsign field in array order. The empty one does not count, so x
    // goes into the flight row, while 0x1p4, the last, remains in the record.
    EXPECT_EQ(flight[3], "x");
    EXPECT_EQ(Text("4CA3F1", colCallsign), "0x1p4");
    EXPECT_EQ(One("SELECT count(*) FROM Sessions;"), "1");
}

TEST_F(zrAircraftListMessageTest, CallsignWithQuotesReachesTheFlightLogUnchanged)
{
    List().UpdateFromMessage(Identification("4CA3F1", "O'BRIEN\""));
    // This callsign reaches the Flights row through an update, since the row already exists.
    // Reading it back letter for letter with the row count still at 1 shows that the text was
    // stored as data and not run as SQL.
    List().UpdateFromMessage(Identification("4CA3F1", "'; DELETE FROM Flights; --"));
    EXPECT_EQ(Text("4CA3F1", colCallsign), "'; DELETE FROM Flights; --");
    EXPECT_EQ(One("SELECT Callsign FROM Flights;"), "'; DELETE FROM Flights; --");
    EXPECT_EQ(One("SELECT count(*) FROM Flights;"), "1");
}

TEST_F(zrAircraftListMessageTest, MaintenanceTurnsInactiveThenRemoves)
{
    // A sort column of -1 turns sorting off, so the records stay in the order in which they were
    // first heard.
    Config().m_sortColumn = -1;
    List().UpdateFromMessage(Msg("4", "4CA001", {{MsgField::VerticalRate, "500"}}));
    List().UpdateFromMessage(Msg("4", "4CA002", {{MsgField::VerticalRate, "500"}}));
    // The limit is exclusive: after 60 s of silence the aircraft is still active, and one more
    // second makes it inactive.
    Clock::Advance(60);
    List().DoMaintainance();
    EXPECT_EQ(CellOf("4CA001", colStatusText).GetAsLong(), ActiveUp);
    Clock::Advance(1);
    List().DoMaintainance();
    EXPECT_EQ(CellOf("4CA001", colStatusText).GetAsLong(), InactiveUp);
    // A message makes it active again.
    List().UpdateFromMessage(
        Msg("3", "4CA001", {{MsgField::Altitude, "2000"}, {MsgField::Latitude, "53"}, {MsgField::Longitude, "-6"}}));
    // This message brings no vertical rate. The 500 from the first one is still in its cell, so
    // the aircraft goes back to climbing and not to level.
    EXPECT_EQ(CellOf("4CA001", colStatusText).GetAsLong(), ActiveUp);

    // A third aircraft after the first keeps the two due ones adjacent at the end.
    List().UpdateFromMessage(Msg("4", "4CA003", {{MsgField::VerticalRate, "0"}}));
    Clock::Advance(59); // 4CA002 is now 120 s silent
    List().DoMaintainance();
    // Exactly 120 s of silence is not yet enough for removal, so 4CA002 stays on the list as
    // inactive.
    EXPECT_EQ(List().GetCount(), 3u);
    EXPECT_EQ(CellOf("4CA002", colStatusText).GetAsLong(), InactiveUp);
    Clock::Advance(62); // 4CA001 and 4CA003 are 121 s silent, 4CA002 182 s
    // All three are due in one pass. Removing a record shifts the ones behind it, so the pass must
    // not step over the record that moves into the gap.
    List().DoMaintainance();
    EXPECT_EQ(List().GetCount(), 0u);

    // Every flight got its end and last values.
    SQLiteRows ends = g_database->Query("SELECT FlightID, End, LastAltitude, LastLat, LastVerticalRate FROM Flights "
                                        "ORDER BY FlightID;");
    ASSERT_EQ(ends.size(), 3u);
    // The end of a flight is the time of its removal, kStart + 182, and not the time of the last
    // message.
    const wxString removedAt = Clock::FormatLocal(Clock::Now());
    EXPECT_EQ(ends[0][1], removedAt);
    EXPECT_EQ(ends[0][2], "2000");
    EXPECT_EQ(ends[0][3], "53.0");
    EXPECT_EQ(ends[0][4], "500");
    EXPECT_EQ(ends[1][1], Clock::FormatLocal(kStart + 182));
    EXPECT_EQ(ends[2][1], removedAt);

    // Seen again: a new record and a new flight.
    List().UpdateFromMessage(Identification("4CA001", "EIN9"));
    // Three flights are already stored, so this one gets id 4 and starts again with a full set of
    // letters.
    EXPECT_EQ(Text("4CA001", colFlightID), "4");
    EXPECT_EQ(Text("4CA001", colSQLFlightInitilised), "agtxyvcs");
}

TEST_F(zrAircraftListMessageTest, TrailsAreTrimmedByAge)
{
    // Both timeouts lie far beyond the ages used here, so neither aircraft turns inactive or
    // leaves, and the trails alone can change.
    Config().RemovalTimeout = 100000;
    Config().HideTimeout = 100000;
    // The ages count back from kStart + 1000, which puts the points at 600, 650, 800 and 990 s
    // after kStart, at latitudes 54, 53, 52 and 50.
    for (int age : {400, 350, 200, 10})
    {
        Clock::Set(kStart + 1000 - age);
        List().UpdateFromMessage(Position("4CA3F1", "1000", wxString::Format("%d", 50 + age / 100), "1"));
        List().UpdateFromMessage(Position("4CA3F2", "1000", wxString::Format("%d", 50 + age / 100), "1"));
    }
    Clock::Set(kStart + 1000);
    // A timeout of 0 switches trimming off, so even the point that is 400 s old stays.
    Config().TrailTimeout = 0;
    List().DoMaintainance();
    EXPECT_EQ(TrailOf("4CA3F1").m_points.size(), 4u);
    // Points older than 300 s go: those of 400 and 350 s are dropped, and the one of 200 s becomes
    // the first.
    Config().TrailTimeout = 300;
    List().DoMaintainance();
    ASSERT_EQ(TrailOf("4CA3F1").m_points.size(), 2u);
    EXPECT_EQ(TrailOf("4CA3F1").m_points[0].m_timeSeconds, kStart + 800);
    EXPECT_EQ(TrailOf("4CA3F2").m_points.size(), 2u);
}

// At a steady rate a trail trimmed by age keeps its length, and its block stays close
// to that length however long the aircraft is seen.
TEST_F(zrAircraftListMessageTest, ATrailTrimmedByAgeKeepsItsBlockNearItsLength)
{
    Config().RemovalTimeout = 100000;
    Config().HideTimeout = 100000;
    Config().TrailTimeout = 300;
    for (int second = 1; second <= 3000; ++second)
    {
        Clock::Set(kStart + second);
        // The two latitudes lie about 11 m apart, so each report differs from the one before and
        // is still a plausible move.
        List().UpdateFromMessage(Position("4CA3F1", "1000", second % 2 ? "50.0001" : "50.0002", "1"));
        if (second % 10 == 0)
            List().DoMaintainance();
    }
    const std::vector<TrailPoint>& points = TrailOf("4CA3F1").m_points;
    // The last trim runs at second 3000 and keeps ages 0 to 300, which is 301 points. The checks
    // allow for a few more.
    ASSERT_GE(points.size(), 300u);
    ASSERT_LE(points.size(), 310u);
    // Counts the space reserved and not just the points in use, since 3000 points have passed
    // through the trail. For 301 points the limit is 301 + 37 + kFirstBlockPoints.
    EXPECT_LE(points.capacity(), points.size() + points.size() / 8 + Trail::kFirstBlockPoints);
    EXPECT_EQ(points.front().m_timeSeconds, kStart + 3000 - 300);
    EXPECT_EQ(points.back().m_timeSeconds, kStart + 3000);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(), [](const TrailPoint& a, const TrailPoint& b) {
        return a.m_timeSeconds < b.m_timeSeconds;
    }));
}

TEST_F(zrAircraftListMessageTest, MaintenanceSortsByTheConfiguredColumn)
{
    for (const char* hex : {"4CA003", "4CA001", "4CA002"})
        List().UpdateFromMessage(Identification(hex, "X"));
    // Without a sort column, maintenance leaves the order of arrival alone, so 4CA003 stays in
    // front.
    Config().m_sortColumn = -1;
    List().DoMaintainance();
    EXPECT_EQ(List().GetAttributeById(0, colHex).GetAsString(), "4CA003");
    // The configuration holds a position and not a column id, hence the conversion. With the
    // direction set to true the lowest address comes first.
    Config().m_sortColumn = List().GetColumnPosition(colHex);
    Config().m_sortDirection = true;
    List().DoMaintainance();
    EXPECT_EQ(List().GetAttributeById(0, colHex).GetAsString(), "4CA001");
    EXPECT_EQ(List().GetAttributeById(2, colHex).GetAsString(), "4CA003");
}

TEST_F(zrAircraftListMessageTest, UploadLinesOfRecentAircraft)
{
    EXPECT_EQ(List().BuildUploadText(), "");
    List().UpdateFromMessage(Identification("4CA3F1", "EIN154"));
    Clock::Advance(1);
    List().UpdateFromMessage(Msg(
        "3", "400A0B", {{MsgField::Altitude, "35000"}, {MsgField::Latitude, "51.5"}, {MsgField::Longitude, "-0.125"}}));
    List().UpdateFromMessage(Msg(
        "4", "400A0B", {{MsgField::GroundSpeed, "451"}, {MsgField::Track, "93"}, {MsgField::VerticalRate, "-640"}}));
    List().UpdateFromMessage(Msg("6", "400A0B", {{MsgField::Squawk, "7421"}}));
    // Aircraft heard within the last 30 s are uploaded, with the limit included. At ages 30 and 29
    // both lines appear, one second later only 400A0B is left, and after another second the text
    // is empty.
    Clock::Advance(29);
    // The fields are address, date, time, callsign, altitude, ground speed, latitude, longitude,
    // vertical rate, squawk, a 0 in both lines and the track. Missing values leave their field
    // empty, so the others keep their places.
    EXPECT_EQ(List().BuildUploadText(), "4CA3F1,2023-11-14,22:13:20,EIN154,,,,,,,0,\r\n"
                                        "400A0B,2023-11-14,22:13:21,,35000,451,51.500000,-0.125000,-640,7421,0,93\r\n");
    Clock::Advance(1);
    EXPECT_EQ(List().BuildUploadText(), "400A0B,2023-11-14,22:13:21,,35000,451,51.500000,-0.125000,-640,7421,0,93\r\n");
    Clock::Advance(1);
    EXPECT_EQ(List().BuildUploadText(), "");
}

TEST_F(zrAircraftListMessageTest, UploadTimesAreUtcInAnyZone)
{
    const char* previous = std::getenv("TZ");
    // The text behind getenv may change once setenv runs, so it is copied before TZ is touched.
    const std::string saved = previous ? previous : "";
    List().UpdateFromMessage(Identification("4CA3F1", "EIN154"));
    // The offsets in these names count westward, so EET-2 is two hours ahead of UTC and HST10 ten
    // hours behind. In the two zones ahead it is already 15 November, so a local time would spoil
    // the date as well as the hour.
    for (const char* zone : {"UTC0", "EET-2", "NZST-12NZDT,M9.5.0,M4.1.0/3", "HST10"})
    {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(List().BuildUploadText(), "4CA3F1,2023-11-14,22:13:20,EIN154,,,,,,,0,\r\n") << zone;
    }
    // An unset TZ and an empty one do not mean the same, so a variable that was missing is removed
    // again and not set to an empty text.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A few hundred messages for five aircraft, as a receiver session delivers them:
// one transaction per poll, maintenance between polls.
TEST_F(zrAircraftListMessageTest, ReplayOfAFewHundredMessages)
{
    Config().m_sortColumn = List().GetColumnPosition(colHex);
    Config().m_sortDirection = true;
    const char* hexes[] = {"4CA001", "4CA002", "400003", "400004", "A00005"};
    const char* callsigns[] = {"EIN101", "EIN102", "BAW103", "BAW104", "UAL105"};
    int messages = 0;
    for (int second = 0; second < 60; ++second)
    {
        ASSERT_TRUE(g_database->Begin());
        for (int a = 0; a < 5; ++a)
        {
            const double lat = 50.0 + a + second * 0.002; // about 220 m a second
            const double lon = -5.0 + a;
            const int altitude = 10000 + a * 1000 + second * 10;
            // The position comes first in each second, so in second 0 it is the message that makes
            // the record. The velocity, identification and squawk then find an existing flight row
            // to fill.
            List().UpdateFromMessage(Position(hexes[a], wxString::Format("%d", altitude), wxString::Format("%.5f", lat),
                                              wxString::Format("%.5f", lon)));
            List().UpdateFromMessage(Msg("4", hexes[a],
                                         {{MsgField::GroundSpeed, wxString::Format("%d", 400 + a)},
                                          {MsgField::Track, "90"},
                                          {MsgField::VerticalRate, a == 4 ? "-600" : "600"}}));
            messages += 2;
            if (second % 10 == 0)
            {
                List().UpdateFromMessage(Identification(hexes[a], callsigns[a]));
                List().UpdateFromMessage(Msg("6", hexes[a], {{MsgField::Squawk, wxString::Format("%04d", 1000 + a)}}));
                messages += 2;
            }
        }
        // A corrupt jump for one aircraft every 20 s.
        if (second % 20 == 10)
        {
            List().UpdateFromMessage(Position("4CA001", "10000", "10.0", "10.0"));
            ++messages;
        }
        ASSERT_TRUE(g_database->Commit());
        List().DoMaintainance();
        Clock::Advance(1);
    }
    // The loop sends 663 messages: 600 positions and velocities, 60 identifications and squawks,
    // and 3 jumps.
    EXPECT_GE(messages, 300);
    ASSERT_EQ(List().GetCount(), 5u);
    // Sorted by address, 400003 comes first although it was heard third.
    EXPECT_EQ(List().GetAttributeById(0, colHex).GetAsString(), "400003");
    for (int a = 0; a < 5; ++a)
    {
        SCOPED_TRACE(hexes[a]);
        // The first position precedes the first vertical rate: the first point is level.
        const Trail& trail = TrailOf(hexes[a]);
        // One point for each second. The three jumps sent for 4CA001 at seconds 10, 30 and 50
        // added none, and the positions after them were still accepted.
        ASSERT_EQ(trail.m_points.size(), 60u);
        EXPECT_EQ(trail.m_points[0].m_vertical, 1);
        EXPECT_EQ(trail.m_points[59].m_vertical, a == 4 ? 2 : 0);
        EXPECT_EQ(trail.m_points[59].m_timeSeconds, kStart + 59);
        EXPECT_EQ(Text(hexes[a], colLatitude), wxString::Format("%f", 50.0 + a + 59 * 0.002));
        EXPECT_EQ(Text(hexes[a], colAltitude), wxString::Format("%d", 10000 + a * 1000 + 590));
        EXPECT_EQ(Text(hexes[a], colCallsign), callsigns[a]);
        EXPECT_EQ(CellOf(hexes[a], colStatusText).GetAsLong(), a == 4 ? ActiveDown : ActiveUp);
        EXPECT_EQ(Text(hexes[a], colSQLFlightInitilised), "");
        // The message that makes a record does not supply the flight's first altitude or position.
        // They come from second 1, so the first altitude of aircraft 0 is 10010, while the
        // callsign and squawk come from second 0.
        SQLiteRows flight = g_database->Query(
            "SELECT Callsign, FirstAltitude, FirstLat, FirstGroundSpeed, FirstVerticalRate, FirstSquawk, End "
            "FROM Flights WHERE FlightID = ?;",
            {Text(hexes[a], colFlightID)});
        ASSERT_EQ(flight.size(), 1u);
        EXPECT_EQ(flight[0][0], callsigns[a]);
        EXPECT_EQ(flight[0][1], wxString::Format("%d", 10000 + a * 1000 + 10)); // the second position's
        EXPECT_EQ(flight[0][4], a == 4 ? "-600" : "600");
        EXPECT_EQ(flight[0][5], wxString::Format("%d", 1000 + a));
        EXPECT_EQ(flight[0][6], "");
    }
    EXPECT_EQ(One("SELECT count(*) FROM Aircraft;"), "5");
    EXPECT_EQ(One("SELECT count(*) FROM Flights;"), "5");
    EXPECT_EQ(One("SELECT Country FROM Aircraft WHERE ModeS = '400003';"), "United Kingdom");

    Clock::Advance(-1); // the time of the last poll
    const wxString upload = List().BuildUploadText();
    EXPECT_EQ(upload.Freq('\n'), 5u);
    // Aircraft 2 at second 59: altitude 10000 + 2000 + 590, latitude 52 + 59 * 0.002 and squawk
    // 1000 + 2. The time is 22:13:20 plus 59 s.
    EXPECT_TRUE(upload.StartsWith("400003,2023-11-14,22:14:19,BAW103,12590,402,52.118000,-3.000000,600,1002,0,90\r\n"))
        << upload;

    Clock::Advance(121);
    List().DoMaintainance();
    EXPECT_EQ(List().GetCount(), 0u);
    // An open flight has an empty End, so after the removal none may be left.
    EXPECT_EQ(One("SELECT count(*) FROM Flights WHERE End = '';"), "0");
    EXPECT_EQ(One("SELECT LastAltitude FROM Flights WHERE FlightID = 1;"), "10590");
}

} // namespace

// Seconds since 1970 no longer fit 32 bits after January 2038: an aircraft heard then
// must live its removal timeout, not vanish at the next maintenance.
TEST_F(zrAircraftListMessageTest, AircraftOutliveTheYear2038)
{
    Config().m_sortColumn = -1;
    Config().HideTimeout = 60;
    Config().RemovalTimeout = 120;
    // The last second that fits a signed 32-bit number is 2147483647. The first round starts 30 s
    // before it and crosses it while the aircraft is listed, the second starts beyond it and the
    // third lies decades later.
    const int64_t times[] = {2147483647LL - 30, 2147483648LL + 60, 4102444800LL /* 2100-01-01 */};
    for (const int64_t now : times)
    {
        SCOPED_TRACE(now);
        Clock::Set(now);
        List().UpdateFromMessage(Position("4CA001", "2000", "53.0", "-6.0"));
        Clock::Advance(2);
        List().UpdateFromMessage(Position("4CA001", "2010", "53.001", "-6.0"));
        EXPECT_EQ(CellOf("4CA001", colLastUpdated).GetAsLongLong(), now + 2);
        EXPECT_EQ(TrailOf("4CA001").m_points.back().m_timeSeconds, now + 2);
        List().DoMaintainance();
        EXPECT_EQ(CellOf("4CA001", colStatusText).GetAsLong(), ActiveLevel);
        EXPECT_NE(List().BuildUploadText(), "");
        // The aircraft has now been silent for exactly the removal timeout and must still be
        // listed; one second more removes it. This leaves the list empty, so the next round starts
        // with a new record.
        Clock::Advance(120);
        List().DoMaintainance();
        EXPECT_EQ(List().GetCount(), 1u);
        Clock::Advance(1);
        List().DoMaintainance();
        EXPECT_EQ(List().GetCount(), 0u);
    }
}

// Records are found by address through an index; whatever happened to the list, the
// search answers what a visit to every record in order would: the first record whose
// Hex cell holds the address.
TEST_F(zrAircraftListMessageTest, SearchByAddressFollowsInsertsRemovalsSortsAndRewrites)
{
    // Sorting by callsign moves the records to an order unrelated to their addresses, so positions
    // remembered by the index would go stale.
    Config().m_sortColumn = List().GetColumnPosition(colCallsign);
    Config().m_sortDirection = true;
    Config().HideTimeout = 100000;
    Config().RemovalTimeout = 100;
    const int hexPosition = List().GetColumnPosition(colHex);
    const int32_t addresses[] = {0x4CA001, 0x4CA002, 0x4CA003, 0x4CA004, 0x400005, 0x400006, 0x400007};
    // Compares the lookup with a plain scan in list order. It compares the address of the cell and
    // not its value, so with two records of one address it can tell whether the first was found.
    // Where no record matches, both sides must be null.
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const int32_t address : addresses)
        {
            const zrAircraftAttribute* expected = nullptr;
            for (size_t i = 0; i < List().GetCount() && !expected; ++i)
            {
                const zrAircraftAttribute* cell = List().FindCell(i, hexPosition);
                // A Hex cell counts only if it holds an integer. One that was never filled is an
                // empty text and has no address.
                if (cell && (cell->GetType() == tAcInt || cell->GetType() == tAcLong) && cell->GetAsLong() == address)
                    expected = cell;
            }
            const wxString hex = zrAircraftAttribute::FormatHex(address);
            AircraftRecord* found = Find(hex);
            EXPECT_EQ(found ? found->Cell(hexPosition) : nullptr, expected) << hex;
            // Either letter case finds the same record.
            EXPECT_EQ(List().FindByHex(hex.Lower()), found) << hex;
        }
    };

    // The list owns the trails; a record removed from outside frees its own.
    auto removeAt = [&](size_t index) {
        // The trail has to be fetched before RemoveAt, since afterwards the index stands for
        // another record or for none.
        delete List().GetAttributeById(index, colTrail).GetTrail();
        List().RemoveAt(index);
    };

    const char* callsigns[] = {"ZZZ1", "AAA2", "MMM3", "BBB4"};
    // The aircraft are heard 30 s apart, at 0, 30, 60 and 90 s, and the clock stands at 120 s
    // after the loop.
    for (int i = 0; i < 4; ++i)
    {
        List().UpdateFromMessage(Identification(zrAircraftAttribute::FormatHex(addresses[i]), callsigns[i]));
        Clock::Advance(30);
    }
    check("inserted");
    // 4CA001 has been silent for 120 s by now against a timeout of 100 s, so this pass removes it
    // besides sorting the other three into AAA2, BBB4 and MMM3.
    List().DoMaintainance(); // sorted by callsign
    EXPECT_EQ(List().GetAttributeById(0, colHex).GetAsString(), "4CA002");
    check("sorted");
    Clock::Advance(31); // the first two heard are now over 100 s silent
    List().DoMaintainance();
    // 4CA003 and 4CA004 have been silent for 91 and 61 s and stay.
    EXPECT_EQ(List().GetCount(), 2u);
    check("removed by maintenance");
    List().UpdateFromMessage(Identification("4CA001", "CCC1")); // heard again: a new record
    List().UpdateFromMessage(Identification("400005", "DDD5"));
    check("heard again");

    // A record made and filled by hand, whose address another record has already.
    AircraftRecord* twin = List().NewRecord();
    twin->Add(zrAircraftAttribute(), kAircraftColumnCount);
    (*twin)[hexPosition].SetLong(0x4CA003);
    (*twin)[hexPosition].SetShowHex(true);
    check("a second record of one address");
    removeAt(0);
    check("the first of them removed");

    // A record rewritten in place takes a new address; one cell rewritten likewise.
    AircraftRecord row = List().GetRecord(1);
    // No record has held 0x400006 until now, so the search had to answer null for it. From here on
    // it must find this record, and must no longer find it under its former address.
    row[hexPosition].SetLong(0x400006);
    List().SetRecord(1, row);
    check("a whole record rewritten");
    zrAircraftAttribute address;
    address.SetLong(0x400007);
    address.SetShowHex(true);
    // Changes a single cell, a different route from SetRecord that has to keep the search up to
    // date in the same way.
    ASSERT_TRUE(List().SetAttributeById(0, colHex, address));
    check("one address cell rewritten");
    List().DoMaintainance();
    check("sorted again");
    while (List().GetCount() > 0)
        removeAt(List().GetCount() - 1);
    check("emptied");
    // The list held this address before it was emptied. The search must lead to the new record and
    // not to anything remembered from the old one.
    List().UpdateFromMessage(Identification("4CA004", "EEE4"));
    check("filled again");
}
