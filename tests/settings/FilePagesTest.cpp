// Tests of the Airports and Outlines pages: listed files, configured entries and the outline edit state.
#include <gtest/gtest.h>

#include "settings/AirportsPage.h"
#include "settings/DataFolderListing.h"
#include "settings/FakeSettingsControls.h"
#include "settings/OutlinesPage.h"
#include "support/ConfigFixture.h"
#include "support/StringLists.h"

namespace
{
// Tests the file rules through the page classes, which take their row names from files in the
// temporary data folder and keep marks, selection and texts in fake controls. A test prepares the
// configuration and the files, calls Fill(), changes a fake and then calls the matching handler,
// since the fakes raise no events. Results are read from the controls, the host's records and the
// configuration lists, which Configured() turns into names in stored order. Some outline changes
// wait in the marks until ApplyOutlines() or ReadBack() runs.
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
    // The red colour and the thickness 2.7 differ from the green and 1 of a newly checked file, so
    // kept and new entries can be told apart.
    void Configure(std::initializer_list<const char*> outlines)
    {
        for (const char* name : outlines)
            Config().m_outlines.Add(OutlineEntry{name, ConfigColour(255, 0, 0), 2.7f});
    }
    // The outline files the folder lists.
    void List(std::initializer_list<const char*> names)
    {
        // The listing goes by name, so the files can be empty. They have to exist before Fill(),
        // which reads the folder.
        for (const char* name : names)
            m_scopedConfig.Dir().Write(std::string("outlines/") + name, "");
    }

    FakeList m_files;
    FakeControl m_colour, m_thickness;
    FakeHost m_host;
    // Members are initialised in order of declaration, so the page has to come after the controls
    // and the host that it refers to.
    OutlinesPage m_outlines{Config(), m_host, OutlinesPage::Controls{m_files, m_colour, m_thickness}};
};

TEST_F(FilePagesTest, FolderListsMatchingFilesOnlySortedAndMissingFolderIsEmpty)
{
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
    for (const char* name : {"gone.airports", "b.airports", "b.airports"})
        Config().m_files.push_back(new wxString(name));
    // These two files get rows; gone.airports has an entry but no file, and so no row.
    m_scopedConfig.Dir().Write("airports/a.airports", "");
    m_scopedConfig.Dir().Write("airports/b.airports", "");
    FakeList list;
    AirportsPage page(Config().m_files, AirportsPage::Controls{list});
    page.Fill();
    EXPECT_EQ(list.m_rows, MakeStrings({"a.airports", "b.airports"}));
    EXPECT_EQ(list.Marks(), (std::vector<bool>{false, true}));

    // The folder cannot list a file without a name, so the row is added to the fake directly.
    list.AppendRow(""); // an empty name is never configured
    list.Check(0, true);
    // Check() changes only the fake's mark. SyncAirportRow() reads that mark and brings the
    // configuration in line with it.
    page.SyncAirportRow(0);
    page.SyncAirportRow(0); // already configured: not twice
    list.Check(1, false);
    page.SyncAirportRow(1); // the last of the two entries goes
    list.Check(2, true);
    page.SyncAirportRow(2);
    // The list has rows 0 to 2, so -1 and 3 are the nearest indices outside it, and both are
    // ignored.
    page.SyncAirportRow(-1);
    page.SyncAirportRow(3);
    EXPECT_EQ(Configured(Config().m_files), MakeStrings({"gone.airports", "b.airports", "a.airports"}));

    // A single b.airports is left by now, so unmarking the rows removes it and a.airports.
    page.MarkAll(false);
    EXPECT_EQ(Configured(Config().m_files), MakeStrings({"gone.airports"}));
    // Entries are appended in row order, so a now comes before b, and the nameless row 2 adds
    // nothing.
    page.MarkAll(true);
    EXPECT_EQ(Configured(Config().m_files), MakeStrings({"gone.airports", "a.airports", "b.airports"}));
}

TEST_F(FilePagesTest, EmptyFolderAndEmptyConfigurationOpenWithNothingToEdit)
{
    // No outline file was written, so there is no row to show and both value controls are
    // disabled.
    m_outlines.Fill();
    EXPECT_FALSE(m_colour.m_enabled);
    EXPECT_FALSE(m_thickness.m_enabled);
    // No row: every row handler stays inside the lists.
    m_outlines.Toggled(0);
    m_outlines.Selected();
    m_outlines.MarkAll(true);
    EXPECT_FALSE(m_outlines.HasEditedEntry());
    // Without an edited entry the press opens no dialog, which the empty seed record proves.
    m_outlines.ColourPressed();
    EXPECT_TRUE(m_host.m_seedColours.empty());
    m_thickness.m_text = "5";
    m_outlines.ThicknessChanged();
    m_outlines.ApplyOutlines();
    EXPECT_TRUE(Config().m_outlines.empty());

    // Entries whose files are gone, and no listed file.
    Configure({"gone.out"});
    // New controls keep the rows and states of the first page out of this case.
    FakeList files;
    FakeControl colour, thickness;
    OutlinesPage noRows(Config(), m_host, OutlinesPage::Controls{files, colour, thickness});
    noRows.Fill();
    EXPECT_FALSE(colour.m_enabled);
    // Row 0 does not exist here, so the page must disable the controls rather than index an empty
    // list.
    noRows.ShowOutlineEntry(0);
    EXPECT_FALSE(thickness.m_enabled);
    noRows.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out"}));
}

TEST_F(FilePagesTest, ConfiguredRowShowsItsEntryThicknessCutToAWholeNumber)
{
    Configure({"coast.out"});
    List({"coast.out", "lakes.out"});
    m_outlines.Fill();
    EXPECT_EQ(m_files.Marks(), (std::vector<bool>{true, false}));
    // Fill() selects the first row by itself, so the texts below appear without a call to
    // Selected().
    EXPECT_EQ(m_files.Selection(), 0);
    EXPECT_TRUE(m_colour.m_enabled);
    EXPECT_EQ(m_colour.m_text, "#FF0000");
    EXPECT_EQ(m_thickness.m_text, "2");
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 2.7f); // kept until the spin box changes
    m_thickness.m_text = "4";
    m_outlines.ThicknessChanged();
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 4.0f);

    m_outlines.ShowOutlineEntry(1);
    EXPECT_FALSE(m_colour.m_enabled);
    EXPECT_FALSE(m_thickness.m_enabled);
    // A row without an entry shows grey: C0 is 192 in each channel.
    EXPECT_EQ(m_colour.m_text, "#C0C0C0");
    EXPECT_EQ(m_outlines.m_outlineEntry, 0); // keeps the entry it had
}

TEST_F(FilePagesTest, CheckingGivesGreenAndOneAndRecheckingLosesTheChosenColour)
{
    List({"coast.out"});
    m_outlines.Fill();
    // The mark is set first because Toggled() gets only the row and reads from the list whether to
    // add or remove the entry.
    m_files.Check(0, true);
    m_outlines.Toggled(0);
    ASSERT_EQ(Config().m_outlines.size(), 1u);
    EXPECT_EQ(Config().m_outlines[0].m_colour, ConfigColour(0, 255, 0));
    EXPECT_FLOAT_EQ(Config().m_outlines[0].m_thickness, 1.0f);
    EXPECT_EQ(m_files.Selection(), 0);
    // Toggling also refreshes the controls, so the new entry's green is shown at once.
    EXPECT_EQ(m_colour.m_text, "#00FF00");

    m_host.m_colours.push_back(ConfigColour(9, 9, 9));
    m_outlines.ColourPressed();
    // The dialog opens with the entry's colour from before the change.
    EXPECT_EQ(m_host.m_seedColours.back(), ConfigColour(0, 255, 0));
    EXPECT_EQ(Config().m_outlines[0].m_colour, ConfigColour(9, 9, 9));
    EXPECT_EQ(m_colour.m_text, "#090909");
    // The entry is deleted with its colour, so 9, 9, 9 does not come back at the next check.
    m_files.Check(0, false);
    m_outlines.Toggled(0);
    EXPECT_TRUE(Config().m_outlines.empty());
    m_files.Check(0, true);
    m_outlines.Toggled(0);
    EXPECT_EQ(Config().m_outlines[0].m_colour, ConfigColour(0, 255, 0));
}

TEST_F(FilePagesTest, TheGlobeReloadsOnlyWhenThePageWasTouched)
{
    Configure({"coast.out"});
    List({"coast.out", "lakes.out"});
    m_outlines.Fill();
    // Filling alone is no edit, so closing an untouched page asks for no reload.
    m_outlines.ApplyOutlines();
    EXPECT_FALSE(Config().m_reloadOutlines);

    FakeList files;
    FakeControl colour, thickness;
    OutlinesPage selected(Config(), m_host, OutlinesPage::Controls{files, colour, thickness});
    selected.Fill();
    files.Select(1);
    // The fake list does not report its new selection. This call does, and it is enough to mark
    // the page as edited.
    selected.Selected();
    EXPECT_EQ(selected.m_outlineRow, 1);
    EXPECT_FALSE(colour.m_enabled);
    // ReadBack() has to do the work of ApplyOutlines() too: set the reload request, clear the
    // edited flag and keep the marked entry.
    selected.ReadBack();
    EXPECT_TRUE(Config().m_reloadOutlines);
    EXPECT_FALSE(selected.m_outlinesEdited);
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"coast.out"}));
    // The section header is part of the searched text, so the check fails if the entry is saved
    // under another index or does not begin with its file name.
    EXPECT_NE(m_scopedConfig.ConfigIniText().find("[Outlines/0]\nFilename=coast.out\n"), std::string::npos);
}

TEST_F(FilePagesTest, SelectNoneLeavesOnlyEntriesOfMissingFiles)
{
    Configure({"gone.out", "coast.out", "lakes.out"});
    List({"coast.out", "lakes.out"});
    m_outlines.Fill();
    m_outlines.MarkAll(false);
    // Row 0 is still selected but has lost its entry, so there is no colour to edit.
    EXPECT_FALSE(m_colour.m_enabled);
    EXPECT_EQ(m_files.Selection(), 0);
    // Only row 0 follows at once; the rest at closing.
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out", "lakes.out"}));
    // Both rows are unmarked, but lakes.out loses its entry only at this step.
    m_outlines.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out"}));
    EXPECT_TRUE(Config().m_reloadOutlines);

    // This page starts with gone.out as the one entry left, so the two listed files are appended
    // behind it.
    FakeList files;
    FakeControl colour, thickness;
    OutlinesPage all(Config(), m_host, OutlinesPage::Controls{files, colour, thickness});
    all.Fill();
    all.MarkAll(true);
    all.ApplyOutlines();
    EXPECT_EQ(Configured(Config().m_outlines), MakeStrings({"gone.out", "coast.out", "lakes.out"}));
}
} // namespace
