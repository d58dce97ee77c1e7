// The network list: merging shared records, trails, stored data, ageing and removal, and
// the alert keys it shares with the live list.
#include <gtest/gtest.h>

#include <cmath>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps the heap itself; its runtime tells what is in use.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "db/SQLiteDatabase.h"
#include "model/AircraftStatus.h"
#include "model/Clock.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"
#include "FakePictureLoader.h"

namespace
{

// Feeds zrNetworkList with records like those of the sharing worker and checks the resulting
// cells, trails, pictures and alert keys. AddOrUpdateRecord merges a record into the row for its
// address and queues its position as a trail point; UpdateTrails then sorts and caps the points
// and copies the newest position into the cells. DoMaintainance sets the status and removes old
// rows, while FillFromHexDatabase adds stored aircraft data. Ages are measured with Clock, which
// SetUp puts at kStart and the tests move by hand. The network list also works with a live list,
// which decides which aircraft are dropped.
constexpr int64_t kStart = 1700000000;

// Bytes of the heap in use (this thread's arena, where the test allocates).
size_t HeapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are usually mapped on their own and counted in hblkhd, not in uordblks, so both
    // are needed to see a big trail being freed.
    return info.uordblks + info.hblkhd;
#endif
}

// A record as the sharing worker builds one from a shared-file line.
struct Shared
{
    int32_t address = 0x4CA3F1;
    wxString callsign = "EIN154";
    int32_t altitude = 35000;
    int32_t groundSpeed = 451;
    double lat = 51.5;
    double lon = -0.125;
    // This is kStart written out in UTC. It is separate from the time field, so a test that
    // changes only time leaves this text as it was.
    wxString timeText = "2023-11-14 22:13:20";
    wxString verticalRate = "0";
    wxString squawk = "7421";
    wxString track = "93";
    int64_t time = kStart;

    AircraftRecord Build() const
    {
        // The cells are addressed by fixed position, not by column id, so these indexes must match
        // the order the list reads them in. Cell 9 is left at its default.
        AircraftRecord r;
        r.Add(zrAircraftAttribute(), 12);
        r[0].SetLong(address);
        r[0].SetShowHex(true);
        // The text is refreshed after the hex flag is set, so that 0x4CA3F1 reads as 4CA3F1 and
        // not as a decimal number.
        r[0].UpdateCachedText();
        r[1].SetString(callsign);
        r[2].SetLong(altitude);
        r[3].SetInt(groundSpeed);
        r[4].SetDouble(lat);
        r[5].SetDouble(lon);
        r[6].SetString(timeText);
        // Vertical rate, squawk and track are given as text here; the list turns them into
        // numbers, which is why a track of "93" reads back as 93.000000.
        r[7].SetString(verticalRate);
        r[8].SetString(squawk);
        r[10].SetString(track);
        r[11].SetTime(time);
        return r;
    }
};

class zrNetworkListTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        // The clock and the database are set up before the lists, and the live list before the
        // network list, which takes a pointer to it.
        Clock::Set(kStart);
        g_database = new SQLiteDatabase();
        ASSERT_TRUE(g_database->ConnectToFile("Qelx.sqb"));
        g_database->CreateTables();
        m_live = std::make_unique<zrAircraftList>(nullptr);
        m_network = std::make_unique<zrNetworkList>(nullptr, m_live.get());
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order: the network list holds a plain pointer to the live
        // list, so it goes first, and the database goes after both. It also runs when SetUp
        // stopped at a failed assertion; resetting an empty pointer is harmless.
        m_network.reset();
        m_live.reset();
        delete g_database;
        g_database = nullptr;
        Clock::Reset();
    }

    zrNetworkList& Net() { return *m_network; }
    AircraftRecord* Find(const wxString& hex)
    {
        return Net().GetSingleRecordByAttribute(Net().GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
    }
    zrAircraftAttribute& CellOf(const wxString& hex, AircraftColumnId id)
    {
        // Dereferences the result of Find unchecked, so the row must exist; this holds for TrailOf
        // too. Use Text when the row may be missing.
        return (*Find(hex))[Net().GetColumnPosition(id)];
    }
    wxString Text(const wxString& hex, AircraftColumnId id)
    {
        return Find(hex) ? CellOf(hex, id).GetAsString() : wxString("<none>");
    }
    Trail& TrailOf(const wxString& hex) { return *CellOf(hex, colTrail).GetTrail(); }

    // Reference data with a type picture for one address.
    void AttachTypePictureFor(const char* hex)
    {
        {
            // The inner scope destroys this connection before g_database attaches the same file.
            SQLiteDatabase data;
            ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
            ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (ID integer PRIMARY KEY, Hex text, "
                                     "Registration text, Manufacturer text, ICAOTypeCode text, Type text, "
                                     "Extra text);"));
            ASSERT_TRUE(data.Execute(
                wxString::Format("INSERT INTO AircraftData (Hex, Registration, Manufacturer, ICAOTypeCode, Type) "
                                 "VALUES ('%s', 'EI-ABC', 'Airbus', 'A320', 'A320-214');",
                                 hex)));
        }
        g_database->Attach("DataSQL.sqb");
        // The picture is named after the ICAOTypeCode stored above, A320, which ties the row to
        // its type image.
        m_scopedConfig.Dir().Write("hex/types/A320.bmp", "BM picture");
    }

    FakePictureLoader m_pictures;
    std::unique_ptr<zrAircraftList> m_live;
    std::unique_ptr<zrNetworkList> m_network;
};

TEST_F(zrNetworkListTest, NewAddressMakesARowThatTakesItsPositionFromTheTrail)
{
    Config().m_networkColumnOrder = "Callsign:50,Hex:60";
    // The list from SetUp was built before the column order was set, so a new one is needed for
    // the order to count. Only two columns are named, yet the record still has all 29 cells.
    m_network = std::make_unique<zrNetworkList>(nullptr, m_live.get());
    // Moving the clock separates two times that would otherwise be equal: the row's last update is
    // kStart + 7, from the clock, while the trail point keeps kStart, from the record.
    Clock::Advance(7);
    EXPECT_TRUE(Net().AddOrUpdateRecord(Shared().Build()));
    ASSERT_EQ(Net().GetCount(), 1u);
    EXPECT_EQ(Net().GetColumnPosition(colCallsign), 0);
    EXPECT_EQ(Net().GetRecord(0).GetCount(), 29u);
    EXPECT_EQ(Text("4CA3F1", colHex), "4CA3F1");
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN154");
    EXPECT_EQ(Text("4CA3F1", colGroundSpeed), "451");
    EXPECT_EQ(Text("4CA3F1", colLastSeen), "2023-11-14 22:13:20");
    EXPECT_EQ(CellOf("4CA3F1", colVerticalRate).GetType(), tAcInt);
    EXPECT_EQ(Text("4CA3F1", colSquawk), "7421");
    EXPECT_EQ(Text("4CA3F1", colTrack), "93.000000");
    EXPECT_EQ(CellOf("4CA3F1", colLastUpdated).GetType(), tAcTime);
    EXPECT_EQ(CellOf("4CA3F1", colLastUpdated).GetAsLongLong(), kStart + 7);
    EXPECT_EQ(Text("4CA3F1", colAircraftSource), "1");
    EXPECT_EQ(Text("4CA3F1", colStatusText), "");
    // The position comes with the trail update.
    EXPECT_EQ(Text("4CA3F1", colLatitude), "");
    ASSERT_EQ(TrailOf("4CA3F1").m_points.size(), 1u);
    EXPECT_EQ(TrailOf("4CA3F1").m_limit, 50);
    const TrailPoint& p = TrailOf("4CA3F1").m_points[0];
    EXPECT_EQ(p.m_vertical, 1);
    EXPECT_EQ(p.m_altitudeFeet, 35000);
    EXPECT_EQ(p.m_timeSeconds, kStart);
    Net().UpdateTrails();
    EXPECT_EQ(Text("4CA3F1", colLatitude), "51.500000");
    EXPECT_EQ(Text("4CA3F1", colLongitude), "-0.125000");
    EXPECT_EQ(Text("4CA3F1", colAltitude), "35000");

    // Status on the next maintenance, from the vertical rate.
    struct Case
    {
        // The sign of the rate decides the status: 0 is level, 120 is up and -640 is down. Each
        // pass updates the same row, and the new status shows only after DoMaintainance.
        const char* rate;
        int status;
    } cases[] = {{"0", NetworkLevel}, {"120", NetworkUp}, {"-640", NetworkDown}};
    for (const Case& c : cases)
    {
        Shared s;
        s.verticalRate = c.rate;
        Net().AddOrUpdateRecord(s.Build());
        Net().DoMaintainance();
        EXPECT_EQ(CellOf("4CA3F1", colStatusText).GetAsLong(), c.status) << c.rate;
    }
}

TEST_F(zrNetworkListTest, AircraftHeardByTheReceiverAreDropped)
{
    Net().AddOrUpdateRecord(Shared().Build());
    ReceiverMessage m;
    // Creates all the fields as empty strings first, so that the indexed assignments below have
    // cells to write to.
    m.Add(wxString(), kMessageFieldCount);
    m[MessageIndex(MsgField::MessageType)] = "MSG";
    m[MessageIndex(MsgField::TransmissionType)] = "1";
    m[MessageIndex(MsgField::HexIdent)] = "4CA3F1";
    m[MessageIndex(MsgField::Callsign)] = "EIN1";
    m_live->UpdateFromMessage(m);

    Clock::Advance(100);
    Shared later;
    later.callsign = "CHANGED";
    EXPECT_FALSE(Net().AddOrUpdateRecord(later.Build()));
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN154");
    // The dropped record has not refreshed the row, so its age still counts from kStart.
    EXPECT_EQ(CellOf("4CA3F1", colLastUpdated).GetAsLongLong(), kStart);
    EXPECT_EQ(TrailOf("4CA3F1").m_points.size(), 1u);
    // The row ages out.
    Clock::Advance(201);
    Net().DoMaintainance();
    EXPECT_EQ(Net().GetCount(), 0u);

    // A record without cells has no address.
    EXPECT_FALSE(Net().AddOrUpdateRecord(AircraftRecord()));
    EXPECT_EQ(Net().GetCount(), 0u);
}

TEST_F(zrNetworkListTest, WhichValuesAreTaken)
{
    // The last column is the number of trail points expected. A zero or non-finite position value,
    // or a zero altitude, leaves the cell empty and adds no point, while a rejected squawk, track
    // or callsign still lets the point in. A ground speed of 0 is a real value and is kept. Squawk
    // 0123 loses its leading zero, and the smallest track taken lies between 0.0005 and 0.002.
    struct Case
    {
        const char* name;
        void (*change)(Shared&);
        AircraftColumnId column;
        const char* expected;
        size_t points;
    } cases[] = {
        {"latitude 0", [](Shared& s) { s.lat = 0.0; }, colLatitude, "", 0},
        {"longitude 0", [](Shared& s) { s.lon = 0.0; }, colLongitude, "", 0},
        {"altitude 0", [](Shared& s) { s.altitude = 0; }, colAltitude, "", 0},
        {"latitude nan", [](Shared& s) { s.lat = std::nan(""); }, colLatitude, "", 0},
        {"longitude inf", [](Shared& s) { s.lon = HUGE_VAL; }, colLongitude, "", 0},
        {"squawk 0000", [](Shared& s) { s.squawk = "0000"; }, colSquawk, "", 1},
        {"squawk 7500", [](Shared& s) { s.squawk = "7500"; }, colSquawk, "7500", 1},
        {"squawk 0123", [](Shared& s) { s.squawk = "0123"; }, colSquawk, "123", 1},
        {"track 0.0005", [](Shared& s) { s.track = "0.0005"; }, colTrack, "", 1},
        {"track 0.002", [](Shared& s) { s.track = "0.002"; }, colTrack, "0.002000", 1},
        {"track nan", [](Shared& s) { s.track = "nan"; }, colTrack, "", 1},
        {"empty callsign", [](Shared& s) { s.callsign = ""; }, colCallsign, "", 1},
        {"ground speed 0", [](Shared& s) { s.groundSpeed = 0; }, colGroundSpeed, "0", 1},
    };
    int32_t address = 0x100000;
    for (const Case& c : cases)
    {
        Shared s;
        // A new address for each case gives it a fresh row, so an empty cell cannot be hiding a
        // value left by an earlier case.
        s.address = ++address;
        c.change(s);
        Net().AddOrUpdateRecord(s.Build());
        Net().UpdateTrails();
        const wxString hex = zrAircraftAttribute::FormatHex(address);
        EXPECT_EQ(Text(hex, c.column), c.expected) << c.name;
        EXPECT_EQ(TrailOf(hex).m_points.size(), c.points) << c.name;
    }

    // A short record keeps what it has and adds no point.
    const AircraftRecord full = Shared().Build();
    AircraftRecord shortRecord;
    // Copies cells 0 to 4, which end at the latitude. With no longitude there is no full position,
    // so no point is added, but the callsign is still taken.
    for (size_t i = 0; i < 5; ++i)
        shortRecord.Add(full[i]);
    EXPECT_TRUE(Net().AddOrUpdateRecord(shortRecord));
    EXPECT_EQ(TrailOf("4CA3F1").m_points.size(), 0u);
    EXPECT_EQ(Text("4CA3F1", colCallsign), "EIN154");
    EXPECT_EQ(Text("4CA3F1", colSquawk), "");
}

TEST_F(zrNetworkListTest, TrailsAreSortedAndCapped)
{
    // Reports arrive out of order; two share a time.
    for (int64_t t : {kStart + 5, kStart + 1, kStart + 5, kStart + 3})
    {
        Shared s;
        s.time = t;
        // The latitude follows the time, so both reports at kStart + 5 carry 55.0 and the final
        // position is the same whichever of them sorts last.
        s.lat = 50.0 + static_cast<double>(t - kStart);
        Net().AddOrUpdateRecord(s.Build());
    }
    Net().UpdateTrails();
    // Bound by reference to the trail's own container, so the checks after the next batch see its
    // new contents.
    const auto& points = TrailOf("4CA3F1").m_points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].m_timeSeconds, kStart + 1);
    EXPECT_EQ(points[3].m_timeSeconds, kStart + 5);
    EXPECT_EQ(Text("4CA3F1", colLatitude), "55.000000");

    // With the four earlier points this makes 1004. The cap of 1000 drops the four oldest, so the
    // front is kStart + 100. The last report, i = 999, gives altitude 1999 and latitude 10 + 9.99
    // = 19.99.
    for (int i = 0; i < 1000; ++i)
    {
        Shared s;
        s.time = kStart + 100 + i;
        s.lat = 10.0 + i * 0.01;
        s.altitude = 1000 + i;
        Net().AddOrUpdateRecord(s.Build());
    }
    Net().UpdateTrails();
    ASSERT_EQ(points.size(), 1000u);
    EXPECT_EQ(points.front().m_timeSeconds, kStart + 100);
    EXPECT_EQ(Text("4CA3F1", colAltitude), "1999");
    EXPECT_EQ(Text("4CA3F1", colLatitude), "19.990000");
}

TEST_F(zrNetworkListTest, RowsAreRemovedAfterThreeHundredSeconds)
{
    Net().AddOrUpdateRecord(Shared().Build());
    Shared other;
    other.address = 0x400001;
    Net().AddOrUpdateRecord(other.Build());
    Shared third;
    third.address = 0x400002;
    Clock::Advance(1);
    Net().AddOrUpdateRecord(third.Build());
    // The first two rows are now 300 seconds old and the third 299. All stay, because a row goes
    // only when it is older than 300 seconds.
    Clock::Advance(299);
    Net().DoMaintainance();
    EXPECT_EQ(Net().GetCount(), 3u);
    // The ages become 301, 301 and 300, so two neighbouring rows must go in a single pass while
    // the third remains.
    Clock::Advance(1);
    Net().DoMaintainance();
    ASSERT_EQ(Net().GetCount(), 1u);
    EXPECT_EQ(Net().GetAttributeById(0, colHex).GetAsString(), "400002");
}

TEST_F(zrNetworkListTest, StoredDataIsFilledAFewRowsAtATime)
{
    AttachTypePictureFor("100001");

    // Twelve rows, two more than one call looks up, so 10000B and 10000C have to wait for the
    // second call.
    for (int32_t address = 0x100001; address <= 0x10000C; ++address)
    {
        Shared s;
        s.address = address;
        Net().AddOrUpdateRecord(s.Build());
    }
    Net().FillFromHexDatabase();
    EXPECT_EQ(Text("100001", colRegistration), "EI-ABC");
    EXPECT_EQ(Text("100001", colManufacturer), "Airbus");
    EXPECT_EQ(Text("100001", colICAO), "A320");
    EXPECT_EQ(Text("100001", colType), "A320-214");
    EXPECT_NE(CellOf("100001", colTypeImage).GetObject(), nullptr);
    EXPECT_EQ(m_pictures.m_alive, 1);
    EXPECT_EQ(Text("100002", colRegistration), "");
    // The mark is set even though nothing was stored for this address; it records that the lookup
    // was done, not that it found data.
    EXPECT_EQ(Text("100002", colSQLFlightInitilised), "1");
    // Ten lookups per call.
    EXPECT_EQ(Text("10000A", colSQLFlightInitilised), "1");
    EXPECT_EQ(Text("10000B", colSQLFlightInitilised), "");
    Net().FillFromHexDatabase();
    EXPECT_EQ(Text("10000C", colSQLFlightInitilised), "1");

    // A row is looked up once: later stored data is not picked up.
    ASSERT_TRUE(g_database->Execute("INSERT INTO Aircraft (ModeS, Registration) VALUES ('100002', 'LATE');"));
    Net().FillFromHexDatabase();
    EXPECT_EQ(Text("100002", colRegistration), "");

    // The type picture goes with its row.
    Clock::Advance(301);
    Net().DoMaintainance();
    EXPECT_EQ(Net().GetCount(), 0u);
    EXPECT_EQ(m_pictures.m_alive, 0);
}

TEST_F(zrNetworkListTest, PicturesAndTrailsAreFreedWithTheList)
{
    AttachTypePictureFor("4CA3F1");
    Net().AddOrUpdateRecord(Shared().Build());
    Net().FillFromHexDatabase();
    ASSERT_NE(CellOf("4CA3F1", colTypeImage).GetObject(), nullptr);
    ASSERT_EQ(m_pictures.m_alive, 1);
    // A trail big enough to be seen among the heap's other blocks.
    constexpr size_t kPoints = 100000;
    // The points go straight into the trail and UpdateTrails is not called, since it would cut
    // them back to 1000.
    for (size_t i = 0; i < kPoints; ++i)
        TrailOf("4CA3F1").m_points.push_back(TrailPoint{});
    const size_t before = HeapBytesInUse();

    LogCapture log;
    m_network.reset();
    EXPECT_TRUE(log.Contains("~zrNetworkList()"));
    EXPECT_EQ(m_pictures.m_alive, 0) << "the type picture outlives the list";
    const size_t after = HeapBytesInUse();
    // The sizes are unsigned. If the heap had grown, a plain subtraction would wrap to a huge
    // number and pass; with std::min it gives 0 and the check fails.
    EXPECT_GE(before - std::min(before, after), kPoints * sizeof(TrailPoint)) << "the trail outlives the list";
}

TEST_F(zrNetworkListTest, BothListsShareOneAlertKeyList)
{
    EXPECT_TRUE(m_live->GetAlerts().AddAlert(2, "4CA3F1"));
    EXPECT_TRUE(Net().GetAlerts().HasAlert(2, "4CA3F1"));
    // The pair was added through the live list, so adding it again through the network list is
    // refused as a duplicate.
    EXPECT_FALSE(Net().GetAlerts().AddAlert(2, "4CA3F1"));
    EXPECT_TRUE(Net().GetAlerts().AddAlert(2, "400001"));
    EXPECT_TRUE(m_live->GetAlerts().HasAlert(2, "400001"));
    ASSERT_NE(Config().m_alertKeys, nullptr);
    // The configuration points at the live list's own key container. It holds two keys, one added
    // through each list, as the repeated add stored nothing.
    EXPECT_EQ(Config().m_alertKeys, &m_live->GetAlerts().GetKeys());
    EXPECT_EQ(Config().m_alertKeys->size(), 2u);
}

} // namespace
