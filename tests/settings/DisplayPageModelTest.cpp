// Tests of the Display page's rules: colour buttons bound to the display rows, and the marker type.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/DisplayPageModel.h"
#include "support/ConfigFixture.h"

namespace
{
// Checks the colour button table and the marker choice straight on the model, with no controls,
// against the configuration that ConfigFixture supplies. Buttons are looked up by name, and the
// entry found is handed to the page's colour calls, which write through to Config(). Several
// expected values are configuration defaults, so a changed default fails tests here.
class DisplayPageModelTest : public ConfigFixture
{};

TEST_F(DisplayPageModelTest, EveryButtonEditsItsOwnColourRow)
{
    const auto& buttons = DisplayPageModel::ColourButtons();
    ASSERT_EQ(buttons.size(), 19u);
    std::set<std::string> names, settings;
    ConfigTable rows = Config().DisplayRows();
    for (const auto& button : buttons)
    {
        names.insert(button.m_button);
        settings.insert(button.m_setting);
        ConfigRow* row = rows.Find(button.m_setting);
        ASSERT_TRUE(row) << button.m_setting;
        EXPECT_EQ(row->Kind(), ConfigKind::Colour) << button.m_setting;
        // Comparing addresses shows that the lookup returns the table's own entry and not a copy.
        EXPECT_EQ(DisplayPageModel::FindButton(button.m_button), &button);
    }
    // A set drops duplicates, so 19 names and 19 settings from 19 buttons mean that no two buttons
    // share a name or a row.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_EQ(settings.size(), 19u);
    EXPECT_EQ(DisplayPageModel::FindButton("ButtonDisplayOK"), nullptr);
}

TEST_F(DisplayPageModelTest, OnlyTheListColoursAskForTheGridToBeRecoloured)
{
    DisplayPageModel page(Config());
    const auto* ring = DisplayPageModel::FindButton("ButtonRingColour");
    page.SetColour(*ring, ConfigColour(1, 2, 3));
    EXPECT_EQ(Config().RadarRingColour, ConfigColour(1, 2, 3));
    EXPECT_FALSE(Config().m_listColoursChanged);

    // The same colour again (a cancelled colour dialog) still asks.
    const auto* background = DisplayPageModel::FindButton("DisplayButtonAircraftlistBackground");
    page.SetColour(*background, page.Colour(*background));
    EXPECT_TRUE(Config().m_listColoursChanged);
    EXPECT_EQ(Config().AircraftListBackgroundColour.GetAsHtml(), "#000000");
}

TEST_F(DisplayPageModelTest, MarkerTypeOutsideTheEntriesSelectsNothingAndIsKept)
{
    DisplayPageModel page(Config());
    EXPECT_EQ(page.MarkerSelection(), 4); // the default: "Stick Aircraft(Directional)"
    EXPECT_EQ(DisplayPageModel::AddedMarkerTypes()[1], "Stick Aircraft(Directional)");
    // Rows run from 0 to 4, so 7 has none. The refused -1 and 5 lie just outside on either side,
    // and refusing them must leave the stored 7 alone.
    Config().MarkerType = 7;
    EXPECT_EQ(page.MarkerSelection(), -1);
    EXPECT_FALSE(page.SelectMarker(-1));
    EXPECT_FALSE(page.SelectMarker(5));
    EXPECT_EQ(Config().MarkerType, 7);
    EXPECT_TRUE(page.SelectMarker(1));
    EXPECT_EQ(Config().MarkerType, 1);
}
} // namespace
