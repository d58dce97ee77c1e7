// Tests of the toolbars' data: controls in order, pictures by state, tooltips and waypoint entries.
#include <gtest/gtest.h>

#include "app/ToolbarModel.h"
#include "app/WindowPictures.h"

namespace
{

// Turns a toolbar into one text per entry, so a single comparison covers order, ids, pictures and
// tooltips, and a failure prints the whole bar. A separator becomes "-", and a choice shows the
// word "choice" where a button shows its picture.
std::vector<std::string> Outline(const std::vector<ToolEntry>& tools)
{
    std::vector<std::string> out;
    for (const ToolEntry& t : tools)
    {
        switch (t.kind)
        {
        case ToolKind::Separator: out.push_back("-"); break;
        case ToolKind::Choice: out.push_back(std::to_string(t.id) + " choice " + t.tooltip.ToStdString()); break;
        case ToolKind::Button:
            out.push_back(std::to_string(t.id) + " " + t.picture.ToStdString() + " " + t.tooltip.ToStdString());
            break;
        }
    }
    return out;
}

} // namespace

TEST(ToolbarModel, RadarToolbarInOrderShowingEachToggleState)
{
    // The four flags set here alternate with the three left at their defaults in toolbar order:
    // rings on, trails off, height on, 3D off, and so on. A button that read its neighbour's flag
    // would show the wrong picture.
    RadarToggleStates states;
    states.radarRings = true;
    states.trailsHeight = true;
    states.labels = true;
    states.airports = true;
    EXPECT_EQ(Outline(RadarToolbarLayout(states)), (std::vector<std::string>{
                                                       "6012 images/RadarRingOn.bmp Toggle rings",
                                                       "6013 images/TrailsOff.bmp Toggle Trails",
                                                       "6014 images/TrailsHeightOn.bmp Toggle bars",
                                                       "6015 images/Trails3dOff.bmp Toggle Aircraft 3D",
                                                       "6016 images/LabelsOn.bmp Toggle Aircraft Labels",
                                                       "6017 images/OutlinesOff.bmp Toggle Outlines",
                                                       "6018 images/AirportsOn.bmp Toggle Airports",
                                                       "6019 images/CenterHome.bmp Centre on home",
                                                       "-",
                                                       "6022 choice Select a waypoint",
                                                       "-",
                                                       "6023 images/view1.bmp Go to view 1",
                                                       "6024 images/view2.bmp Go to view 2",
                                                       "6025 images/view3.bmp Go to view 3",
                                                       "6026 images/view4.bmp Go to view 4",
                                                       "6027 images/view5.bmp Go to view 5",
                                                       "-",
                                                       "6028 images/viewreset.bmp Reset the camera",
                                                       "-",
                                                       "6029 images/camera.bmp Take a snapshot",
                                                   }));
}

TEST(ToolbarModel, NetworkToolbarFollowsItsFlags)
{
    // The ids 6020 and 6021 fill the gap between 6019 and 6022 in the radar toolbar, so the two
    // bars share no id.
    EXPECT_EQ(Outline(NetworkToolbarLayout(false, false)),
              (std::vector<std::string>{"6020 images/NetworkTrailsOff.bmp Toggle Network Trails",
                                        "6021 images/NetworkLabelsOff.bmp Toggle Network Aircraft Labels"}));
    EXPECT_EQ(Outline(NetworkToolbarLayout(true, true)),
              (std::vector<std::string>{"6020 images/NetworkTrailsOn.bmp Toggle Network Trails",
                                        "6021 images/NetworkLabelsOn.bmp Toggle Network Aircraft Labels"}));
}

TEST(ToolbarModel, PictureListsCoverEveryState)
{
    const wxArrayString toolbar = AllToolbarPictures();
    // Seven radar toggles and two network toggles have two pictures each, which makes 18. Centre
    // on home adds 1, the views 5, and the camera reset and snapshot 2, so the list holds 26. A
    // new button or toggle changes this sum.
    EXPECT_EQ(toolbar.size(), 9u * 2 + 1 + 5 + 2);
    // One value for each of the seven toggles. Together with the default states this brings up
    // both pictures of every radar toggle.
    RadarToggleStates allOn{true, true, true, true, true, true, true};
    for (const auto& states : {RadarToggleStates{}, allOn})
    {
        for (const ToolEntry& t : RadarToolbarLayout(states))
        {
            // Separators and the waypoint choice are passed over; only buttons must have their
            // picture in the list.
            if (t.kind == ToolKind::Button)
            {
                EXPECT_NE(toolbar.Index(t.picture), wxNOT_FOUND) << t.picture;
            }
        }
    }
    const wxArrayString window = WindowPictureFiles();
    EXPECT_NE(window.Index("images/SplashPicture.bmp"), wxNOT_FOUND);
    EXPECT_NE(window.Index("images/KQ3dICON.png"), wxNOT_FOUND);
    // The window's list is the toolbar list plus the splash picture and the icon checked above, 28
    // in all. A picture listed twice would break the count.
    EXPECT_EQ(window.size(), toolbar.size() + 2);
}

TEST(ToolbarModel, WaypointEntriesNumberVisibleLocationsByTheirPlace)
{
    // With no locations the prompt is still there, so the list is never empty and real waypoints
    // start at index 1.
    const wxArrayString none = WaypointEntries({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], "Select waypoint:");

    // The array holds the addresses of these locals, so they have to stay alive until the entries
    // are built.
    Location first("Home", 51.5, -0.5, 0, "", true);
    Location second("Hidden", 52, 0, 0, "", false);
    Location third("Field", 53, 1, 0, "", true);
    const LocationArray locations{&first, &second, &third};
    const wxArrayString entries = WaypointEntries(locations);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Select waypoint:");
    EXPECT_EQ(entries[1], "1: Home");
    // The hidden second location gets no entry, yet the third keeps its number. "3: Field"
    // therefore sits at index 2, and code that maps a choice back to a location cannot use the
    // entry's index as its place.
    EXPECT_EQ(entries[2], "3: Field");
}
