// Tests of the first-run setup's rules: accepted positions and the Home location with Fixed Site mode.
#include <gtest/gtest.h>

#include <deque>

#include "app/FirstRunSetup.h"
#include "config/Location.h"
#include "support/ConfigFixture.h"

namespace
{

// Stands in for the dialogs and the receiver: it plays back prepared answers in order and records
// what the setup says and marks.
class ScriptedHost : public FirstRunHost
{
public:
    std::deque<FirstRunAnswer> m_answers;
    std::vector<wxString> m_messages;
    std::vector<int> m_marks;
    bool m_sendOk = true;
    int m_asked = 0;

    FirstRunAnswer AskPosition() override
    {
        ++m_asked;
        // With the script used up, a default answer acts as a closed dialog, so a setup that keeps
        // asking still comes to an end.
        if (m_answers.empty())
            return {};
        FirstRunAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void ShowMessage(const wxString& text) override { m_messages.push_back(text); }
    // The mode is checked inside the call because a refused send resets it, so a look after Run
    // could not tell what it was at this moment.
    bool SendHomePosition() override
    {
        // The receiver is sent the new location in Fixed Site mode.
        EXPECT_EQ(g_globalConfig->ReceiverMode, 1);
        return m_sendOk;
    }
    void MarkReceiverMode(int mode) override { m_marks.push_back(mode); }
};

TEST(FirstRunSetup, WhichPositionsAreAccepted)
{
    struct Case
    {
        const char* lat;
        const char* lon;
        bool ok;
    };
    // Both values close to zero are refused as no position, yet "0" with "12.5" passes, since one
    // zero alone is a real place. The limits 90 and 180 are themselves allowed. Text after the
    // number, as in "12x", and "nan" are refused.
    for (const Case& c : {Case{"0", "0", false}, Case{"0.00005", "-0.00005", false}, Case{"91", "0", false},
                          Case{"45", "180.5", false}, Case{"abc", "10", false}, Case{"10", "12x", false},
                          Case{"", "10", false}, Case{"nan", "10", false}, Case{"90", "180", true},
                          Case{"-90", "-180", true}, Case{"0", "12.5", true}, Case{"51.4775", "-0.4614", true}})
    {
        double lat = 0, lon = 0;
        EXPECT_EQ(FirstRunSetup::ParsePosition(c.lat, c.lon, &lat, &lon), c.ok) << c.lat << " " << c.lon;
    }
}

TEST(FirstRunSetup, ValidPositionMakesHomeTheReceiverLocationInFixedSiteMode)
{
    ScopedGlobalConfig config;
    // Two locations already in the list put Home at index 2, which the receiver location id must
    // then name.
    config->m_locations.push_back(new Location("A", 1, 1, 0, "", true));
    config->m_locations.push_back(new Location("B", 2, 2, 0, "", true));
    // Starts cleared, so the last check of this test shows that Run does not leave the flag set.
    config->m_locationsChanged = false;
    ScriptedHost host;
    // Latitude 91 is refused with one message and the question is asked again; the second answer
    // is accepted, which makes two questions in all.
    host.m_answers = {{true, "91", "0"}, {true, "51.5", "-0.25"}};
    FirstRunSetup::Run(config.Config(), host);
    EXPECT_EQ(host.m_asked, 2);
    EXPECT_EQ(host.m_messages, std::vector<wxString>{FirstRunSetup::kInvalidValuesText});
    ASSERT_EQ(config->m_locations.size(), 3u);
    const Location& home = *config->m_locations[2];
    EXPECT_EQ(home.GetName(), "Home");
    EXPECT_DOUBLE_EQ(home.m_latitude, 51.5);
    EXPECT_DOUBLE_EQ(home.m_longitude, -0.25);
    EXPECT_TRUE(home.m_visible);
    ASSERT_EQ(home.GetRingCount(), 3);
    EXPECT_EQ(home.GetRange(0), 50);
    EXPECT_EQ(home.GetRange(2), 200);
    EXPECT_EQ(home.GetMaximumZoom(1), 1000000);
    EXPECT_EQ(config->m_receiverLocationId, 2);
    EXPECT_EQ(config->ReceiverMode, 1);
    EXPECT_EQ(host.m_marks, std::vector<int>{1});
    EXPECT_FALSE(config->m_locationsChanged);
}

TEST(FirstRunSetup, RefusedSendFallsBackToMobileAndClosingKeepsEverything)
{
    ScopedGlobalConfig config;
    ScriptedHost host;
    // A refused send undoes only the mode. The new location stays the receiver's, at index 0
    // because the list was empty, and the one mark shows mode 0.
    host.m_sendOk = false;
    host.m_answers = {{true, "0", "12.5"}};
    FirstRunSetup::Run(config.Config(), host);
    EXPECT_EQ(config->ReceiverMode, 0);
    EXPECT_EQ(host.m_marks, std::vector<int>{0});
    EXPECT_EQ(config->m_receiverLocationId, 0);
    EXPECT_TRUE(host.m_messages.empty());

    ScopedGlobalConfig closed;
    ScriptedHost closing; // no answers: the dialog is closed
    FirstRunSetup::Run(closed.Config(), closing);
    EXPECT_TRUE(closed->m_locations.empty());
    // No location is made when the dialog is closed, so the id stays at -1, which names none, and
    // no mode is marked.
    EXPECT_EQ(closed->m_receiverLocationId, -1);
    EXPECT_EQ(closed->ReceiverMode, 0);
    EXPECT_EQ(closing.m_messages, std::vector<wxString>{FirstRunSetup::kNoPositionText});
    EXPECT_TRUE(closing.m_marks.empty());
}

} // namespace
