// Tests of the alert notice's layout: its size, lines and place, for texts that fit and texts in a larger font.
#include <gtest/gtest.h>

#include "model/AlertNoticeLayout.h"

TEST(AlertNoticeLayoutTest, GrowsWithItsTextsAndKeepsItsMarginsAndCorner)
{
    const struct
    {
        int textHeight, textWidth;
        int width, height, lineHeight, tops[3];
        int x, y; // on a display of 1920 x 1080 at (0, 0)
    } cases[] = {
        // Texts that fit: 200 x 70, lines 20 high at 5, 25 and 45, at (1669, 909).
        {17, 120, 200, 70, 20, {5, 25, 45}, 1669, 909},
        {20, 192, 200, 70, 20, {5, 25, 45}, 1669, 909},
        // A font twice as large: higher lines, a wider and higher notice, its right
        // and bottom edges where they were.
        {34, 240, 248, 112, 34, {5, 39, 73}, 1621, 867},
        {21, 193, 201, 73, 21, {5, 26, 47}, 1668, 906},
    };
    for (const auto& c : cases)
    {
        const AlertNoticeLayout layout = AlertNoticeLayout::For(c.textHeight, c.textWidth);
        EXPECT_EQ(layout.m_width, c.width) << c.textHeight << " " << c.textWidth;
        EXPECT_EQ(layout.m_height, c.height) << c.textHeight;
        EXPECT_EQ(layout.m_lineHeight, c.lineHeight) << c.textHeight;
        for (int i = 0; i < AlertNoticeLayout::kLines; ++i)
            EXPECT_EQ(layout.m_lineTops[i], c.tops[i]) << c.textHeight << " line " << i;
        // The last line ends 5 pixels above the bottom edge.
        EXPECT_EQ(layout.m_lineTops[2] + layout.m_lineHeight + 5, layout.m_height);
        int x = 0, y = 0;
        layout.Position(0, 0, 1920, 1080, x, y);
        EXPECT_EQ(x, c.x) << c.textHeight;
        EXPECT_EQ(y, c.y) << c.textHeight;
    }
    int x = 0, y = 0;
    AlertNoticeLayout::For(17, 120).Position(100, 50, 1280, 1024, x, y);
    EXPECT_EQ(x, 1129);
    EXPECT_EQ(y, 903);
}
