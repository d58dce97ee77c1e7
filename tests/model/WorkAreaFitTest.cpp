// Tests of a dialog's size and place within the work area of its display.
#include <gtest/gtest.h>

#include "model/WorkAreaFit.h"

TEST(WorkAreaFitTest, ShrinksScrollsAndMovesADialogIntoTheWorkArea)
{
    // A work area of 800 x 470 below a panel 30 high; a frame of 2 x 25; scroll bars 15 thick.
    const WorkAreaFit::Rect area{0, 30, 800, 470};
    const WorkAreaFit::Size frame{2, 25};
    const struct
    {
        const char* name;
        WorkAreaFit::Size client, least;
        int atX, atY;
        WorkAreaFit::Size fitted;
        bool scrolls;
        int x, y;
    } cases[] = {
        {"fits: as it was", {400, 300}, {400, 300}, 100, 60, {400, 300}, false, 100, 60},
        {"fits exactly, frame included", {798, 445}, {798, 445}, 0, 30, {798, 445}, false, 0, 30},
        {"over the right and bottom edges: moved in", {400, 300}, {400, 300}, 600, 400, {400, 300}, false, 398, 175},
        {"above the panel and left of the screen: moved in", {400, 300}, {400, 300}, -50, 0, {400, 300}, false, 0, 30},
        {"too large, its controls can take less: smaller", {900, 600}, {500, 400}, -50, -65, {798, 445}, false, 0, 30},
        // Controls at fixed places: a scrolled page, as large as the work area has room for.
        {"too large both ways: scrolls both ways", {858, 655}, {858, 655}, -29, -77, {798, 445}, true, 0, 30},
        // Only too high: the vertical scroll bar comes beside what the dialog holds.
        {"too high: scrolls down, a scroll bar wider", {600, 655}, {600, 655}, 100, 0, {615, 445}, true, 100, 30},
        {"too wide: scrolls across, a scroll bar higher", {858, 300}, {858, 300}, 0, 100, {798, 315}, true, 0, 100},
        // Where the scroll bar has no room, the page scrolls a little both ways.
        {"too high and as wide as the area", {798, 655}, {798, 655}, 0, 0, {798, 445}, true, 0, 30},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const WorkAreaFit fit = WorkAreaFit::For(area, frame, c.client, c.least, c.atX, c.atY, 15);
        EXPECT_EQ(fit.m_client.width, c.fitted.width);
        EXPECT_EQ(fit.m_client.height, c.fitted.height);
        EXPECT_EQ(fit.m_scrolls, c.scrolls);
        EXPECT_EQ(fit.m_x, c.x);
        EXPECT_EQ(fit.m_y, c.y);
    }
}

TEST(WorkAreaFitTest, AWorkAreaSmallerThanTheFrameLeavesNoRoomAndTheCorner)
{
    const WorkAreaFit fit = WorkAreaFit::For({10, 20, 1, 1}, {2, 25}, {300, 200}, {300, 200}, 500, 500, 15);
    EXPECT_EQ(fit.m_client.width, 0);
    EXPECT_EQ(fit.m_client.height, 0);
    EXPECT_TRUE(fit.m_scrolls);
    EXPECT_EQ(fit.m_x, 10);
    EXPECT_EQ(fit.m_y, 20);
}
