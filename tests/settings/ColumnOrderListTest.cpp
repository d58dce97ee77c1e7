// Tests of the Data page's column list: moving rows and the column-order text.
#include <gtest/gtest.h>

#include "model/zrAircraftListIDManager.h"
#include "support/StringLists.h"
#include "settings/ColumnOrderList.h"
#include "support/ConfigFixture.h"

namespace
{
// Covers the column list as a value that holds rows, moves one of them and writes the order text.
// The rows come either from the default columns or from a live zrAircraftListIDManager, whose
// order follows the configured text. Apply reports where the selected row went, so a caller can
// move the selection along.
TEST(ColumnOrderList, MovesExchangeTwoRowsAndKeepTheOnesBetween)
{
    // A move swaps the selected row with the one at the target and does not shift the rows
    // between. Top on row 3 of A, B, C, D therefore gives D, B, C, A and not D, A, B, C.
    struct Case
    {
        ColumnOrderList::Move move;
        int selected;
        int target;
        wxArrayString after;
    } cases[] = {
        {ColumnOrderList::Move::Top, 3, 0, MakeStrings({"D", "B", "C", "A"})},
        {ColumnOrderList::Move::Bottom, 0, 3, MakeStrings({"D", "B", "C", "A"})},
        {ColumnOrderList::Move::Up, 2, 1, MakeStrings({"A", "C", "B", "D"})},
        {ColumnOrderList::Move::Down, 1, 2, MakeStrings({"A", "C", "B", "D"})},
        // Nothing to do: the row is at that end, or no row is selected.
        {ColumnOrderList::Move::Up, 0, -1, MakeStrings({"A", "B", "C", "D"})},
        {ColumnOrderList::Move::Top, 0, -1, MakeStrings({"A", "B", "C", "D"})},
        {ColumnOrderList::Move::Down, 3, -1, MakeStrings({"A", "B", "C", "D"})},
        {ColumnOrderList::Move::Bottom, 3, -1, MakeStrings({"A", "B", "C", "D"})},
        {ColumnOrderList::Move::Down, -1, -1, MakeStrings({"A", "B", "C", "D"})},
        {ColumnOrderList::Move::Top, 9, -1, MakeStrings({"A", "B", "C", "D"})},
    };
    for (const Case& c : cases)
    {
        ColumnOrderList list(MakeStrings({"A", "B", "C", "D"}));
        // The result is the row's new index, or -1 when nothing moved. An index outside the list,
        // such as -1 or 9, also gives -1 and leaves the rows alone.
        EXPECT_EQ(list.Apply(c.move, c.selected), c.target) << c.selected;
        EXPECT_EQ(list.Rows(), c.after) << c.selected;
    }
    ColumnOrderList empty;
    EXPECT_EQ(empty.Apply(ColumnOrderList::Move::Up, 0), -1);
    EXPECT_EQ(empty.OrderText(), "");
}

TEST(ColumnOrderList, DefaultTextNamesTheTwentyOneShownColumnsWithDefaultWidths)
{
    ColumnOrderList list(ColumnOrderList::DefaultColumns());
    EXPECT_EQ(list.Rows().size(), 21u);
    EXPECT_EQ(list.OrderText(),
              "?:-1,Flag:-1,Hex:-1,Registration:-1,Callsign:-1,Operator:-1,Type Image:-1,ICAO:-1,Altitude:-1,"
              "Est. Distance:-1,Latitude:-1,Longitude:-1,Vertical Rate:-1,GroundSpeed:-1,Manufacturer:-1,"
              "Operator Name:-1,Country:-1,Track:-1,Sqawk:-1,First Seen:-1,Last Seen:-1");
}

TEST(ColumnOrderList, ListsTheLiveListsColumnsInTheirCurrentOrder)
{
    ScopedGlobalConfig config;
    config->AircraftListColumnOrder = "Callsign:80,Hex:60";
    {
        // The manager is given the address of the configured text, so the text is set before it
        // and the inner block ends the manager's life before that of config.
        zrAircraftListIDManager columns(&config->AircraftListColumnOrder);
        wxArrayString rows = ColumnOrderList::ColumnsOf(&columns);
        ASSERT_EQ(rows.size(), 21u);
        // The columns the text does not name follow in their default order.
        EXPECT_EQ(rows[0], "Callsign");
        EXPECT_EQ(rows[1], "Hex");
        // "?" leads the default order, so it is the first of the unnamed columns once Callsign and
        // Hex have taken rows 0 and 1.
        EXPECT_EQ(rows[2], "?");
        EXPECT_EQ(rows[20], "Last Seen");
    }
    // Without a manager the default columns are the answer, not an empty list.
    EXPECT_EQ(ColumnOrderList::ColumnsOf(nullptr), ColumnOrderList::DefaultColumns());
}
} // namespace
