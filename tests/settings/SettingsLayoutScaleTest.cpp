// Tests of the factor that grows the settings dialog's layout for the desktop's font.
#include <gtest/gtest.h>

#include <cmath>

#include "settings/SettingsLayoutScale.h"

namespace
{
TEST(SettingsLayoutScale, FollowsTheWiderOfTheTwoTextRatiosAndNeverShrinks)
{
    struct Case
    {
        double letterWidth;
        int lineHeight;
        double factor;
    } cases[] = {
        {6.0, 13, 1.0},  // the font the layout was drawn for
        {8.1, 17, 1.35}, // a 10-point desktop font: letters grow more than lines
        {6.0, 26, 2.0},  // tall lines
        {4.0, 10, 1.0},  // a smaller font keeps the layout as drawn
        {std::nan(""), 13, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SettingsLayoutScale::ForFont(c.letterWidth, c.lineHeight).Factor(), c.factor, 1e-9)
            << c.letterWidth << " " << c.lineHeight;
}

TEST(SettingsLayoutScale, ScalesRectanglesAndKeepsNaturalSizes)
{
    SettingsLayoutScale scale(1.5);
    LayoutRect ok = scale.Rect({480, 380, 121, 31});
    EXPECT_EQ(ok.x, 720);
    EXPECT_EQ(ok.y, 570);
    EXPECT_EQ(ok.width, 182); // 181.5 rounds up
    EXPECT_EQ(ok.height, 47);
    LayoutRect natural = scale.Rect({60, 35, -1, -1});
    EXPECT_EQ(natural.width, -1);
    EXPECT_EQ(natural.height, -1);
    // Positions left of the page scale too; none lands on the framework's "default".
    EXPECT_EQ(scale.Position(-45), -68);
    EXPECT_NE(SettingsLayoutScale(1.0).Position(-1), -1);
    EXPECT_NE(SettingsLayoutScale(1.5).Position(-1), -1);
}
} // namespace
