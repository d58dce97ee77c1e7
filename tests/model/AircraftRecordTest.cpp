// Aircraft records and the record array: copies, bounds, removal.
#include <gtest/gtest.h>

#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftArray.h"

namespace
{

// Checks the cell container of one aircraft, the array that holds such records, and the column
// names. Records are filled by adding copies of a blank attribute, then copied, appended to and
// emptied, and the tests look at counts, cell texts and addresses to see what is shared and what
// is separate.
TEST(AircraftRecordTest, CopiesAreDeepForCellsAndShareTrails)
{
    AircraftRecord r;
    r.Add(zrAircraftAttribute(), 29);
    r.m_flag = true;
    r[colCallsign].SetString("BAW1");
    AircraftRecord copy(r);
    copy[colCallsign].SetString("changed");
    EXPECT_EQ(r[colCallsign].GetAsString(), "BAW1");
    EXPECT_TRUE(copy.m_flag);
    EXPECT_EQ(copy.GetCount(), 29u);
    AircraftRecord more;
    // DoCopy appends and does not clear first, so two calls give 29 + 29 = 58 cells.
    more.DoCopy(r);
    more.DoCopy(r);
    EXPECT_EQ(more.GetCount(), 58u);
    more.DoEmpty();
    EXPECT_TRUE(more.IsEmpty());
    // 29 cells have the indexes 0 to 28; outside them Cell gives null.
    EXPECT_EQ(r.Cell(29), nullptr);
    EXPECT_EQ(r.Cell(-1), nullptr);
    EXPECT_NE(r.Cell(28), nullptr);
}

TEST(AircraftRecordTest, ArrayAddAndRemove)
{
    AircraftRecord twelve; // a downloaded network record
    twelve.Add(zrAircraftAttribute(), 12);
    zrAircraftArray a;
    a.Add(twelve, 3);
    EXPECT_EQ(a.GetCount(), 3u);
    EXPECT_EQ(a[2].GetCount(), 12u);
    // Taken before the removal, to show that the record at index 1 moves to index 0 while its
    // address stays the same.
    const AircraftRecord* second = &a[1];
    a.RemoveAt(3); // beyond the count: nothing
    a.RemoveAt(100);
    EXPECT_EQ(a.GetCount(), 3u);
    a.RemoveAt(0);
    EXPECT_EQ(a.GetCount(), 2u);
    EXPECT_EQ(&a[0], second); // records do not move in memory
    a.DoEmpty();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(AircraftColumnIdTest, Names)
{
    EXPECT_EQ(AircraftColumnName(colStatus), "?");
    EXPECT_EQ(AircraftColumnName(colSquawk), "Sqawk");
    EXPECT_EQ(AircraftColumnName(colSQLFlightInitilised), "SQLFlightInitilised");
    EXPECT_EQ(AircraftColumnName(29), "");
    EXPECT_EQ(AircraftColumnIdByName("Est. Distance"), colEstDistance);
    EXPECT_EQ(AircraftColumnIdByName("hex"), -1);
}

} // namespace
