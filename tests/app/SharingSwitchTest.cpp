// Tests of the "Enable Sharing (Beta)" command's rules: the station position, its checks, and what switching on and off changes.
#include <gtest/gtest.h>

#include <clocale>
#include <deque>

#include "app/SharingSwitch.h"
#include "config/Location.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

// Answers the dialogs from a script and records every call in order.
class ScriptedSharingHost : public SharingSwitchHost
{
public:
    // What the position dialog returns; left empty, it stands for a dialog closed without an
    // answer. Set it before SwitchOn is called.
    std::optional<SharingPositionAnswer> m_position;
    // Yes by default, so only a test of the refusal has to set it.
    bool m_yes = true;
    // The tests compare this list as a whole, so an extra, missing or reordered call fails them.
    // It grows over the host's life, which is why further runs within a test use a new host.
    std::vector<std::string> m_calls;
    // The texts the dialog's boxes were to start with, latitude first.
    std::vector<wxString> m_asked;
    wxString m_confirmText;
    wxString m_message;

    std::optional<SharingPositionAnswer> AskPosition(const wxString& latitude, const wxString& longitude) override
    {
        m_calls.push_back("ask");
        m_asked = {latitude, longitude};
        return m_position;
    }
    bool Confirm(const wxString& text, const wxString& caption) override
    {
        // Only the caption goes into the call list; the long text is kept apart, so the order can
        // be compared without it.
        m_calls.push_back("confirm " + caption.ToStdString());
        m_confirmText = text;
        return m_yes;
    }
    void ShowMessage(const wxString& text, const wxString& caption) override
    {
        m_calls.push_back("message " + caption.ToStdString());
        m_message = text;
    }
    void SetSharingChecked(bool checked) override { m_calls.push_back(checked ? "check" : "uncheck"); }
    void EnableNetworkListItem(bool enable) override { m_calls.push_back(enable ? "enable item" : "disable item"); }
    void ShowNetworkToolbar() override { m_calls.push_back("show toolbar"); }
    void HideNetworkPanes() override { m_calls.push_back("hide panes"); }
    void EmptyNetworkList() override { m_calls.push_back("empty list"); }
    void UpdateLayout() override { m_calls.push_back("layout"); }
    // Checked inside the call, because a look at the setting after SwitchOn could not tell whether
    // it was set before or after the step.
    void RunSharingStep() override
    {
        // The step runs with the accepted position and sharing on.
        EXPECT_TRUE(g_globalConfig->SharingEnabled);
        m_calls.push_back("step");
    }
};

using Calls = std::vector<std::string>;

// The framework builds a new fixture for each test, so settings, config file and recorded calls do
// not carry over from one to the next.
class SharingSwitchTest : public ::testing::Test
{
protected:
    // Empty text counts as not written. This works because each test starts without a file.
    bool ConfigIniWritten() const { return !m_config.ConfigIniText().empty(); }
    ScopedGlobalConfig m_config; // a first start: nothing on disk yet
    ScriptedSharingHost m_host;
};

} // namespace

TEST_F(SharingSwitchTest, MobileModeAsksConfirmsStoresAndRunsTheStepOnce)
{
    // Different from the typed answer below, so the test can tell the position offered in the
    // dialog from the one stored afterwards.
    m_config->SharingReviecerLatitude = 1.5;
    m_config->SharingReviecerLongitude = -2.25;
    m_host.m_position = SharingPositionAnswer{"51.5", "-0.25"};
    EXPECT_TRUE(SharingSwitch::SwitchOn(m_config.Config(), m_host));
    EXPECT_EQ(m_host.m_asked, (std::vector<wxString>{"1.500000", "-2.250000"}));
    // The step comes after the network list is made reachable and before the layout. Success makes
    // no "check" call, while a refusal does uncheck the item.
    EXPECT_EQ(m_host.m_calls,
              (Calls{"ask", "confirm Networking Settings", "enable item", "show toolbar", "step", "layout"}));
    // The confirmation shows the numbers as read, not the typed text: "51.5" appears as 51.500000,
    // so a misread entry is visible before it is accepted.
    EXPECT_TRUE(
        m_host.m_confirmText.EndsWith("Are you sure these are correct?\n\nLatitude: 51.500000\t\tLongitude: -0.250000"))
        << m_host.m_confirmText;
    EXPECT_TRUE(m_host.m_confirmText.StartsWith("This beta feature is under development."));
    EXPECT_TRUE(m_config->SharingEnabled);
    EXPECT_EQ(m_config->SharingReviecerLatitude, 51.5);
    EXPECT_EQ(m_config->SharingReviecerLongitude, -0.25);
    const std::string ini = m_config.ConfigIniText();
    EXPECT_NE(ini.find("SharingEnabled=1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("SharingReviecerLatitude=51.5"), std::string::npos) << ini;
}

TEST_F(SharingSwitchTest, TypedPositionsAreCheckedAsTheNumbersAtTheStartOfEachBox)
{
    struct Case
    {
        const char* latitude;
        const char* longitude;
        const char* message; // null: accepted
    };
    // The limits themselves are refused: 90 fails and 89.9 passes, 180 fails and 179.9 passes. nan
    // compares false with everything, so it must not slip through a range test, and 1e400 is too
    // large for a double. Text without a number reads as 0, and only two zeros together mean no
    // position: "abc" with an empty box is refused, "0" with "12" is accepted. Leading blanks are
    // skipped and reading stops at the first foreign character, so " 51.5N" gives 51.5.
    const Case cases[] = {
        {"90", "10", SharingSwitch::kOutOfRangeText},
        {"-90", "10", SharingSwitch::kOutOfRangeText},
        {"89.9", "180", SharingSwitch::kOutOfRangeText},
        {"89.9", "-180", SharingSwitch::kOutOfRangeText},
        {"nan", "10", SharingSwitch::kOutOfRangeText},
        {"10", "inf", SharingSwitch::kOutOfRangeText},
        {"1e400", "10", SharingSwitch::kOutOfRangeText},
        {"0", "0", SharingSwitch::kNoPositionText},
        {"abc", "", SharingSwitch::kNoPositionText},
        {"-0.0", "0x0", SharingSwitch::kNoPositionText},
        {"89.9", "179.9", nullptr},
        {" 51.5N", "-0.25 W", nullptr},
        {"0", "12", nullptr},
    };
    for (const Case& c : cases)
    {
        // A new host for each row, as its call list would otherwise still hold the calls of the
        // rows before.
        ScriptedSharingHost host;
        host.m_position = SharingPositionAnswer{c.latitude, c.longitude};
        // An accepted row leaves sharing on, so it is switched off again to give every row the
        // same start.
        m_config->SharingEnabled = false;
        const bool on = SharingSwitch::SwitchOn(m_config.Config(), host);
        EXPECT_EQ(on, c.message == nullptr) << c.latitude << " " << c.longitude;
        // The user is asked to confirm before the position is checked, so even a refused one has a
        // confirm call ahead of the message.
        if (c.message)
        {
            // The item is unchecked, the user told why; nothing else changes.
            EXPECT_EQ(host.m_calls, (Calls{"ask", "confirm Networking Settings", "uncheck", "message Message"}))
                << c.latitude;
            EXPECT_EQ(host.m_message, c.message) << c.latitude << " " << c.longitude;
            EXPECT_FALSE(m_config->SharingEnabled);
        }
    }
    // These are the values of the last accepted row, "0" and "12". A further accepted row at the
    // end of the table changes them.
    EXPECT_EQ(m_config->SharingReviecerLatitude, 0.0);
    EXPECT_EQ(m_config->SharingReviecerLongitude, 12.0);
}

TEST_F(SharingSwitchTest, ARefusalWithAMessageChangesAndSavesNothing)
{
    m_config->SharingReviecerLatitude = 45;
    m_host.m_position = SharingPositionAnswer{"95", "10"};
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), m_host));
    EXPECT_EQ(m_config->SharingReviecerLatitude, 45.0);
    // A refusal with a message returns without saving, unlike a closed dialog or a No, which do
    // write the file.
    EXPECT_FALSE(ConfigIniWritten());
}

TEST_F(SharingSwitchTest, ClosingTheDialogOrAnsweringNoRefusesSilentlyAndSaves)
{
    // Already empty in a new host; stated here to make the closed dialog plain.
    m_host.m_position.reset();
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), m_host));
    EXPECT_EQ(m_host.m_calls, (Calls{"ask", "uncheck", "layout"}));
    EXPECT_TRUE(ConfigIniWritten());

    ScriptedSharingHost no;
    no.m_position = SharingPositionAnswer{"51.5", "-0.25"};
    no.m_yes = false;
    // Set after the first run, so the check below shows that a No leaves the old latitude and
    // drops the typed 51.5.
    m_config->SharingReviecerLatitude = 7;
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), no));
    EXPECT_EQ(no.m_calls, (Calls{"ask", "confirm Networking Settings", "uncheck", "layout"}));
    EXPECT_FALSE(m_config->SharingEnabled);
    EXPECT_EQ(m_config->SharingReviecerLatitude, 7.0);
    EXPECT_NE(m_config.ConfigIniText().find("SharingEnabled=0"), std::string::npos);
}

TEST_F(SharingSwitchTest, FixedSiteModeUsesTheReceiverLocationWithoutAsking)
{
    // Mode 1 is the fixed site. The location list is still empty here, so there is no position to
    // take.
    m_config->ReceiverMode = 1;
    // No receiver location: refused without a message, and nothing is asked.
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), m_host));
    EXPECT_EQ(m_host.m_calls, (Calls{"uncheck", "layout"}));

    m_config->m_locations.push_back(new Location("Home", 53.25, -6.5, 0, "", true));
    // The number is used as an index into the location list, so 0 means the entry just added.
    m_config->m_receiverLocationId = 0;
    ScriptedSharingHost host;
    // This host has no scripted position, so switching on can succeed only with the location's
    // own.
    EXPECT_TRUE(SharingSwitch::SwitchOn(m_config.Config(), host));
    EXPECT_EQ(host.m_calls.front(), "confirm Networking Settings");
    EXPECT_TRUE(host.m_confirmText.EndsWith("Latitude: 53.250000\t\tLongitude: -6.500000"));
    EXPECT_EQ(m_config->SharingReviecerLatitude, 53.25);

    // A receiver location at 0, 0 is refused with the position message.
    m_config->m_locations[0]->m_latitude = 0;
    // The entry is changed in place and the next call refuses it, so the position is read anew
    // each time.
    m_config->m_locations[0]->m_longitude = 0;
    ScriptedSharingHost zero;
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), zero));
    EXPECT_EQ(zero.m_message, SharingSwitch::kNoPositionText);

    // An index past the list, or another mode number, names no position.
    m_config->m_receiverLocationId = 1;
    // With one location in the list, 1 is the first index past its end.
    ScriptedSharingHost past;
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), past));
    EXPECT_EQ(past.m_calls, (Calls{"uncheck", "layout"}));
    // Mode 2 is refused without a question here, although the menu shows every mode but 1 as
    // Mobile. The index is put back to 0 so that only the mode can be the cause.
    m_config->ReceiverMode = 2;
    m_config->m_receiverLocationId = 0;
    ScriptedSharingHost other;
    EXPECT_FALSE(SharingSwitch::SwitchOn(m_config.Config(), other));
    EXPECT_EQ(other.m_calls, (Calls{"uncheck", "layout"}));
}

TEST_F(SharingSwitchTest, SwitchingOffHidesEmptiesAndSaves)
{
    // Set directly instead of through SwitchOn, so the host records the calls of SwitchOff alone.
    m_config->SharingEnabled = true;
    LogCapture log;
    SharingSwitch::SwitchOff(m_config.Config(), m_host);
    EXPECT_TRUE(log.Contains("Disabling Sharing"));
    EXPECT_FALSE(m_config->SharingEnabled);
    // The menu item is disabled first, then the panes are hidden, and the list is emptied only
    // after that.
    EXPECT_EQ(m_host.m_calls, (Calls{"disable item", "hide panes", "empty list", "layout"}));
    EXPECT_NE(m_config.ConfigIniText().find("SharingEnabled=0"), std::string::npos);
}

TEST_F(SharingSwitchTest, NumbersAreReadAndShownWithAPointWhateverTheDesktopLanguage)
{
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = setlocale(LC_NUMERIC, nullptr);
    // Null means that the locale is not installed. The old one then stays in force, so nothing has
    // to be put back before skipping.
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // One number with a point and one with a comma: under German rules the first would end at 51
    // and the second would read as -0.25.
    m_host.m_position = SharingPositionAnswer{"51.5", "-0,25"};
    const bool on = SharingSwitch::SwitchOn(m_config.Config(), m_host);
    // The locale belongs to the whole process, so it is put back before the checks and cannot
    // reach their output or later tests.
    setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_TRUE(on);
    // The sign of the negative zero is kept in the text. The position is accepted because only one
    // of its two numbers is zero.
    EXPECT_TRUE(m_host.m_confirmText.EndsWith("Latitude: 51.500000\t\tLongitude: -0.000000")) << m_host.m_confirmText;
    EXPECT_EQ(m_config->SharingReviecerLongitude, 0.0); // "-0,25" reads as -0: the comma ends the number
}
