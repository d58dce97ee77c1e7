// Tests of the program's identity texts, the pane table, the shutdown steps and assert logging.
#include <gtest/gtest.h>
#include <wx/debug.h>

#include "app/AssertLogging.h"
#include "app/MainPanes.h"
#include "app/ProgramIdentity.h"
#include "app/ShutdownSteps.h"
#include "support/AssertHandler.h"
#include "support/TestLog.h"

// Checks fixed texts and tables against expected copies, then the way failed asserts are logged.
// The pane tests both read MainPaneLayout(): one compares it entry by entry, the other builds
// saved-layout strings from it and feeds them to the layout check. Order counts in the shutdown
// steps and in the panes, since both are compared by index. The assert test swaps the process-wide
// assert handler, so it must put the runner's handler back for the tests that follow.
TEST(ProgramIdentity, VersionAndBuildLines)
{
    EXPECT_EQ(VersionLogLine(), "Velmar Skyloom 3D Version 1.1.4.10");
    EXPECT_EQ(SplashVersionText(), "Version 1.1.4.10");
    EXPECT_EQ(BuildLogLine("Feb  9 2011", "14:44:06"), "Build Feb  9 2011 14:44:06");
}

TEST(ShutdownSteps, FixedStepsInOrder)
{
    EXPECT_STREQ(kShutdownTitle, "Shutting Down");
    EXPECT_STREQ(kShutdownFirstMessage, "Getting ready");
    const auto& steps = ShutdownSteps();
    // A wrong count has to stop the test here, because the loop below indexes three arrays of
    // exactly five entries.
    ASSERT_EQ(steps.size(), 5u);
    const int values[] = {5, 15, 30, 40, 50};
    const char* messages[] = {"Saving Configuration", "Saving SQL", "Closing threads", "Saving window positions",
                              "Cleaning up"};
    const ShutdownWork work[] = {ShutdownWork::SaveConfiguration, ShutdownWork::CloseSessionRow,
                                 ShutdownWork::CloseThreads, ShutdownWork::SaveWindowPositions, ShutdownWork::CleanUp};
    for (size_t i = 0; i < steps.size(); ++i)
    {
        EXPECT_EQ(steps[i].value, values[i]);
        EXPECT_STREQ(steps[i].message, messages[i]);
        EXPECT_EQ(steps[i].work, work[i]);
        EXPECT_LT(steps[i].value, kShutdownRange); // the dialog never reaches its end
    }
}

TEST(MainPanes, NamesCaptionsAndFirstStartVisibility)
{
    struct Expected
    {
        const char* name;
        const char* caption;
        bool shown;
    };
    const Expected expected[] = {
        {"ToolBar", "Radar Toolbar", true},
        {"NetworkToolBar", "Network Toolbar", true},
        {"NetworkListPane", "Network Traffic List", false},
        {"AircraftListPane", "Aircraft List", true},
        {"RadarPane", "", true},
        {"AircraftInformation", "Aircraft Information", true},
        {"Mode-AC Pane", "Mode-AC List", false},
        {"SystemLogPane", "System Log", false},
        {"ReporterPane", "Reporter", false},
    };
    const auto& panes = MainPaneLayout();
    ASSERT_EQ(panes.size(), std::size(expected));
    for (size_t i = 0; i < panes.size(); ++i)
    {
        EXPECT_STREQ(panes[i].name, expected[i].name);
        EXPECT_STREQ(panes[i].caption, expected[i].caption);
        EXPECT_EQ(panes[i].shownAtStart, expected[i].shown) << panes[i].name;
    }
    // Index 4 is RadarPane in the table above, the one pane with an empty caption.
    EXPECT_EQ(panes[4].dock, PaneDock::Centre);
}

TEST(AssertLogging, FailedAssertIsLoggedAndTheProgramGoesOn)
{
    LogCapture capture;
    InstallAssertLogging();
    // Turns true only if control comes back from the failed assert.
    bool wentOn = false;
    wxFAIL_MSG("deliberate failure");
    wentOn = true;
    InstallLoggingAssertHandler(); // the test runner's own handler again
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(capture.ContainsSubstring("Assert failed: "));
    EXPECT_TRUE(capture.ContainsSubstring("deliberate failure"));
}

TEST(MainPanes, ALayoutMustNameEachPaneExactlyOnce)
{
    // Each pane gets a caption holding an escaped semicolon and an escaped bar. A reader that
    // split on every separator would cut the pane short there. The dock_size part added last has
    // no name and must not be counted as a pane.
    wxString all = "layout2|";
    for (const PaneEntry& entry : MainPaneLayout())
        all += wxString("name=") + entry.name + ";caption=x\\;y\\|z;state=0;dir=1|";
    all += "dock_size(1,0,0)=10|";
    EXPECT_EQ(LayoutPaneNames(all).size(), MainPaneLayout().size());
    EXPECT_EQ(LayoutPaneNames(all)[6], "Mode-AC Pane");
    EXPECT_EQ(LayoutPaneNames("layout2|name=a\\|b\\;c;dir=1|"), std::vector<wxString>{"a|b;c"});

    // Both variants still have as many pane parts as the table. One has a blank name and the other
    // names RadarPane twice, so counting the parts would not be enough to reject them.
    wxString missing = all;
    missing.Replace("name=ReporterPane;", "name=;");
    wxString doubled = all;
    doubled.Replace("name=ReporterPane;", "name=RadarPane;");
    // ReporterPane is the last pane, so cutting the text at its name leaves the eight others
    // whole. Mid(7) drops the seven characters of "layout2" and keeps the bar, so that case
    // differs from the accepted one in its leading tag alone.
    struct Case
    {
        wxString layout;
        bool accepted;
    } cases[] = {
        {all, true},
        {all + "name=Unknown;dir=1|", false},
        {all.Left(all.Find("name=ReporterPane;")), false},
        {missing, false},
        {doubled, false},
        {"layout1" + all.Mid(7), false},
        {"garbage", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutNamesTheMainPanes(c.layout), c.accepted) << c.layout;
}
