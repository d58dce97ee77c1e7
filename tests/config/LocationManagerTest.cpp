// Tests of the location store: load and save under "/Ring", order, precision, removal.
#include <gtest/gtest.h>

#include <string>

#include "support/ConfigFixture.h"
#include "support/TestLog.h"

TEST(LocationManagerTest, EmptyStoreSavesOnlyTheReceiverId)
{
    ScopedGlobalConfig config;
    config->SaveAll();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("[Ring]\nRecieverLocationID=-1\n"), std::string::npos);
    // The slash matters: the "[Ring]" header found above does not contain "[Ring/", so only a
    // section of a single location could match here.
    EXPECT_EQ(text.find("[Ring/"), std::string::npos);
    config.Restart();
    EXPECT_TRUE(config->m_locations.empty());
    EXPECT_EQ(config->m_receiverLocationId, -1);
    EXPECT_TRUE(config->m_locationsChanged);
}

// Twelve entries take the section numbers past one digit. Sorted as text, "10" comes right after
// "1", so place 10 would return at index 2 and the receiver index 10 would point at another place.
// Fewer than eleven entries could not show this.
TEST(LocationManagerTest, TwelveLocationsKeepTheirOrderAndReceiver)
{
    ScopedGlobalConfig config;
    for (int i = 0; i < 12; ++i)
    {
        int index =
            config->AddLocation(wxString::Format("Place %d", i), i, -i, 0, wxString::Format("note %d", i), i % 2 == 0);
        EXPECT_EQ(index, i);
        // The ring counts cycle through 0, 1 and 2, so locations without rings are covered too.
        // For i = 5, 5 % 3 gives two rings, with ranges 10 and 20.
        for (int r = 0; r < i % 3; ++r)
            config->m_locations[index]->AddRing(10.0f * (r + 1), 0, 1000000);
    }
    config->m_receiverLocationId = 10;
    config->SaveAll();
    config.Restart();
    ASSERT_EQ(config->m_locations.size(), 12u);
    for (int i = 0; i < 12; ++i)
    {
        SCOPED_TRACE(i);
        const Location* location = config->m_locations[i];
        EXPECT_EQ(location->m_name, wxString::Format("Place %d", i));
        EXPECT_EQ(location->m_comment, wxString::Format("note %d", i));
        EXPECT_EQ(location->m_visible, i % 2 == 0);
        EXPECT_DOUBLE_EQ(location->m_latitude, i);
        EXPECT_DOUBLE_EQ(location->m_longitude, -i);
        EXPECT_EQ(location->GetRingCount(), i % 3);
    }
    EXPECT_EQ(config->m_receiverLocationId, 10);
    EXPECT_EQ(config->m_locations[config->m_receiverLocationId]->m_name, "Place 10");
}

TEST(LocationManagerTest, StoredPrecisionAndRingAccessors)
{
    ScopedGlobalConfig config;
    int home = config->AddLocation("Home", 51.4775123, -0.4614, 0, "", true);
    config->m_locations[home]->AddRing(50.123456789f, 0, 1000000);
    EXPECT_FLOAT_EQ(config->m_locations[home]->GetRange(0), 50.123456789f);
    // The location has one ring, so index 1 is just past the end. Both this and the negative index
    // below must answer -1 instead of reading outside the ring list.
    EXPECT_FLOAT_EQ(config->m_locations[home]->GetRange(1), -1);
    EXPECT_FLOAT_EQ(config->m_locations[home]->GetMaximumZoom(-1), -1);
    // There is no SaveAll before this restart, so the test also relies on the new location and its
    // ring reaching the file without one.
    config.Restart();
    ASSERT_EQ(config->m_locations.size(), 1u);
    EXPECT_DOUBLE_EQ(config->m_locations[0]->m_latitude, 51.4775);
    // The expected value is the float nearest to 50.1235, widened to double. The plain double
    // literal 50.1235 lies too far from it for EXPECT_DOUBLE_EQ, which allows only four units in
    // the last place.
    EXPECT_DOUBLE_EQ(config->m_locations[0]->m_ranges[0], static_cast<double>(50.1235f));
    EXPECT_FLOAT_EQ(config->m_locations[0]->GetMaximumZoom(0), 1000000);
}

TEST(LocationManagerTest, LoadLogsEachLocation)
{
    // The capture has to exist before the configuration, because the lines checked below are
    // logged while its constructor loads the text.
    LogCapture log;
    ScopedGlobalConfig config(std::string("[Ring]\nRecieverLocationID=0\n[Ring/0]\nName=Home\nComment=\n"
                                          "Visible=1\nLatitude=51.5\nLongitude=-0.25\n[Ring/0/0]\nRange=50\n"
                                          "MinimumZoom=0\nMaximumZoom=1000000\n"));
    auto lines = log.Lines();
    auto ring = std::find(lines.begin(), lines.end(), "RingLoaded");
    ASSERT_NE(ring, lines.end());
    // A distance of at least 3 covers the found line and the two after it, which keeps ring + 1
    // and ring + 2 inside the vector.
    ASSERT_GE(lines.end() - ring, 3);
    EXPECT_EQ(*(ring + 1), "Location Added");
    EXPECT_EQ(*(ring + 2), "/Ring/0 , 51.500000 - -0.250000");
    EXPECT_EQ(config->m_locations[0]->GetRingCount(), 1);
}

TEST(LocationManagerTest, RemovingALocationKeepsBothIndexesOnTheirPlaces)
{
    // Removing 1 moves the receiver from 3 to 2, while selection 0 lies below the gap and stays.
    // The values 9999 and -7 name no location and must come back untouched, so a plain "greater
    // than the removed index" test is not enough: it would turn 9999 into 9998.
    struct Case
    {
        int removed;
        int receiver, selected;
        int receiverAfter, selectedAfter;
    } cases[] = {
        {1, 3, 0, 2, 0},                            // both move or stay with their places
        {3, 3, 4, -1, 3},        {0, 0, 0, -1, -1}, // their own location removed
        {4, -1, 9999, -1, 9999},                    // none stays none
        {2, 4, -7, 3, -7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.removed);
        ScopedGlobalConfig config;
        for (int i = 0; i < 5; ++i)
            config->AddLocation(wxString::Format("L%d", i), 0, 0, 0, "", true);
        config->m_receiverLocationId = c.receiver;
        config->m_selectedLocation = c.selected;
        // Cleared after the setup, so that the true value expected below can only come from
        // RemoveLocation.
        config->m_locationsChanged = false;
        EXPECT_TRUE(config->RemoveLocation(c.removed));
        EXPECT_EQ(config->m_locations.size(), 4u);
        EXPECT_EQ(config->m_receiverLocationId, c.receiverAfter);
        EXPECT_EQ(config->m_selectedLocation, c.selectedAfter);
        EXPECT_TRUE(config->m_locationsChanged);
        // Four locations are left, at indexes 0 to 3, which makes 4 the first index out of range
        // although it was valid before the removal.
        EXPECT_FALSE(config->RemoveLocation(4));
        EXPECT_FALSE(config->RemoveLocation(-1));
    }
}

// The ring sections stand in the order 0, 1, 10, 2 and skip 3 to 9. Loading must sort them by
// number and close the gap: section 2 becomes ring 2 with range 8, and section 10 becomes ring 3
// with range 9.
TEST(LocationManagerTest, RingsOfHandEditedFilesKeepTheirValues)
{
    ScopedGlobalConfig config(std::string("[Ring/0]\nName=A\nVisible=1\nLatitude=1\nLongitude=2\n"
                                          "[Ring/0/0]\nRange=5\nMinimumZoom=100\nMaximumZoom=2000\n"
                                          "[Ring/0/1]\nRange=7\nMinimumZoom=0\nMaximumZoom=1000000\n"
                                          "[Ring/0/10]\nRange=9\nMinimumZoom=0\nMaximumZoom=1000000\n"
                                          "[Ring/0/2]\nRange=8\nMinimumZoom=0\nMaximumZoom=1000000\n"));
    const Location* location = config->m_locations.at(0);
    ASSERT_EQ(location->GetRingCount(), 4);
    EXPECT_FLOAT_EQ(location->GetRange(0), 5);
    EXPECT_FLOAT_EQ(location->GetMinimumZoom(0), 100);
    EXPECT_FLOAT_EQ(location->GetMaximumZoom(0), 2000);
    EXPECT_FLOAT_EQ(location->GetRange(2), 8);
    EXPECT_FLOAT_EQ(location->GetRange(3), 9);
}
