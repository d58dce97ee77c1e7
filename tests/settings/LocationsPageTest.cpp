// Tests of the Locations page: new, deleted and applied locations, rings, marks and the receiver mark.
#include <gtest/gtest.h>

#include "settings/FakeSettingsControls.h"
#include "settings/LocationsPage.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLocale.h"
#include "support/StringLists.h"

namespace
{
// Drives the Locations page against fake controls and a fake host, with the fixture's
// configuration as the store behind it. A test puts text or a selection into a fake, calls the
// page method that handles it, and then compares stored locations, list rows and messages.
// Selecting a row in the fake list is followed by an explicit call of Selected(), which loads that
// location into the editor. The page keeps the index of the edited location apart from the list's
// selection, so tests check or set the two separately.
class LocationsPageTest : public ConfigFixture
{
protected:
    // Three stored locations, B the receiver's and C the waypoint.
    void AddThree()
    {
        // The names take indices 0, 1 and 2, which holds only while the configuration starts with
        // no locations.
        for (const char* name : {"A", "B", "C"})
            Config().AddLocation(name, 1, 2, 0, "", true);
        // Both settings are indices into m_locations, not names, so removing an earlier location
        // has to shift them.
        Config().m_receiverLocationId = 1;
        Config().m_selectedLocation = 2;
    }
    // The editor holds a name, a comment and a position, and Apply takes them.
    void ApplyPosition(const wxString& latitude, const wxString& longitude, bool receiver = false)
    {
        // Each call overwrites all five boxes, so text a test put there before is lost; the
        // receiver box is unticked unless asked for.
        m_name.m_text = "Home";
        m_comment.m_text = "comment";
        m_latitude.m_text = latitude;
        m_longitude.m_text = longitude;
        m_receiver.m_text = receiver ? "1" : "0";
        m_page.Apply();
    }
    // Takes the messages out of the host by swapping with an empty vector, so a second call
    // returns only what was said since the first.
    std::vector<wxString> Messages()
    {
        std::vector<wxString> messages;
        messages.swap(m_host.m_messages);
        return messages;
    }
    // Lists the controls that are switched on and off together. The range box is left out because
    // it stays enabled even with no location to edit.
    std::vector<bool> EditorEnabled() const
    {
        return {m_name.m_enabled,     m_comment.m_enabled, m_latitude.m_enabled,   m_longitude.m_enabled,
                m_receiver.m_enabled, m_addRing.m_enabled, m_removeRing.m_enabled, m_rings.m_enabled};
    }

    FakeList m_locations, m_rings;
    FakeControl m_name, m_comment, m_latitude, m_longitude, m_receiver, m_range, m_addRing, m_removeRing;
    FakeHost m_host;
    // Has to stay below the controls and the host: members are constructed in declaration order,
    // and this initializer uses them.
    LocationsPage m_page{Config(), m_host,
                         LocationsPage::Controls{m_locations, m_name, m_comment, m_latitude, m_longitude, m_receiver,
                                                 m_rings, m_range, m_addRing, m_removeRing}};
    // The length must equal the number of controls in EditorEnabled(), since vectors of different
    // sizes never compare equal.
    const std::vector<bool> m_allOn = std::vector<bool>(8, true);
    const std::vector<bool> m_allOff = std::vector<bool>(8, false);
};

const wxString kSelectFirst = "Please select a location first";

TEST_F(LocationsPageTest, FillShowsTheRowsAndTheFirstLocation)
{
    AddThree();
    Config().m_locations[1]->m_visible = false;
    Config().m_locations[0]->m_comment = "first place";
    Config().m_locations[0]->m_latitude = 51.5;
    Config().m_locations[0]->m_longitude = -0.25;
    Config().m_locations[0]->AddRing(50, 0, 1000000);
    Config().m_locations[0]->AddRing(120, 0, 1000000);
    m_page.Fill();
    // The suffix belongs to the row only and is compared letter for letter; the stored name stays
    // "B".
    EXPECT_EQ(m_locations.m_rows, MakeStrings({"A", "B (Reciever)", "C"}));
    EXPECT_EQ(m_locations.Marks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_locations.Selection(), 0);
    EXPECT_EQ(m_page.m_editedLocation, 0);
    EXPECT_EQ(m_name.m_text, "A");
    EXPECT_EQ(m_comment.m_text, "first place");
    // Coordinates are shown with six decimals, so 51.5 becomes "51.500000"; ring ranges follow the
    // same form.
    EXPECT_EQ(m_latitude.m_text, "51.500000");
    EXPECT_EQ(m_longitude.m_text, "-0.250000");
    EXPECT_EQ(m_receiver.m_text, "0");
    EXPECT_EQ(m_rings.m_rows, MakeStrings({"50.000000", "120.000000"}));
    EXPECT_EQ(EditorEnabled(), m_allOn);
    EXPECT_TRUE(m_page.Validate().empty());
}

TEST_F(LocationsPageTest, NewLocationIsVisibleAtZeroWithTheDefaultRings)
{
    m_page.Fill();
    EXPECT_EQ(m_locations.Count(), 0);
    EXPECT_EQ(m_locations.Selection(), -1);
    EXPECT_EQ(EditorEnabled(), m_allOff);
    EXPECT_TRUE(m_range.m_enabled);
    m_page.NewLocation();
    EXPECT_EQ(EditorEnabled(), m_allOn);
    EXPECT_EQ(m_page.m_editedLocation, 0);
    EXPECT_EQ(m_locations.Selection(), 0);
    EXPECT_EQ(m_name.m_text, "");
    EXPECT_EQ(m_latitude.m_text, "0.000000");
    EXPECT_EQ(m_longitude.m_text, "0.000000");
    EXPECT_EQ(m_rings.m_rows, MakeStrings({"50.000000", "100.000000", "200.000000"}));
    EXPECT_EQ(m_locations.Marks(), std::vector<bool>{true});
    EXPECT_EQ(m_page.RowText(0), ""); // a name not applied yet
    // An index that names no location is ignored, so the new location stays the edited one.
    m_page.ShowLocation(-1);
    EXPECT_EQ(m_page.m_editedLocation, 0);
}

TEST_F(LocationsPageTest, ApplyWithoutALocationWarnsOnceAndOtherEditsEveryTime)
{
    AddThree();
    m_page.Fill();
    m_page.DeleteLocation(); // A, shown first
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_locations.Selection(), -1);
    EXPECT_EQ(m_name.m_text, "A"); // the editor keeps its text
    ApplyPosition("1", "2");
    EXPECT_EQ(Messages(), std::vector<wxString>{kSelectFirst});
    // The same Apply again adds no message: the first warning is not repeated for further Applies.
    ApplyPosition("1", "2");
    EXPECT_TRUE(Messages().empty());
    m_page.AddRing();
    m_page.RemoveRing();
    m_page.ReceiverClicked();
    m_page.DeleteLocation();
    m_page.DeleteLocation();
    // One message for each of the five calls above, the two deletions included; unlike Apply,
    // these warn each time.
    EXPECT_EQ(Messages(), std::vector<wxString>(5, kSelectFirst));
    // Three were stored and A was deleted; the two later deletions had no location to act on and
    // removed nothing.
    EXPECT_EQ(Config().m_locations.size(), 2u);

    // The page's Ok never says it.
    m_page.Fill();
    m_page.DeleteLocation();
    m_page.Ok();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LocationsPageTest, DeletingKeepsTheReceiverAndWaypointOnTheirPlaces)
{
    AddThree();
    m_page.Fill();
    m_page.DeleteLocation();
    EXPECT_EQ(m_page.m_editedLocation, -1);
    EXPECT_EQ(m_locations.m_rows, MakeStrings({"B (Reciever)", "C"}));
    // A sat at index 0, before both: the receiver moves from 1 to 0 and the waypoint from 2 to 1,
    // so they still mean B and C.
    EXPECT_EQ(Config().m_receiverLocationId, 0);
    EXPECT_EQ(Config().m_selectedLocation, 1);
    EXPECT_TRUE(Config().m_locationsChanged);

    // Deleting the receiver's own location leaves no receiver location.
    m_locations.Select(0);
    // The deletion left nothing being edited, so B has to be loaded again before it can be
    // deleted.
    m_page.Selected();
    m_page.DeleteLocation();
    // B was at index 0 and was the receiver itself, hence -1, while the waypoint moves from 1 to 0
    // and still means C.
    EXPECT_EQ(Config().m_receiverLocationId, -1);
    EXPECT_EQ(Config().m_selectedLocation, 0);
    EXPECT_EQ(m_locations.m_rows, MakeStrings({"C"}));
    // The editor stays on while a location remains in the list, although none is being edited.
    EXPECT_EQ(EditorEnabled(), m_allOn);
    // Deleting the last one disables the editor.
    m_locations.Select(0);
    m_page.Selected();
    m_page.DeleteLocation();
    EXPECT_EQ(EditorEnabled(), m_allOff);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LocationsPageTest, ApplyStoresTheLeadingNumberOfEachCoordinate)
{
    AddThree();
    m_page.Fill();
    m_locations.Select(2);
    m_page.Selected();
    struct Case
    {
        const char* typed;
        // Reading stops at the first character that cannot continue the number and skips leading
        // blanks, so "51.5N" gives 51.5 and "1e1" gives 10. A text with no number at its start,
        // empty included, counts as 0 and is not refused.
        double stored;
    } cases[] = {{"51.5N", 51.5}, {"North", 0}, {"-0.25", -0.25}, {" 12", 12}, {"1e1", 10}, {"", 0}};
    for (const Case& c : cases)
    {
        ApplyPosition(c.typed, c.typed);
        EXPECT_EQ(m_locations.Selection(), 2);
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, c.stored) << c.typed;
    }
    EXPECT_TRUE(Messages().empty());
    // A text that reads as no finite number, or a place off the globe, keeps the
    // position it had: the user is told which text was not taken, and the box shows
    // the stored position again.
    ApplyPosition("7", "8");
    // "1e999" is too large for a double, and 181 and -180.5 lie outside both ranges, so every text
    // here is refused for latitude and longitude alike.
    for (const char* typed : {"nan", "inf", "1e999", "-infinity", "181", "-180.5"})
    {
        ApplyPosition(typed, typed);
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, 7) << typed;
        EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, 8) << typed;
        EXPECT_EQ(m_latitude.m_text, "7.000000") << typed;
        EXPECT_EQ(m_longitude.m_text, "8.000000") << typed;
        const std::vector<wxString> told = Messages();
        // Both refusals arrive as one message of two lines, not as two messages.
        ASSERT_EQ(told.size(), 1u) << typed;
        EXPECT_EQ(told[0], wxString::Format("Latitude must be a number from -90 to 90. \"%s\" was not taken.\n"
                                            "Longitude must be a number from -180 to 180. \"%s\" was not taken.",
                                            typed, typed));
    }
    // Each coordinate is judged alone: 90.5 is past 90 and leaves the latitude at 7, while 180 is
    // the limit itself and is stored. The name and comment are stored even though one coordinate
    // was refused.
    ApplyPosition("90.5", "180");
    EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_latitude, 7);
    EXPECT_DOUBLE_EQ(Config().m_locations[2]->m_longitude, 180);
    EXPECT_EQ(Messages(), (std::vector<wxString>{"Latitude must be a number from -90 to 90. \"90.5\" was not taken."}));
    EXPECT_EQ(m_latitude.m_text, "7.000000");
    EXPECT_EQ(Config().m_locations[2]->m_name, "Home");
    EXPECT_EQ(Config().m_locations[2]->m_comment, "comment");
    EXPECT_EQ(m_locations.m_rows[2], "Home");
    EXPECT_TRUE(Config().m_locationsChanged);
}

TEST_F(LocationsPageTest, CoordinatesAreReadAndShownInTheCLocaleUnderAGermanDesktop)
{
    ScopedLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    AddThree();
    m_page.Fill();
    // Only a point separates decimals, whatever the desktop's locale: the first text is read whole
    // and the second stops at its comma.
    ApplyPosition("51.4775", "-0,5");
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_latitude, 51.4775);
    EXPECT_DOUBLE_EQ(Config().m_locations[0]->m_longitude, -0.0); // "-0" then junk
    // Shows the location afresh from the stored number, which must be written with a point too.
    m_page.ShowLocation(0);
    EXPECT_EQ(m_latitude.m_text, "51.477500");
    m_range.m_text = "075";
    m_page.AddRing();
    EXPECT_EQ(m_rings.m_rows.Last(), "075"); // as typed until the list is built again
    EXPECT_EQ(m_page.RingRows(0).Last(), "75.000000");
}

TEST_F(LocationsPageTest, RingRangeMustBeASignAndDigits)
{
    AddThree();
    m_page.Fill();
    // Anything besides one leading sign and digits is refused, blanks included. The last text is
    // digits alone, yet a number that long is refused as well.
    for (const char* refused : {"12.5", "1e3", "abc", " 5", "5 ", "--5", "99999999999999999999999999999999999999999"})
    {
        m_range.m_text = refused;
        m_page.AddRing();
        EXPECT_EQ(Messages(), std::vector<wxString>{"Please enter a number into range box"}) << refused;
    }
    EXPECT_EQ(Config().m_locations[0]->GetRingCount(), 0);
    // An empty text and a lone sign are accepted and stored as 0, and a negative range is kept as
    // it is.
    for (const char* taken : {"-20", "", "075", "+5", "-"})
    {
        m_range.m_text = taken;
        m_page.AddRing();
        EXPECT_TRUE(Messages().empty()) << taken;
    }
    EXPECT_EQ(m_rings.m_rows, MakeStrings({"-20", "", "075", "+5", "-"}));
    EXPECT_EQ(m_page.RingRows(0), MakeStrings({"-20.000000", "0.000000", "75.000000", "5.000000", "0.000000"}));
    EXPECT_FLOAT_EQ(Config().m_locations[0]->GetMaximumZoom(0), 1000000);

    m_page.RemoveRing(); // no ring row selected: nothing removed, the list built again
    EXPECT_EQ(Config().m_locations[0]->GetRingCount(), 5);
    EXPECT_EQ(m_rings.m_rows[2], "75.000000");
    // The stored ranges are -20, 0, 75, 5 and 0; removing row 1 brings 75 up into its place and
    // leaves four.
    m_rings.Select(1);
    m_page.RemoveRing();
    EXPECT_EQ(m_rings.m_rows[1], "75.000000");
    EXPECT_EQ(Config().m_locations[0]->GetRingCount(), 4);
}

TEST_F(LocationsPageTest, ReceiverMarkMovesAtOnceAndUntickingAnotherDoesNothing)
{
    AddThree();
    m_page.Fill();
    m_locations.Select(2);
    m_page.Selected();
    m_receiver.m_text = "1";
    m_page.ReceiverClicked();
    EXPECT_EQ(m_locations.m_rows, MakeStrings({"A", "B", "C (Reciever)"}));
    EXPECT_EQ(m_locations.Selection(), 2);

    m_page.ShowLocation(0);
    m_receiver.m_text = "0";
    // The selection serves as a probe: building the list again would select the edited row, as it
    // did above, so a selection still at -1 shows that the list was left alone.
    m_locations.Select(-1);
    m_page.ReceiverClicked();
    EXPECT_EQ(Config().m_receiverLocationId, 2);
    EXPECT_EQ(m_locations.Selection(), -1); // nothing rebuilt
    m_page.ShowLocation(2);
    EXPECT_EQ(m_receiver.m_text, "1");
    // Location 2 is the receiver now, so unticking it does clear the setting, unlike unticking
    // location 0 before.
    m_receiver.m_text = "0";
    m_page.ReceiverClicked();
    EXPECT_EQ(Config().m_receiverLocationId, -1);

    // Apply marks the receiver only when the box is ticked.
    m_page.ShowLocation(1);
    ApplyPosition("1", "2", true);
    EXPECT_EQ(Config().m_receiverLocationId, 1);
    m_page.ShowLocation(0);
    // Applying A with the box unticked must not take the mark from B.
    ApplyPosition("1", "2", false);
    EXPECT_EQ(Config().m_receiverLocationId, 1);
}

TEST_F(LocationsPageTest, MarksFollowVisibility)
{
    AddThree();
    m_page.Fill();
    // Check changes the fake's mark only; Toggled then carries it over to the location.
    m_locations.Check(1, false);
    m_page.Toggled(1);
    EXPECT_FALSE(Config().m_locations[1]->m_visible);
    // There is no row 7; the call has to pass without touching a location.
    m_page.Toggled(7);
    m_page.MarkAll(false);
    EXPECT_EQ(m_locations.Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Config().m_locations[0]->m_visible);
    m_page.MarkAll(true);
    EXPECT_TRUE(Config().m_locations[1]->m_visible);
}
} // namespace
