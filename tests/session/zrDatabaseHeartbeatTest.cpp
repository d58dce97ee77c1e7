// Tests of the receiver session's share of the heartbeat: emptying the live list, counts, lookups and the port name.
#include <gtest/gtest.h>

#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "session/zrDatabase.h"
#include "receiver/zrUsbReader.h"
#include "support/ConfigFixture.h"

namespace
{

// A session on a free feed port with the lists a connection leaves, but no reader.
class zrDatabaseHeartbeatTest : public ConfigFixture
{
protected:
    zrDatabaseHeartbeatTest()
    {
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The
        // constructor also opens the flight log as g_database, which the InsertSession call below
        // needs.
        m_session = std::make_unique<zrDatabase>(0);
        m_session->m_aircraftList = new zrAircraftList(nullptr);
        // The network list is handed the live list's pointer, so the live list has to be made
        // first.
        m_session->m_networkList = new zrNetworkList(nullptr, m_session->m_aircraftList);
        // Gives the session its row in Sessions; the flights inserted later carry that row's id.
        m_session->m_aircraftList->InsertSession();
    }
    ~zrDatabaseHeartbeatTest() override
    {
        // The session goes first because its end still writes to g_database and reads the clock.
        // Deleting the database or resetting the clock before it would break that last write or
        // change its time.
        m_session.reset();
        delete g_database;
        g_database = nullptr;
        Clock::Reset();
    }
    template <class List>
    AircraftRecord& AddAircraft(List& list, int32_t address)
    {
        AircraftRecord* r = list.NewRecord();
        // The cells must exist before a column position can index them, so the new record is
        // filled with blank ones first. The address is stored as a number shown in hex, which is
        // how 0x400001 is later found as "400001".
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        (*r)[list.GetColumnPosition(colHex)].SetLong(address);
        (*r)[list.GetColumnPosition(colHex)].SetShowHex(true);
        return *r;
    }
    zrAircraftList& Live() { return *m_session->m_aircraftList; }
    zrNetworkList& Network() { return *m_session->m_networkList; }

    std::unique_ptr<zrDatabase> m_session;
};

// A picture that counts how many of its kind are alive.
struct CountedPicture : public wxObject
{
    static int s_alive;
    CountedPicture() { ++s_alive; }
    // Runs when the picture is deleted through a wxObject pointer, as that base's destructor is
    // virtual. The count is static, so a picture left behind by one test would show in the next.
    ~CountedPicture() override { --s_alive; }
};
int CountedPicture::s_alive = 0;

TEST_F(zrDatabaseHeartbeatTest, ClearingTheLiveListClosesEveryFlightAndEmptiesIt)
{
    Clock::Set(1700000000);
    zrAircraftList& list = Live();
    for (int32_t address : {0x4ca3f1, 0x400001, 0x3c6544})
    {
        AircraftRecord& r = AddAircraft(list, address);
        r[list.GetColumnPosition(colSQLFlightInitilised)].SetString("agtxyvcs");
        r[list.GetColumnPosition(colTrail)].SetTrail(new Trail());
        r[list.GetColumnPosition(colTypeImage)].SetObject(new CountedPicture());
        // The Aircraft row has to be there before the flight that refers to it. The id
        // InsertFlight returns is kept in the record, tying it to its Flights row.
        list.UpsertAircraft(r);
        r[list.GetColumnPosition(colFlightID)].SetLong(list.InsertFlight(r));
    }
    // Proves that three flights are open beforehand, so the 0 after clearing can only come from
    // closing them.
    ASSERT_EQ(g_database->Query("SELECT count(*) FROM Flights WHERE End IS NULL OR End = '';")[0][0], "3");
    ASSERT_EQ(CountedPicture::s_alive, 3);
    // Moves the clock to 1700000030, so an end time differs from the start time 1700000000.
    Clock::Advance(30);
    m_session->ClearAircraftList();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(CountedPicture::s_alive, 0) << "the type pictures outlive their records";
    EXPECT_EQ(m_session->CountLiveAircraft(), 0);
    EXPECT_EQ(g_database->Query("SELECT count(*) FROM Flights WHERE End IS NULL OR End = '';")[0][0], "0");
    EXPECT_EQ(g_database->Query("SELECT DISTINCT End FROM Flights;")[0][0], Clock::FormatLocal(Clock::Now()));
}

TEST_F(zrDatabaseHeartbeatTest, CountsAndRegistrationsComeFromTheLiveListFirst)
{
    AddAircraft(Live(), 0x400001)[Live().GetColumnPosition(colRegistration)].SetString("G-LIVE");
    AddAircraft(Live(), 0x400002)[Live().GetColumnPosition(colLongitude)].SetDouble(-1.5);
    AddAircraft(Network(), 0x400001)[Network().GetColumnPosition(colRegistration)].SetString("G-NETW");
    AddAircraft(Network(), 0x500001)[Network().GetColumnPosition(colRegistration)].SetString("EI-NET");
    // A network row shorter than the Registration column's position.
    AircraftRecord* shortRow = Network().NewRecord();
    // This many cells give indexes 0 up to one below Registration's position, so reading
    // Registration would run past the end. The two writes below need Hex to stand before
    // Registration.
    shortRow->Add(zrAircraftAttribute(), Network().GetColumnPosition(colRegistration));
    (*shortRow)[Network().GetColumnPosition(colHex)].SetLong(0x500002);
    (*shortRow)[Network().GetColumnPosition(colHex)].SetShowHex(true);

    EXPECT_EQ(m_session->CountLiveAircraft(), 2);
    // Only 0x400002 counts: it has a longitude of -1.5, and no latitude is set anywhere.
    EXPECT_EQ(m_session->CountPositionedAircraft(), 1);
    EXPECT_EQ(m_session->CountNetworkAircraft(), 3);
    // 0x400001 is in both lists with different registrations, so this shows which one wins.
    EXPECT_EQ(m_session->FindRegistration("400001"), std::optional<wxString>("G-LIVE"));
    EXPECT_EQ(m_session->FindRegistration("500001"), std::optional<wxString>("EI-NET"));
    // An empty string means the aircraft was found but has no registration; nullopt means that
    // neither list has it.
    EXPECT_EQ(m_session->FindRegistration("400002"), std::optional<wxString>(""));
    EXPECT_EQ(m_session->FindRegistration("500002"), std::optional<wxString>(""));
    EXPECT_EQ(m_session->FindRegistration("ABCDEF"), std::nullopt);
}

TEST_F(zrDatabaseHeartbeatTest, WithoutListsOrReaderTheSessionDoesNothingAndCountsNothing)
{
    EXPECT_EQ(m_session->ReceiverPortName(), "COM0");
    auto* reader = new zrUsbReader();
    reader->SetPort(4);
    m_session->m_reader = reader;
    EXPECT_EQ(m_session->ReceiverPortName(), "COM4");

    m_session->Shutdown();
    // The calls from here to SendFeedLine pass simply by returning.
    m_session->ClearAircraftList();
    m_session->ReloadColumnOrder();
    m_session->MaintainLiveList();
    m_session->MaintainNetworkList();
    m_session->FillNetworkFromHexDatabase();
    m_session->AddNetworkRecord(AircraftRecord());
    m_session->UpdateNetworkTrails();
    m_session->SaveAllAircraft();
    m_session->SendFeedLine("MSG,8,1,1,400001,1,,,,,,,,,,,,,,,,0\r\n");
    EXPECT_EQ(m_session->CountLiveAircraft(), 0);
    EXPECT_EQ(m_session->CountPositionedAircraft(), 0);
    EXPECT_EQ(m_session->CountNetworkAircraft(), 0);
    EXPECT_EQ(m_session->FindRegistration("400001"), std::nullopt);
}

} // namespace
