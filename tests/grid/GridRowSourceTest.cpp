// Tests of the grid foundation's rules: the texts a row source shows, its defaults, and row and column count changes.
#include <gtest/gtest.h>

#include "grid/GridCountChange.h"
#include "grid/TextPageSource.h"

namespace
{

TEST(GridRowSource, ShownTextsOfARaggedPageAndTheSourceDefaults)
{
    TextPageSource page;
    page.m_labels = {"AircraftID", "Registration", "Type"};
    page.m_rows = {{"1", "G-ABCD", "A320"}, {"2", "EI-FOO"}, {"3", "N123", "B738"}};
    EXPECT_EQ(page.ShownCellText(3, 0, 1), "G-ABCD");
    EXPECT_EQ(page.ShownCellText(3, 2, 2), "B738");
    // A row with fewer fields than columns, rows past the page, rows past what the grid was told.
    EXPECT_EQ(page.ShownCellText(3, 1, 2), "Unknown #3");
    EXPECT_EQ(page.ShownCellText(3, 1, -1), "Unknown #3");
    EXPECT_EQ(page.ShownCellText(3, 3, 0), "Unknown #2");
    EXPECT_EQ(page.ShownCellText(3, -1, 0), "Unknown #2");
    EXPECT_EQ(page.ShownCellText(1, 2, 0), "Unknown #1");
    // The grid's own look, editable columns, edits refused with a reason, and texts kept
    // within their cells, unless a source says otherwise.
    EXPECT_FALSE(page.GetCellStyle(3, 0, 0).has_value());
    EXPECT_FALSE(page.IsColumnReadOnly(1));
    wxString refusal;
    EXPECT_FALSE(page.SetCellText(0, 1, "G-WXYZ", refusal));
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(page.m_rows[0][1], "G-ABCD");
    EXPECT_FALSE(page.LetsTextOverflowIntoEmptyCells());
}

TEST(GridCountChange, GrowsByAppendingAndShrinksByDeletingFromTheEnd)
{
    struct Case
    {
        int told, now;
        GridCountChange::Kind kind;
        int position, count;
    };
    for (const Case& c : {Case{0, 0, GridCountChange::kNone, 0, 0}, Case{0, 5, GridCountChange::kAppended, 0, 5},
                          Case{10, 7, GridCountChange::kDeleted, 7, 3}, Case{7, 0, GridCountChange::kDeleted, 0, 7}})
    {
        const GridCountChange change = GridCountChange::Between(c.told, c.now);
        EXPECT_EQ(change.m_kind, c.kind);
        EXPECT_EQ(change.m_position, c.position);
        EXPECT_EQ(change.m_count, c.count);
    }
}

} // namespace
