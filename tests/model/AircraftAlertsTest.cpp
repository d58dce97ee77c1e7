// Tests of the alert key list, its file and the alerts it raises.
#include <gtest/gtest.h>

#include <memory>
#include <wx/filename.h>

#include "FakeAlertNotifier.h"
#include "model/AircraftAlerts.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{

using Journal = FakeAlertNotifier::Journal;
using Lines = std::vector<std::string>;

// Checks AircraftAlerts from the key file through the key list to the effects of an alert. Make
// builds a list whose FakeAlertNotifier records each effect in m_journal instead of showing or
// playing it, and the tests compare that journal in order. Keys are read when a list is built and
// saved when it is destroyed, so tests that look at the file first let the list go out of scope.
// Lists alive together share one key list, published through Config().m_alertKeys.
class AircraftAlertsTest : public ConfigFixture
{
protected:
    std::unique_ptr<AircraftAlerts> Make(const wxString& sound = wxString(), bool soundLoads = true)
    {
        return std::make_unique<AircraftAlerts>(nullptr, "alerts/HexAlerts.txt", sound,
                                                std::make_unique<FakeAlertNotifier>(m_journal, soundLoads));
    }
    std::string AlertFile() const { return TempDir::Read(m_scopedConfig.Dir().File("alerts/HexAlerts.txt")); }
    void WriteAlertFile(const std::string& text) { m_scopedConfig.Dir().Write("alerts/HexAlerts.txt", text); }

    Journal m_journal = FakeAlertNotifier::NewJournal();
};

TEST_F(AircraftAlertsTest, TheFileIsReadLineByLineAsItStands)
{
    // The byte order mark is dropped, and CRLF, a lone LF and a lone CR each end a line. The empty
    // line stays as an empty key, and the blank after the last key is kept.
    WriteAlertFile("\xEF\xBB\xBF"
                   "2_3C4A21\r\n\r\n2_3c4a22\r\n2_3C4A210\n2_3C4A21\r2_ABCDEF ");
    LogCapture log;
    auto alerts = Make();
    EXPECT_EQ(log.Lines(), (Lines{"AircraftAlerts", "AircraftAlerts End"}));
    wxArrayString expected;
    for (const char* key : {"2_3C4A21", "", "2_3c4a22", "2_3C4A210", "2_3C4A21", "2_ABCDEF "})
        expected.Add(key);
    EXPECT_EQ(alerts->GetKeys(), expected);
    EXPECT_EQ(Config().m_alertKeys, &alerts->GetKeys());

    EXPECT_TRUE(alerts->HasAlert(2, "3C4A21"));
    EXPECT_FALSE(alerts->HasAlert(2, "3C4A22")); // the file holds it in lower case
    // Keys match as a whole: "2_ABCDEF" is not the stored "2_ABCDEF " with its blank, and
    // "2_3C4A2" below is only the beginning of a stored key.
    EXPECT_FALSE(alerts->HasAlert(2, "ABCDEF"));
    EXPECT_FALSE(alerts->HasAlert(2, "3C4A2"));
    EXPECT_FALSE(alerts->HasAlert(5, "3C4A21")); // the Hex column stands elsewhere
}

TEST_F(AircraftAlertsTest, KeysAreAddedOnceAndRemovedOneAtATime)
{
    auto alerts = Make();
    EXPECT_TRUE(alerts->AddAlert(2, "3C4A21"));
    EXPECT_FALSE(alerts->AddAlert(2, "3C4A21"));
    EXPECT_TRUE(alerts->AddAlert(5, "3C4A21"));
    EXPECT_EQ(alerts->GetKeys().size(), 2u);
    // A key is the column number, an underscore and the text, so the same address under columns 2
    // and 5 makes two separate alerts.
    EXPECT_EQ(alerts->GetKeys()[1], "5_3C4A21");
    EXPECT_FALSE(alerts->RemoveAlert(2, "ABCDEF"));
    EXPECT_TRUE(alerts->RemoveAlert(2, "3C4A21"));
    EXPECT_FALSE(alerts->HasAlert(2, "3C4A21"));
    EXPECT_TRUE(alerts->HasAlert(5, "3C4A21"));
}

TEST_F(AircraftAlertsTest, AnAddedAlertIsSavedAndFiresAfterARestart)
{
    WriteAlertFile("2_111111\n\n");
    {
        auto alerts = Make();
        EXPECT_TRUE(alerts->AddAlert(2, "3C4A21"));
    }
    // Saving keeps the empty key as an empty line and ends each line with CRLF, although the file
    // was read with LF alone. Reading it back gives the three keys expected below.
    EXPECT_EQ(AlertFile(), "2_111111\r\n\r\n2_3C4A21\r\n");

    auto again = Make();
    EXPECT_EQ(again->GetKeys().size(), 3u);
    again->TriggerAlert(2, "3C4A21", "Found Hex Code:", "D-ABCD DLH123");
    EXPECT_EQ(*m_journal, (Lines{"flash", "sound", "notice Found Hex Code:|3C4A21|D-ABCD DLH123"}));
    EXPECT_TRUE(Config().m_refreshAircraftGrid);
    EXPECT_TRUE(again->IsRunning());
    EXPECT_TRUE(again->IsOneShot());
    EXPECT_EQ(again->GetInterval(), 10000);

    // Calls the timer's handler directly, so the test does not have to wait 10000 ms for the
    // notice to close.
    again->Notify(); // the ten seconds are up
    EXPECT_EQ(m_journal->back(), "close");
}

TEST_F(AircraftAlertsTest, KeysThatDoNotMatchRaiseNothing)
{
    WriteAlertFile("2_3c4a21\n\n5_3C4A21\n");
    auto alerts = Make();
    // The file holds this address in lower case under column 2 and in upper case under column 5;
    // neither is the key "2_3C4A21".
    alerts->TriggerAlert(2, "3C4A21", "Found Hex Code:", "x");
    alerts->TriggerAlert(2, "", "Found Hex Code:", "x"); // the empty key is no address
    alerts->TriggerAlert(2, "ABCDEF", "Found Hex Code:", "x");
    EXPECT_TRUE(m_journal->empty());
    EXPECT_FALSE(Config().m_refreshAircraftGrid);
    EXPECT_FALSE(alerts->IsRunning());
}

TEST_F(AircraftAlertsTest, BothListsShareOneKeyListWrittenOnce)
{
    WriteAlertFile("2_111111\r\n");
    auto live = Make();
    auto network = Make();
    EXPECT_EQ(&live->GetKeys(), &network->GetKeys());
    // The second list joins the keys already loaded. Reading the file again would append to them
    // and give 2.
    EXPECT_EQ(live->GetKeys().size(), 1u); // not read twice
    EXPECT_EQ(Config().m_alertKeys, &live->GetKeys());

    // Added from the network grid, fired by the live list.
    EXPECT_TRUE(network->AddAlert(2, "3C4A21"));
    live->TriggerAlert(2, "3C4A21", "Found Hex Code:", "");
    EXPECT_EQ(m_journal->size(), 3u);

    live.reset();
    // The published pointer must stay valid while one list is left and become null with the last,
    // or its users would reach into freed keys.
    EXPECT_EQ(Config().m_alertKeys, &network->GetKeys()); // still alive
    network.reset();
    EXPECT_EQ(Config().m_alertKeys, nullptr);
    EXPECT_EQ(AlertFile(), "2_111111\r\n2_3C4A21\r\n");
}

TEST_F(AircraftAlertsTest, KeysTypedOnTheSettingsPageFireAtOnce)
{
    auto live = Make();
    auto network = Make();
    // What the Alerts page's Apply does with the published list.
    wxArrayString* published = Config().m_alertKeys;
    ASSERT_NE(published, nullptr);
    // The keys are changed in place through the pointer, with no call to the list, so TriggerAlert
    // has to look at the shared array each time and may not keep a copy.
    published->Empty();
    published->Add("2_3C4A21");
    live->TriggerAlert(2, "3C4A21", "Found Hex Code:", "");
    EXPECT_EQ(m_journal->size(), 3u);
}

TEST_F(AircraftAlertsTest, TheAlertOptionsSwitchTheirActionsOff)
{
    auto alerts = Make();
    alerts->AddAlert(2, "3C4A21");
    struct Case
    {
        int flash, sound, overlay;
        Lines expected;
        // The timer's only visible work is to close the notice, so it is expected to run just in
        // the cases that show one.
        bool timer;
    } cases[] = {
        {0, 1, 1, {"sound", "notice a|3C4A21|c"}, true},
        {1, 0, 1, {"flash", "notice a|3C4A21|c"}, true},
        {1, 1, 0, {"flash", "sound"}, false},
        {0, 0, 0, {}, false},
    };
    for (const Case& c : cases)
    {
        m_journal->clear();
        // Without this, the timer started by one case would still be running in the next, and the
        // cases without a notice would fail.
        alerts->Stop();
        Config().AlertsFlashTaskbar = c.flash;
        Config().AlertsPlaySounds = c.sound;
        Config().AlertsShowOverlay = c.overlay;
        alerts->TriggerAlert(2, "3C4A21", "a", "c");
        EXPECT_EQ(*m_journal, c.expected) << c.flash << c.sound << c.overlay;
        EXPECT_EQ(alerts->IsRunning(), c.timer);
    }
}

TEST_F(AircraftAlertsTest, ASoundThatDoesNotLoadIsReportedOnce)
{
    {
        auto alerts = Make("alarm.wav", false);
        // The report comes while the list is being built, before any alert is raised.
        EXPECT_EQ(*m_journal, (Lines{"load alarm.wav", "report"}));
    }
    m_journal->clear();
    {
        auto quiet = Make(); // no sound chosen: nothing to load, nothing to report
        EXPECT_TRUE(m_journal->empty());
    }
}

TEST_F(AircraftAlertsTest, TheAlertsFolderIsMadeWhenTheKeysAreSaved)
{
    // A fresh working folder, as the program is first started in: no "alerts/".
    ASSERT_FALSE(wxFileName::DirExists(m_scopedConfig.Dir().File("alerts")));
    {
        auto alerts = Make();
        alerts->AddAlert(2, "3C4A21");
    }
    // Read after the block has closed, because the save that makes the folder happens when the
    // list is destroyed.
    EXPECT_EQ(AlertFile(), "2_3C4A21\r\n");
    auto again = Make();
    EXPECT_TRUE(again->HasAlert(2, "3C4A21")) << "the toggled alert was lost at exit";
}

TEST_F(AircraftAlertsTest, AKeyListThatCannotBeSavedIsLogged)
{
    // A file where the folder should be: neither the folder nor the file can be made.
    m_scopedConfig.Dir().Write("alerts", "not a folder");
    // Created before the list and still alive after it, since the save that fails runs at the end
    // of the inner block.
    LogCapture log;
    {
        auto alerts = Make();
        alerts->AddAlert(2, "3C4A21");
    }
    EXPECT_TRUE(log.ContainsSubstring("Cannot make the folder \"alerts\": ")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("AircraftAlerts: Could not save the alert list to alerts/HexAlerts.txt"))
        << ::testing::PrintToString(log.Lines());
}

TEST_F(AircraftAlertsTest, LoadAlertsAppendsAndReportsAMissingFile)
{
    auto alerts = Make();
    EXPECT_FALSE(alerts->LoadAlerts("alerts/none.txt"));
    m_scopedConfig.Dir().Write("more.txt", "2_AAAAAA\r\n2_BBBBBB");
    EXPECT_TRUE(alerts->LoadAlerts("more.txt"));
    EXPECT_TRUE(alerts->LoadAlerts("more.txt"));
    // The missing file adds nothing; more.txt adds its two keys on each call, and its last line
    // counts without a line end.
    EXPECT_EQ(alerts->GetKeys().size(), 4u); // duplicates stay duplicates
}

} // namespace
