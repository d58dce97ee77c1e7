// Tests of the Display page: colour buttons bound to the display rows, and the marker type.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "settings/DisplayPage.h"
#include "settings/FakeSettingsControls.h"
#include "support/ConfigFixture.h"

namespace
{
// Drives the Display page through fake controls and a scripted host, so that a press, its dialog
// answer and the repaint can be checked without windows. The fixture makes one FakeControl per
// entry of the button table, in table order, and hands the page pointers to them. Tests call
// Fill() before they read the controls, queue an answer in the host where a dialog is expected,
// then compare the texts, the host's records and Config().
class DisplayPageTest : public ConfigFixture
{
protected:
    // The vector gets its final size here and must not grow later: the page is given the addresses
    // of its elements, which a reallocation would leave dangling.
    DisplayPageTest() : m_buttons(DisplayPage::ColourButtons().size())
    {
        DisplayPage::Controls controls;
        for (FakeControl& button : m_buttons)
            controls.m_colourButtons.push_back(&button);
        controls.m_markerType = &m_marker;
        // The page adds two entries of its own after these three, which gives rows 0 to 4. The
        // base rows go in first, since SetRows() replaces whatever the list holds.
        m_marker.SetRows(MakeBaseEntries());
        m_page = std::make_unique<DisplayPage>(Config(), m_host, controls);
    }
    static wxArrayString MakeBaseEntries()
    {
        wxArrayString entries;
        for (const char* entry : {"Arrow (Directional)", "Coloured Arrow (Directional)", "Point"})
            entries.Add(entry);
        return entries;
    }
    // Finds the table index by name and returns the fake at that index. An unknown name is
    // recorded as a failure; the first button is returned then only because a reference is needed.
    FakeControl& Button(const char* name)
    {
        const auto& buttons = DisplayPage::ColourButtons();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (std::string(buttons[i].m_button) == name)
                return m_buttons[i];
        ADD_FAILURE() << name;
        return m_buttons[0];
    }

    std::vector<FakeControl> m_buttons;
    FakeList m_marker;
    FakeHost m_host;
    // Declared last so that it is destroyed before the controls and the host it was given.
    std::unique_ptr<DisplayPage> m_page;
};

TEST_F(DisplayPageTest, EveryButtonEditsItsOwnColourRow)
{
    const auto& buttons = DisplayPage::ColourButtons();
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
    }
    EXPECT_EQ(names.size(), 19u);
    EXPECT_EQ(settings.size(), 19u);

    // Each button shows its colour as soon as the page is filled.
    Config().RadarRingColour = ConfigColour(0x33, 0x44, 0x55);
    m_page->Fill();
    EXPECT_EQ(Button("ButtonRingColour").m_text, "#334455");
    EXPECT_EQ(Button("ButtonAircraftLevelColour").m_text, "#FFFFFF");
    EXPECT_EQ(Button("DisplayButtonAircraftlistBackgroundAlternate").m_text, "#282828");
}

TEST_F(DisplayPageTest, OnlyTheListColoursAskForTheGridToBeRecoloured)
{
    m_page->Fill();
    // The host takes the front of this queue as the dialog's answer, so it has to be filled before
    // the press.
    m_host.m_colours.push_back(ConfigColour(1, 2, 3));
    m_page->ColourPressed(Button("ButtonRingColour"));
    EXPECT_EQ(m_host.m_seedColours.back(), ConfigColour(0x1C, 0xB9, 0x00));
    EXPECT_EQ(Config().RadarRingColour, ConfigColour(1, 2, 3));
    EXPECT_EQ(Button("ButtonRingColour").m_text, "#010203");
    EXPECT_FALSE(Config().m_listColoursChanged);
    EXPECT_EQ(m_host.m_repaints, 1);

    // A cancelled colour dialog keeps the colour, yet the list's buttons still ask.
    m_host.m_colours.push_back(std::nullopt);
    m_page->ColourPressed(Button("DisplayButtonAircraftlistBackground"));
    EXPECT_TRUE(Config().m_listColoursChanged);
    EXPECT_EQ(Config().AircraftListBackgroundColour.GetAsHtml(), "#000000");

    // A control that is no colour button of the page does nothing.
    FakeControl stranger;
    m_page->ColourPressed(stranger);
    // The two presses above left two seeds; a third would mean that the stranger opened a dialog.
    EXPECT_EQ(m_host.m_seedColours.size(), 2u);
}

TEST_F(DisplayPageTest, MarkerTypeOutsideTheEntriesSelectsNothingAndIsKept)
{
    m_page->Fill();
    ASSERT_EQ(m_marker.Count(), 5);
    EXPECT_EQ(m_marker.Row(3), "Simple Arrow (Directional)");
    EXPECT_EQ(m_marker.Row(4), "Stick Aircraft(Directional)");
    EXPECT_EQ(m_marker.Selection(), 4); // the default

    Config().MarkerType = 7;
    FakeList fresh;
    fresh.SetRows(MakeBaseEntries());
    // The colour buttons stay empty here, so Fill() has to cope with fewer buttons than the table
    // has entries.
    DisplayPage::Controls controls;
    controls.m_markerType = &fresh;
    DisplayPage other(Config(), m_host, controls);
    other.Fill();
    EXPECT_EQ(fresh.Selection(), -1);
    other.MarkerChosen(); // no entry chosen: nothing changes
    EXPECT_EQ(Config().MarkerType, 7);
    // Selecting in the fake raises no event, so the test calls MarkerChosen() itself.
    fresh.Select(1);
    other.MarkerChosen();
    EXPECT_EQ(Config().MarkerType, 1);
}
} // namespace
