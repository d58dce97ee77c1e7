// Tests of the Airports and Outlines pages' rules: listed files, configured entries and the outline edit state.
#include <gtest/gtest.h>

#include "support/StringLists.h"
#include "settings/AirportsPageModel.h"
#include "settings/DataFolderListing.h"
#include "settings/OutlinesPageModel.h"
#include "support/ConfigFixture.h"

namespace
{
// Tests the rules behind the two file pages without controls: listed names are passed in as string
// arrays, and marks are set through the models' calls. Both models edit the configuration's lists
// directly, and the Configured() helpers flatten those lists to names, so that order and
// duplicates can be compared in one step. For outlines, Fill() comes first and row edits follow;
// ApplyOutlines() then brings the remaining entries in line with the marks and asks for a reload
// if the page was touched.
wxArrayString Configured(const StringPointerArray& files)
{
    wxArrayString names;
    for (const wxString* file : files)
        names.Add(*file);
    return names;
}

wxArrayString Configured(const OutlineEntryArray& outlines)
{
    wxArrayString names;
    for (size_t i = 0; i < outlines.size(); ++i)
        names.Add(outlines[i].m_filename);
    return names;
}

class FilePagesTest : public ConfigFixture
{
protected:
    // Appends red entries of thickness 2.7. A newly checked file gets green and 1 instead, so a
    // test can tell a kept entry from a new one.
    void Configure(std::initializer_list<const char*> outlines)
    {
        for (const char* name : outlines)
            Config().m_outlines.Add(OutlineEntry{name, ConfigColour(255, 0, 0), 2.7f});
    }
};

TEST_F(FilePagesTest, FolderListsMatchingFilesOnlySortedAndMissingFolderIsEmpty)
{
    // Two files match; the others are hidden, of another type or in a subfolder. Writing b before
    // A shows that the order comes from sorting and not from creation.
    const TempDir& dir = m_scopedConfig.Dir();
    dir.Write("airports/b.airports", "");
    dir.Write("airports/A.airports", "");
    dir.Write("airports/.hidden.airports", "");
    dir.Write("airports/readme.txt", "");
    dir.Write("airports/sub/c.airports", "");
    EXPECT_EQ(ListDataFolder("airports", "*.airports"), MakeStrings({"A.airports", "b.airports"}));
    EXPECT_TRUE(ListDataFolder("outlines", "*.out").empty());
}

TEST_F(FilePagesTest, AirportRowsFollowTheirMarksAndMissingFilesStayConfigured)
{
    // One name is stored twice and one is not among the listed names, so the result shows exactly
    // which entries a sync touches.
    for (const char* name : {"gone.airports", "b.airports", "b.airports"})
        Config().m_files.push_back(new wxString(name));
    AirportsPageModel page(Config().m_files, MakeStrings({"a.airports", "b.airports", ""}));
    EXPECT_FALSE(page.IsConfigured(0));
    EXPECT_TRUE(page.IsConfigured(1));
    EXPECT_FALSE(page.IsConfigured(7));

    page.SyncAirportRow(0, true);
    page.SyncAirportRow(0, true);  // already configured: not twice
    page.SyncAirportRow(1, false); // the last of the two entries goes
    page.SyncAirportRow(2, true);  // an empty name is never configured
    page.SyncAirportRow(-1, true);
    page.SyncAirportRow(3, false);
    // The list gone, b, b grows to gone, b, b, a and then shrinks to gone, b, a: one untick
    // removes one duplicate, not both.
    EXPECT_EQ(Configured(Config().m_files), MakeStrings({"gone.airports", "b.airports", "a.airports"}));
}

TEST_F(FilePagesTest, EmptyFolderAndEmptyConfigurationOpenWithNothingToEdit)
{
    OutlinesPageModel empty(Config());
    // With no row to select, Fill() returns -1 instead of 0.
    EXPECT_EQ(empty.Fill(wxArrayString()), -1);
    // No row: every row handler stays inside the lists.
    empty.Toggle(0, true);
    EXPECT_FALSE(empty.Select(0).m_enabled);
    EXPECT_FALSE(empty.SetAllMarks(true).m_enabled);
    EXPECT_FALSE(empty.HasEditedEntry());
    // There is no edited entry to take the value, so it is dropped.
    empty.SetEditedThickness(5);
    empty.ApplyOutlines();
    EXPECT_TRUE(Config().m_outlines.empty());

    // Entries whose files are gone, and no listed file.
    Configure({"gone.out"});
    OutlinesPageModel noRows(Config());
    EXPECT_EQ(noRows.Fill(wxArrayString()), -1);
    EXPECT_FALSE(noRows.ShowOutlineEntry(0).m_enabled);
    // Entries are removed for listed rows without a mark. This one has no row at all, so it
    // survives.
    noRows.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out"}));
}

TEST_F(FilePagesTest, ConfiguredRowShowsItsEntryThicknessCutToAWholeNumber)
{
    Configure({"coast.out"});
    OutlinesPageModel page(Config());
    EXPECT_EQ(page.Fill(MakeStrings({"coast.out", "lakes.out"})), 0);
    EXPECT_TRUE(page.IsMarked(0));
    EXPECT_FALSE(page.IsMarked(1));
    OutlinesPageModel::Shown shown = page.ShowOutlineEntry(0);
    EXPECT_TRUE(shown.m_enabled);
    EXPECT_EQ(shown.m_colour, ConfigColour(255, 0, 0));
    // The fraction is cut off, so 2.7 shows as 2 and not as 3.
    EXPECT_EQ(shown.m_thickness, 2);
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 2.7f); // kept until the spin box changes
    page.SetEditedThickness(4);
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 4.0f);

    // The entry index is not cleared for a row without an entry, so m_enabled, not m_outlineEntry,
    // tells whether the row shown can be edited.
    OutlinesPageModel::Shown none = page.ShowOutlineEntry(1);
    EXPECT_FALSE(none.m_enabled);
    EXPECT_EQ(none.m_colour, ConfigColour(192, 192, 192));
    EXPECT_EQ(page.m_outlineEntry, 0); // keeps the entry it had
}

TEST_F(FilePagesTest, CheckingGivesGreenAndOneAndRecheckingLosesTheChosenColour)
{
    OutlinesPageModel page(Config());
    page.Fill(MakeStrings({"coast.out"}));
    page.Toggle(0, true);
    ASSERT_EQ(Config().m_outlines.size(), 1u);
    EXPECT_EQ(Config().m_outlines[0].m_colour, ConfigColour(0, 255, 0));
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 1.0f);
    // SetEditedColour() writes to the entry being shown, so row 0 is shown first.
    page.ShowOutlineEntry(0);
    page.SetEditedColour(ConfigColour(9, 9, 9));
    // Unchecking deletes the entry together with its colour, so checking again has to build a new
    // one from the defaults.
    page.Toggle(0, false);
    EXPECT_TRUE(Config().m_outlines.empty());
    page.Toggle(0, true);
    EXPECT_EQ(Config().m_outlines[0].m_colour, ConfigColour(0, 255, 0));
}

TEST_F(FilePagesTest, TheGlobeReloadsOnlyWhenThePageWasTouched)
{
    Configure({"coast.out"});
    {
        OutlinesPageModel untouched(Config());
        // Filling marks coast.out and leaves lakes.out unmarked, just as configured, and does not
        // count as an edit.
        untouched.Fill(MakeStrings({"coast.out", "lakes.out"}));
        untouched.ApplyOutlines();
        EXPECT_FALSE(Config().m_reloadOutlines);
    }
    OutlinesPageModel selected(Config());
    selected.Fill(MakeStrings({"coast.out", "lakes.out"}));
    // Selecting a row counts as touching the page, even though no entry changes.
    selected.Select(1);
    EXPECT_EQ(selected.m_outlineRow, 1);
    selected.ApplyOutlines();
    EXPECT_TRUE(Config().m_reloadOutlines);
    // Applying resets the page's own flag, while the reload request stays set in Config().
    EXPECT_FALSE(selected.m_outlinesEdited);
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"coast.out"}));
}

TEST_F(FilePagesTest, SelectNoneLeavesOnlyEntriesOfMissingFiles)
{
    Configure({"gone.out", "coast.out", "lakes.out"});
    OutlinesPageModel page(Config());
    page.Fill(MakeStrings({"coast.out", "lakes.out"}));
    OutlinesPageModel::Shown shown = page.SetAllMarks(false);
    EXPECT_FALSE(shown.m_enabled);
    // Only row 0 follows at once; the rest at closing.
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out", "lakes.out"}));
    // Now lakes.out goes too, because its row is unmarked; gone.out has no row to compare with.
    page.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out"}));
    EXPECT_TRUE(Config().m_reloadOutlines);

    // This model starts from the list left above, gone.out alone, so both listed files are new and
    // follow it in row order.
    OutlinesPageModel all(Config());
    all.Fill(MakeStrings({"coast.out", "lakes.out"}));
    all.SetAllMarks(true);
    all.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out", "coast.out", "lakes.out"}));
}
} // namespace
