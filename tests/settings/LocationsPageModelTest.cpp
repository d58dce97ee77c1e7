// Tests of the Locations page's rules: new, deleted and applied locations, rings and the receiver mark.
#include <gtest/gtest.h>

#include "support/StringLists.h"
#include "settings/LocationsPageModel.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLocale.h"

namespace
{
// Tests how the Locations page edits the configuration's location list, through the model alone.
// ShowLocation() picks the location to edit; applying, ring changes, the receiver mark and
// deleting then act on that choice. Their outcomes tell the caller which message to show, whether
// to rebuild the rows and which row to select. The receiver and the waypoint are stored as list
// indices, so a delete has to correct both.
class LocationsPageModelTest : public ConfigFixture
{
protected:
    // Three stored locations, B the receiver's and C the waypoint.
    void AddThree()
    {
        for (const char* name : {"A", "B", "C"})
            Config().AddLocation(name, 1, 2, 0, "", true);
        // Both fields are indices counted from 0, so 1 is B and 2 is C.
        Config().m_receiverLocationId = 1;
        Config().m_selectedLocation = 2;
    }
    // Name, comment and an unticked receiver box are fixed, so only the coordinates vary between
    // calls.
    LocationsPageModel::Outcome ApplyPosition(const wxString& latitude, const wxString& longitude)
    {
        return m_page.Apply("Home", "comment", latitude, longitude, false);
    }
    // Built before a test adds its locations, so the model has to read the list as it stands and
    // not a copy taken at construction.
    LocationsPageModel m_page{Config()};
};

TEST_F(LocationsPageModelTest, NewLocationIsVisibleAtZeroWithTheDefaultRings)
{
    m_page.Reset();
    EXPECT_EQ(m_page.Count(), 0);
    int index = m_page.NewLocation();
    // The editor is optional: an index outside the list, such as -1 below, gives none.
    std::optional<LocationsPageModel::Editor> editor = m_page.ShowLocation(index);
    ASSERT_TRUE(editor);
    EXPECT_EQ(m_page.m_editedLocation, 0);
    EXPECT_EQ(editor->m_name, "");
    // Numbers are shown with six decimals, so 0 becomes 0.000000 and the ring 50 becomes
    // 50.000000.
    EXPECT_EQ(editor->m_latitude, "0.000000");
    EXPECT_EQ(editor->m_longitude, "0.000000");
    EXPECT_EQ(editor->m_rings, MakeStrings({"50.000000", "100.000000", "200.000000"}));
    EXPECT_TRUE(m_page.IsVisible(0));
    EXPECT_EQ(m_page.RowText(0), ""); // a name not applied yet
    EXPECT_FALSE(m_page.ShowLocation(-1));
}

TEST_F(LocationsPageModelTest, ApplyWithoutALocationWarnsOnceAndOtherEditsEveryTime)
{
    AddThree();
    m_page.Reset();
    // Three locations are stored, but none is being edited after Reset(). Apply gives its warning
    // once and is silent on a repeat; the other calls still warn after that.
    EXPECT_EQ(ApplyPosition("1", "2").m_message, wxString("Please select a location first"));
    EXPECT_FALSE(ApplyPosition("1", "2").m_message);
    EXPECT_EQ(m_page.AddRing("10").m_message, wxString("Please select a location first"));
    EXPECT_EQ(m_page.RemoveRing(0).m_message, wxString("Please select a location first"));
    EXPECT_EQ(m_page.SetReceiver(true).m_message, wxString("Please select a location first"));
    EXPECT_EQ(m_page.DeleteLocation().m_message, wxString("Please select a location first"));
    EXPECT_EQ(m_page.DeleteLocation().m_message, wxString("Please select a location first"));
    EXPECT_EQ(m_page.Count(), 3);
}

TEST_F(LocationsPageModelTest, DeletingKeepsTheReceiverAndWaypointOnTheirPlaces)
{
    AddThree();
    m_page.ShowLocation(0);
    // Removing A moves B from index 1 to 0 and C from 2 to 1, so both stored indices must drop by
    // one to stay with their locations.
    LocationsPageModel::Outcome outcome = m_page.DeleteLocation();
    EXPECT_TRUE(outcome.m_rebuildRows);
    EXPECT_FALSE(outcome.m_message);
    EXPECT_EQ(m_page.m_editedLocation, -1);
    ASSERT_EQ(m_page.Count(), 2);
    EXPECT_EQ(m_page.RowText(0), "B (Reciever)");
    EXPECT_EQ(Config().m_receiverLocationId, 0);
    EXPECT_EQ(Config().m_selectedLocation, 1);
    EXPECT_TRUE(Config().m_locationsChanged);

    // Deleting the receiver's own location leaves no receiver location.
    m_page.ShowLocation(0);
    m_page.DeleteLocation();
    EXPECT_EQ(Config().m_receiverLocationId, -1);
    // C moves up once more, from index 1 to 0, and the waypoint index follows it.
    EXPECT_EQ(Config().m_selectedLocation, 0);
    EXPECT_EQ(m_page.RowText(0), "C");
    // After a delete nothing is edited until a row is selected.
    EXPECT_EQ(m_page.AddRing("5").m_message, wxString("Please select a location first"));
}

TEST_F(LocationsPageModelTest, ApplyStoresTheLeadingNumberOfEachCoordinate)
{
    AddThree();
    m_page.ShowLocation(2);
    // Reading stops at the first character that cannot continue the number, so 51.5N gives 51.5. A
    // text with no leading number gives 0, and leading blanks and exponents are accepted.
    struct Case
    {
        const char* typed;
        double stored;
    } cases[] = {{"51.5N", 51.5}, {"North", 0}, {"-0.25", -0.25}, {" 12", 12}, {"1e1", 10}, {"", 0}};
    for (const Case& c : cases)
    {
        LocationsPageModel::Outcome outcome = ApplyPosition(c.typed, c.typed);
        // The outcome names the edited row, so that the caller can select it again.
        EXPECT_EQ(outcome.m_selectRow, 2);
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, c.stored) << c.typed;
    }
    // A text that reads as no finite number, or a place off the globe, keeps the
    // position it had.
    ApplyPosition("7", "8");
    // The text 1e999 is too large for a double and is refused like inf. 181 and -180.5 lie outside
    // the longitude range, and so outside the latitude range as well.
    for (const char* typed : {"nan", "inf", "1e999", "-infinity", "181", "-180.5"})
    {
        ApplyPosition(typed, typed);
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, 7) << typed;
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, 8) << typed;
    }
    // Each coordinate is judged by itself: 90.5 is too far for a latitude, which keeps 7, while
    // 180 is still a valid longitude and is stored.
    ApplyPosition("90.5", "180");
    EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, 7);
    EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, 180);
    EXPECT_EQ(Config().m_locations[2]->m_name, "Home");
    EXPECT_TRUE(Config().m_locationsChanged);
}

TEST_F(LocationsPageModelTest, CoordinatesAreReadAndShownInTheCLocaleUnderAGermanDesktop)
{
    // German uses a comma as the decimal sign, so code that followed the locale would read 51.4775
    // as 51 and -0,5 as -0.5.
    ScopedLocale german("de_DE.UTF-8");
    // Without the locale the checks would pass and prove nothing, so the test is skipped instead.
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    AddThree();
    m_page.ShowLocation(0);
    ApplyPosition("51.4775", "-0,5");
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_latitude, 51.4775);
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_longitude, -0.0); // "-0" then junk
    std::optional<LocationsPageModel::Editor> editor = m_page.ShowLocation(0);
    EXPECT_EQ(editor->m_latitude, "51.477500");
    EXPECT_EQ(m_page.AddRing("075").m_message, std::nullopt);
    EXPECT_EQ(m_page.RingRows(0).Last(), "75.000000");
}

TEST_F(LocationsPageModelTest, RingRangeMustBeASignAndDigits)
{
    AddThree();
    m_page.ShowLocation(0);
    // Rings are read more strictly than coordinates: the whole text must fit, so a blank, a point
    // or an exponent refuses it. The last text is digits alone and is refused too, so size is also
    // limited.
    for (const char* refused : {"12.5", "1e3", "abc", " 5", "5 ", "--5", "99999999999999999999999999999999999999999"})
        EXPECT_EQ(m_page.AddRing(refused).m_message, wxString("Please enter a number into range box")) << refused;
    // The stored locations start without rings, so 0 means that no refused text added one.
    EXPECT_EQ(Config().m_locations[0]->GetRingCount(), 0);
    // Sign and digits may each be absent, so an empty text or a lone minus gives 0. The leading
    // zero in 075 does not make it octal: it is 75, not 61.
    for (const char* taken : {"-20", "", "075", "+5", "-"})
        EXPECT_FALSE(m_page.AddRing(taken).m_message) << taken;
    EXPECT_EQ(m_page.RingRows(0), MakeStrings({"-20.000000", "0.000000", "75.000000", "5.000000", "0.000000"}));
    EXPECT_FLOAT_EQ(Config().m_locations[0]->GetMaximumZoom(0), 1000000);

    m_page.RemoveRing(-1); // no ring row selected: nothing removed
    EXPECT_EQ(Config().m_locations[0]->GetRingCount(), 5);
    // Index 1 is the first 0.000000 ring; without it, 75.000000 moves up from index 2.
    m_page.RemoveRing(1);
    EXPECT_EQ(m_page.RingRows(0)[1], "75.000000");
}

TEST_F(LocationsPageModelTest, ReceiverMarkMovesAtOnceAndUntickingAnotherDoesNothing)
{
    AddThree();
    m_page.ShowLocation(2);
    // A single index holds the mark, so giving it to C takes it from B, and the rows are rebuilt
    // because both texts change.
    LocationsPageModel::Outcome outcome = m_page.SetReceiver(true);
    EXPECT_TRUE(outcome.m_rebuildRows);
    EXPECT_EQ(outcome.m_selectRow, 2);
    EXPECT_EQ(m_page.RowText(2), "C (Reciever)");
    EXPECT_EQ(m_page.RowText(1), "B");

    m_page.ShowLocation(0);
    // A is not the receiver, so the mark stays on C and no row needs rebuilding.
    EXPECT_FALSE(m_page.SetReceiver(false).m_rebuildRows);
    EXPECT_EQ(Config().m_receiverLocationId, 2);
    m_page.ShowLocation(2);
    // C does hold the mark, so this untick clears the index to -1.
    m_page.SetReceiver(false);
    EXPECT_EQ(Config().m_receiverLocationId, -1);

    // Apply marks the receiver only when the box is ticked.
    m_page.ShowLocation(1);
    m_page.Apply("B", "", "1", "2", true);
    EXPECT_EQ(Config().m_receiverLocationId, 1);
    m_page.ShowLocation(0);
    // Applying A with the box unticked must not take the mark from B.
    m_page.Apply("A", "", "1", "2", false);
    EXPECT_EQ(Config().m_receiverLocationId, 1);
}

TEST_F(LocationsPageModelTest, MarksFollowVisibility)
{
    AddThree();
    // Visibility goes by row index and needs no ShowLocation() first.
    m_page.SetVisible(1, false);
    EXPECT_FALSE(Config().m_locations[1]->m_visible);
    // There are only rows 0 to 2, so 7 is ignored.
    m_page.SetVisible(7, false);
    m_page.SetAllVisible(false);
    EXPECT_FALSE(m_page.IsVisible(0));
    m_page.SetAllVisible(true);
    EXPECT_TRUE(m_page.IsVisible(1));
}
} // namespace
