// Tests of emptying the live list at the heartbeat's request: every open flight gets its end.
#include <gtest/gtest.h>

#include "app/AircraftListClearing.h"
#include "db/SQLiteDatabase.h"
#include "model/Clock.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "support/ConfigFixture.h"

namespace {

// A picture that counts how many of its kind are alive.
struct CountedPicture : public wxObject
{
    // Only default construction raises the count and the destructor lowers it, so it balances as
    // long as the pictures are handed on by pointer and not copied.
    static int s_alive;
    CountedPicture() { ++s_alive; }
    ~CountedPicture() override { --s_alive; }
};
int CountedPicture::s_alive = 0;

TEST(AircraftListClearing, ClosesEveryFlightAndEmptiesTheList)
{
    ScopedGlobalConfig config;
    // A fixed clock makes the expected End exact: 1700000000 plus the 30 seconds added below.
    Clock::Set(1700000000);
    g_database = new SQLiteDatabase();
    ASSERT_TRUE(g_database->ConnectToFile("Qelx.sqb"));
    g_database->CreateTables();
    {
        // The inner block destroys the list while g_database still exists; the database is deleted
        // only afterwards.
        zrAircraftList list(nullptr);
        list.InsertSession();
        for (int32_t address : {0x4ca3f1, 0x400001, 0x3c6544}) {
            AircraftRecord* r = list.NewRecord();
            r->Add(zrAircraftAttribute(), kAircraftColumnCount);
            (*r)[list.GetColumnPosition(colHex)].SetLong(address);
            (*r)[list.GetColumnPosition(colHex)].SetShowHex(true);
            (*r)[list.GetColumnPosition(colSQLFlightInitilised)].SetString("agtxyvcs");
            (*r)[list.GetColumnPosition(colTrail)].SetTrail(new Trail());
            (*r)[list.GetColumnPosition(colTypeImage)].SetObject(new CountedPicture());
            list.UpsertAircraft(*r);
            (*r)[list.GetColumnPosition(colFlightID)].SetLong(list.InsertFlight(*r));
        }
        // Three open flights and three live pictures must exist first, or the zeros checked after
        // the clearing would prove nothing.
        ASSERT_EQ(g_database->Query("SELECT count(*) FROM Flights WHERE End IS NULL OR End = '';")[0][0], "3");
        ASSERT_EQ(CountedPicture::s_alive, 3);
        // Time moves on so that End can be told apart from the moment the flights were inserted.
        Clock::Advance(30);
        ClearAircraftListClosingFlights(list);
        EXPECT_EQ(list.GetCount(), 0u);
        EXPECT_EQ(CountedPicture::s_alive, 0) << "the type pictures outlive their records";
        EXPECT_EQ(g_database->Query("SELECT count(*) FROM Flights WHERE End IS NULL OR End = '';")[0][0], "0");
        // DISTINCT folds equal values into one row, and the row read here must be the advanced
        // time in the clock's local format.
        EXPECT_EQ(g_database->Query("SELECT DISTINCT End FROM Flights;")[0][0], Clock::FormatLocal(Clock::Now()));
    }
    delete g_database;
    g_database = nullptr;
    Clock::Reset();
}

} // namespace
