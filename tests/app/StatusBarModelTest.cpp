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

// Fixed fields keep their widths while they fit. In a narrower bar the variable field
// gets nothing, each fixed field what its text needs and a share of the rest by what it
// still wants; when even the texts do not fit, shares by the texts. No field runs past
// the bar's end.
TEST(StatusBarModel, FixedFieldsShareANarrowBar)
{
    struct Case
    {
        const char* name;
        std::array<int, kStatusFieldCount> wanted;
        std::array<int, kStatusFieldCount> needed;
        int available;
        std::array<int, kStatusFieldCount> widths;
    };
    const Case cases[] = {
        {"room to spare", {300, -1, 300}, {200, 0, 180}, 1600, {300, -1, 300}},
        {"exactly", {300, -1, 300}, {200, 0, 180}, 600, {300, -1, 300}},
        // The window of 620 pixels: short texts whole, the rest shared by what each still wants.
        {"the texts fit", {390, -1, 300}, {250, 0, 220}, 600, {332, 0, 267}},
        {"the texts fit exactly", {390, -1, 300}, {250, 0, 220}, 470, {250, 0, 220}},
        {"the texts do not fit", {390, -1, 300}, {300, 0, 200}, 250, {150, 0, 100}},
        {"a text wider than its field wants", {390, -1, 300}, {900, 0, 100}, 600, {390, 0, 210}},
        {"no texts", {390, -1, 300}, {0, 0, 0}, 345, {195, 0, 150}},
        {"one pixel", {300, -1, 300}, {200, 0, 180}, 1, {0, 0, 0}},
        {"not laid out yet", {300, -1, 300}, {200, 0, 180}, 0, {300, -1, 300}},
        {"less than nothing", {300, -1, 300}, {200, 0, 180}, -5, {300, -1, 300}},
    };
    for (const Case& c : cases)
    {
        const auto widths = FitStatusWidths(c.wanted, c.needed, c.available);
        EXPECT_EQ(widths, c.widths) << c.name;
        if (c.available > 0)
        {
            int fixed = 0;
            for (int width : widths)
                fixed += width > 0 ? width : 0;
            EXPECT_LE(fixed, c.available) << c.name;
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
