// Tests of the status bar's fields and texts.
#include <gtest/gtest.h>

#include "app/StatusBarModel.h"
#include "receiver/ConnectionStatusText.h"

TEST(StatusBarModel, ThreeFieldsWithAVariableMiddle)
{
    EXPECT_EQ(kStatusFieldCount, 3);
    EXPECT_EQ(kStatusFieldWidths[0], 300);
    EXPECT_EQ(kStatusFieldWidths[1], -1);
    EXPECT_EQ(kStatusFieldWidths[2], 300);
}

// Fixed fields keep their widths while they fit; in a narrower bar they share it out
// and the variable field gets nothing, so that no field runs past the bar's end.
TEST(StatusBarModel, FixedFieldsShareANarrowBar)
{
    struct Case
    {
        std::array<int, kStatusFieldCount> wanted;
        int available;
        std::array<int, kStatusFieldCount> widths;
    };
    const Case cases[] = {
        {{300, -1, 300}, 1600, {300, -1, 300}}, // room to spare: the middle takes the rest
        {{300, -1, 300}, 600, {300, -1, 300}},  // exactly
        {{390, -1, 300}, 600, {339, 0, 260}},   // the cut the main window had at 620 pixels
        {{300, -1, 300}, 1, {0, 0, 0}},
        {{300, -1, 300}, 0, {300, -1, 300}}, // not laid out yet
        {{300, -1, 300}, -5, {300, -1, 300}},
    };
    for (const Case& c : cases)
    {
        const auto widths = FitStatusWidths(c.wanted, c.available);
        EXPECT_EQ(widths, c.widths) << "available " << c.available;
        if (c.available > 0)
        {
            int fixed = 0;
            for (int width : widths)
                fixed += width > 0 ? width : 0;
            EXPECT_LE(fixed, c.available);
        }
    }
}

TEST(StatusBarModel, TrackingText)
{
    struct Case
    {
        int positioned, total;
        bool sharing;
        int network, progress;
        const char* text;
    };
    const Case cases[] = {
        {4, 10, false, 3, 45, "Tracking 4 of 10 Detected Aircraft"},
        {4, 10, true, 3, 0, "Tracking 4 of 10 Detected Aircraft (3 Network)"},
        {4, 10, true, 3, 45, "Tracking 4 of 10 Detected Aircraft (3 Network 45%)"},
        {0, 0, true, 0, 100, "Tracking 0 of 0 Detected Aircraft (0 Network 100%)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrackingStatusText(c.positioned, c.total, c.sharing, c.network, c.progress), c.text);
}

TEST(StatusBarModel, ConnectionText)
{
    EXPECT_EQ(ConnectionStatusText("COM4", 1), "Connected on COM4 (Fixed Site)");
    EXPECT_EQ(ConnectionStatusText("COM1", 0), "Connected on COM1 (Mobile)");
    EXPECT_EQ(ConnectionStatusText("COM2", 7), "Connected on COM2");
}
