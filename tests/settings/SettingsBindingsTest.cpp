// Tests of the table that binds a page's controls to their settings: fill, writes at once, validation and read-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/FakeSettingsControls.h"
#include "settings/SettingsBindings.h"
#include "support/ConfigFixture.h"

namespace
{
// Binds fake controls to setting rows by key and follows the values both ways. Fill shows the
// stored values, Changed writes a control bound for writing at once, and ReadBack takes the
// controls bound for reading back, while Validate names the texts that would be refused. The
// fixture has a control for each way of writing and one whose key matches no row. The two small
// functions serve as hooks: one corrects a value before it is stored, the other alters a text
// before it is shown.
int NoSeven(int value)
{
    return value == 7 ? 8 : value;
}

wxString Shouted(const wxString& text)
{
    return text.Upper();
}

class SettingsBindingsTest : public ConfigFixture
{
protected:
    SettingsBindingsTest()
    {
        m_bindings.Bind(m_shown, "AircraftLabelFormatString", SettingsWrite::Shown).m_shownAs = Shouted;
        // The binding keeps a pointer to the flag and raises it when the control changes, even if
        // the new text is refused.
        m_bindings.Bind(m_atOnce, "RingAngleLabels", SettingsWrite::AtOnce).m_request = &m_requested;
        SettingsBindings::Binding& ruled = m_bindings.Bind(m_readBack, "HideTimeout", SettingsWrite::OnReadBack);
        ruled.m_rule = NoSeven;
        ruled.m_ruleMessage = "no seven";
        m_bindings.Bind(m_both, "RingTickInterval", SettingsWrite::AtOnceAndOnReadBack);
        m_bindings.Bind(m_colour, "RadarRingColour", SettingsWrite::AtOnce);
        // Binding an unknown key is allowed: the control has no row, so Fill leaves it empty and
        // Changed returns false.
        m_bindings.Bind(m_nowhere, "NoSuchKey", SettingsWrite::AtOnceAndOnReadBack);
    }

    FakeControl m_shown, m_atOnce, m_readBack, m_both, m_colour, m_nowhere;
    bool m_requested = false;
    SettingsBindings m_bindings{Config().DisplayRows()};
    FakeHost m_host;
};

TEST_F(SettingsBindingsTest, FillShowsEverySettingWithItsEditorRange)
{
    Config().AircraftLabelFormatString = "#c";
    m_bindings.Fill();
    // The hook alters the shown text only: the setting is "#c" and the control gets "#C".
    EXPECT_EQ(m_shown.m_text, "#C");
    EXPECT_EQ(m_atOnce.m_text, "1");
    EXPECT_EQ(m_readBack.m_text, "60");
    EXPECT_EQ(m_readBack.m_minimum, 1);
    EXPECT_EQ(m_readBack.m_maximum, 10000);
    EXPECT_FALSE(m_atOnce.m_minimum); // a bool has no range
    EXPECT_EQ(m_both.m_text, "8");
    EXPECT_EQ(m_colour.m_text, "#1CB900");
    EXPECT_EQ(m_nowhere.m_text, ""); // bound to nothing
}

TEST_F(SettingsBindingsTest, OnlyControlsThatWriteAtOnceWriteWhenTheyChange)
{
    m_shown.m_text = "typed";
    EXPECT_FALSE(m_bindings.Changed(m_shown));
    m_readBack.m_text = "45";
    EXPECT_FALSE(m_bindings.Changed(m_readBack));
    EXPECT_FALSE(m_bindings.Changed(m_nowhere));
    EXPECT_NE(Config().AircraftLabelFormatString, "typed");
    EXPECT_EQ(Config().HideTimeout, 60);

    m_atOnce.m_text = "0";
    EXPECT_TRUE(m_bindings.Changed(m_atOnce));
    EXPECT_FALSE(Config().RingAngleLabels);
    EXPECT_TRUE(m_requested);

    // A refused text keeps the value, yet the request is raised all the same.
    m_requested = false;
    m_atOnce.m_text = "yes";
    EXPECT_FALSE(m_bindings.Changed(m_atOnce));
    EXPECT_FALSE(Config().RingAngleLabels);
    EXPECT_TRUE(m_requested);

    // The range is 0 to 100 with both ends included, so 101 is refused and 100 is stored.
    m_both.m_text = "101";
    EXPECT_FALSE(m_bindings.Changed(m_both));
    m_both.m_text = "100";
    EXPECT_TRUE(m_bindings.Changed(m_both));
    EXPECT_EQ(Config().RingTickInterval, 100);
    EXPECT_EQ(m_bindings.RowOf(m_colour)->Key(), std::string("RadarRingColour"));
    EXPECT_EQ(m_bindings.RowOf(m_nowhere), nullptr);
}

TEST_F(SettingsBindingsTest, ReadBackTakesTheReadBackControlsAndValidateNamesWhatItRefuses)
{
    m_bindings.Fill();
    // The text changes without a call of Changed, so the setting must still be true after the
    // read-back.
    m_atOnce.m_text = "0";
    m_readBack.m_text = "0"; // below the hide time's range
    m_both.m_text = "12abc";
    // One message for each refused control, in the order in which the controls were bound.
    EXPECT_EQ(
        m_bindings.Validate(),
        (std::vector<wxString>{"Settings: HideTimeout must be a whole number from 1 to 10000. \"0\" was not taken.",
                               "Settings: RingTickInterval must be a whole number from 0 to 100. \"12abc\" was "
                               "not taken."}));
    m_bindings.ReadBack(m_host);
    // A refused text leaves the stored value alone, and ReadBack tells the host nothing about it.
    EXPECT_EQ(Config().HideTimeout, 60);
    EXPECT_EQ(Config().RingTickInterval, 8);
    EXPECT_TRUE(Config().RingAngleLabels); // written at once only
    EXPECT_TRUE(m_host.m_messages.empty());

    // The rule corrects a whole number before it is taken, and says so first.
    m_readBack.m_text = "7";
    m_both.m_text = "30";
    EXPECT_TRUE(m_bindings.Validate().empty());
    m_bindings.ReadBack(m_host);
    EXPECT_EQ(Config().HideTimeout, 8);
    EXPECT_EQ(Config().RingTickInterval, 30);
    EXPECT_EQ(m_host.m_messages, std::vector<wxString>{"no seven"});
}

TEST_F(SettingsBindingsTest, AnotherEntrysRowsCanBeAttached)
{
    OutlineEntry first{"a.out", ConfigColour(1, 2, 3), 2.7f};
    OutlineEntry second{"b.out", ConfigColour(), 4.0f};
    FakeControl colour, thickness;
    // Starts without rows: keys are bound first and find their settings once rows are attached, so
    // the same controls can serve one entry after another.
    SettingsBindings entry;
    entry.Bind(colour, "Colour", SettingsWrite::AtOnce);
    entry.Bind(thickness, "Thickness", SettingsWrite::AtOnce);
    // The rows write into the entry itself, so the entry must live as long as its rows are
    // attached.
    entry.Attach(OutlineSettings::EntryRows(first));
    entry.Fill();
    EXPECT_EQ(colour.m_text, "#010203");
    EXPECT_EQ(thickness.m_text, "2"); // shown cut to a whole number
    entry.Attach(OutlineSettings::EntryRows(second));
    entry.Fill();
    EXPECT_EQ(colour.m_text, ""); // an unset colour shows as none
    thickness.m_text = "6";
    EXPECT_TRUE(entry.Changed(thickness));
    EXPECT_FLOAT_EQ(second.m_thickness, 6.0f);
    // Attaching the second entry cuts the first one off. Its 2.7 also survives having been shown
    // as "2", because showing a value does not write it.
    EXPECT_FLOAT_EQ(first.m_thickness, 2.7f);
}
} // namespace
