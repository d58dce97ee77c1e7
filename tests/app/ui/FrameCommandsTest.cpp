// Window tests of the main window's commands: every menu item and toolbar button, with its dialogs answered in the test.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <deque>
#include <functional>

#include "app/CameraCommands.h"
#include "app/CommandIds.h"
#include "app/DesktopLauncher.h"
#include "app/RecordingLauncher.h"
#include "app/DisplayToggles.h"
#include "app/MainPanes.h"
#include "app/PaneToggles.h"
#include "app/SharingSwitch.h"
#include "app/ui/FrameFixture.h"
#include "app/ui/FtpUploadDialog.h"
#include "app/ui/HexCodeDialog.h"
#include "app/ui/SharingPositionDialog.h"
#include "browser/ui/AircraftSearch.h"
#include "browser/ui/AircraftViewer.h"
#include "config/Location.h"
#include "db/SQLiteDatabase.h"
#include "globe/GlobeCamera.h"
#include "globe/ui/GLScreen.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "net/LoopbackServers.h"
#include "net/PelorixThread.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackTcp.h"
#include "support/TestLog.h"

namespace
{

// Answers each modal dialog with the next step of a script and records what every
// dialog showed; a dialog the script did not expect fails the test.
class DialogScript : public wxModalDialogHook
{
public:
    using Step = std::function<int(wxDialog*)>;
    // What a dialog showed as it was opened. It is recorded before the step runs, so changes the
    // step makes do not appear here.
    struct Shown
    {
        wxString title;
        wxString message; // of message boxes
    };

    DialogScript() { Register(); }
    // Leaving the scope is itself a check: steps still waiting mean that an expected dialog did
    // not come. Tests use inner blocks to place this check right after a command.
    ~DialogScript() override
    {
        Unregister();
        EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " dialogs expected but not shown";
    }
    // Returns the script itself, so steps can be chained in the order in which the dialogs are
    // expected.
    DialogScript& Then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    // For dialogs whose content the step need not touch; title and message are recorded all the
    // same.
    DialogScript& Answer(int id)
    {
        return Then([id](wxDialog*) { return id; });
    }
    // Records the dialog, then runs the next step. The step's id becomes ShowModal's result
    // without the dialog appearing, except for wxID_NONE, which lets it come up for real.
    int Enter(wxDialog* dialog) override
    {
        // A dialog let through to the screen passes the hook once more on its way.
        if (dialog == m_onScreen)
            return wxID_NONE;
        // Dialogs that are no message boxes are recorded with an empty message.
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        m_shown.push_back({dialog->GetTitle(), message ? message->GetMessage() : wxString()});
        if (m_steps.empty())
        {
            // Cancel after the failure, so the command under test returns and the run does not
            // hang on a dialog nobody answers.
            ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle() << "\": " << m_shown.back().message;
            return wxID_CANCEL;
        }
        // Taken off the queue before it runs, so a dialog opened from inside the step would get
        // the following step and not this one again.
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        const int answer = step(dialog);
        if (answer == wxID_NONE)
            m_onScreen = dialog;
        return answer;
    }
    // Forgets the dialog once it ends. A later dialog at the same address would otherwise be let
    // through unrecorded, without using up a step.
    void Exit(wxDialog* dialog) override
    {
        if (dialog == m_onScreen)
            m_onScreen = nullptr;
    }

    std::vector<Shown> m_shown;

private:
    std::deque<Step> m_steps;
    // The dialog a step has let through to the screen, or null.
    wxDialog* m_onScreen = nullptr;
};

// Gives the first column of the first row as text, an empty string when the query returns nothing,
// and "cannot open" when the file cannot be connected. It uses a connection of its own, so it sees
// what has been committed to the file.
std::string SqliteValue(const wxString& path, const char* sql)
{
    SQLiteDatabase db;
    if (!db.ConnectToFile(path))
        return "cannot open";
    const SQLiteRows rows = db.Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0].ToStdString();
}

// The toolkit's file dialog knows a path only once it is on screen: the dialog is
// shown for real, given the path and then its OK pressed, a moment later.
int ChooseFileOnScreen(wxDialog* dialog, const wxString& path)
{
    auto* files = dynamic_cast<wxFileDialog*>(dialog);
    EXPECT_NE(files, nullptr);
    if (!files)
        return wxID_CANCEL;
    // On the heap because this function returns before the timer fires; a local timer would be
    // destroyed and would not fire at all.
    auto* press = new wxTimer;
    press->Bind(wxEVT_TIMER, [files, path, press](wxTimerEvent&) {
        files->SetPath(path);
        RunEventsFor(300); // the chooser reads the folder in the background
        // A made-up press of the dialog's OK button, sent straight to its handler, so no mouse or
        // window manager is needed.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        files->GetEventHandler()->ProcessEvent(ok);
        press->Stop();
        // The timer's own handler is still running here, so deleting the timer is put off until
        // the event loop is back in charge.
        wxTheApp->CallAfter([press] { delete press; });
    });
    press->StartOnce(200);
    return wxID_NONE; // shown
}

// Looks the pane's name up in the layout table, so the tests follow the table; a kind that is not
// in it gives an empty name.
const char* PaneName(PaneKind kind)
{
    for (const PaneEntry& entry : MainPaneLayout())
        if (entry.kind == kind)
            return entry.name;
    return "";
}

// One main window for the whole suite: each window costs the receiver's five-second
// start. Tests put back what they change that a later test looks at.
class FrameCommands : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_harness = new FrameHarness;
        s_harness->Start();
        // The commands that read the globe's picture need its first frame.
        RunEventsUntil([] { return s_harness->m_frame->m_globe->HasDrawnFrame() && !s_harness->m_frame->m_splash; },
                       10000);
    }
    // The pointer is cleared after the delete, so SetUp's check would catch a use after this
    // point.
    static void TearDownTestSuite()
    {
        s_harness->Stop();
        delete s_harness;
        s_harness = nullptr;
    }
    // Without the window each test fails here, before F() could dereference a null pointer.
    void SetUp() override { ASSERT_TRUE(s_harness && s_harness->m_frame); }

    Frame& F() { return *s_harness->m_frame; }
    GlobalConfig& Config() { return *g_globalConfig; }
    // Read from the stored text, not from memory, so tests can tell a value that was saved from
    // one that was merely set.
    std::string ConfigIni() { return s_harness->m_config->ConfigIniText(); }
    wxAuiPaneInfo& Pane(const char* name) { return F().m_mgr.GetPane(name); }
    wxString WorkingFolder() { return wxGetCwd(); }

    // The event is handled before this returns, so dialogs opened by the command have been
    // answered by then. A check item's new state goes in as 0 or 1; the default -1 leaves the
    // event's value alone. The event does not tick the menu item itself: tests that depend on the
    // tick set it first, as the toolkit does on a real click.
    void Menu(int id, int checked = -1)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&F());
        if (checked >= 0)
            event.SetInt(checked);
        F().GetEventHandler()->ProcessEvent(event);
    }
    // As a click: the button's event travels up from the button to the window.
    void Click(int id)
    {
        wxWindow* control = F().FindWindow(id);
        // A failed ASSERT leaves Click, not the calling test, which goes on after it.
        ASSERT_NE(control, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }

    static FrameHarness* s_harness;
};

FrameHarness* FrameCommands::s_harness = nullptr;

// In the order of DisplayToggles(): entry i is the key in config.ini of toggle i. Toggles past the
// end of this list have no key to look for, so a stored toggle added in the middle of the table
// needs its key at the same place here.
const char* const kStoredToggleKeys[] = {"RadarRings", "Trails",   "TrailsHeight", "Trails3d",
                                         "LabelsOn",   "Outlines", "DrawAirports"};

} // namespace

TEST_F(FrameCommands, DisplayTogglesFlipTheirSettingShowItOnTheirButtonAndSave)
{
    for (size_t i = 0; i < DisplayToggles().size(); ++i)
    {
        const DisplayToggle& toggle = DisplayToggles()[i];
        auto* button = dynamic_cast<wxBitmapButton*>(F().FindWindow(toggle.id));
        ASSERT_NE(button, nullptr) << toggle.id;
        const bool before = Config().*toggle.flag;
        // Two clicks for each toggle: the first flips the setting, the second puts it back, so the
        // test leaves the flags as it found them.
        for (const bool expected : {!before, before})
        {
            // A value that only a save of the whole configuration writes.
            const int marker = 200 + static_cast<int>(i) * 2 + expected;
            // The marker differs for each click: toggle 3 uses 207 when switched on and 206 when
            // switched off. Text left in the file by an earlier save therefore cannot pass for
            // this one.
            Config().HideTimeout = marker;
            Click(toggle.id);
            EXPECT_EQ(Config().*toggle.flag, expected) << toggle.stem;
            // Pictures are compared by their pixels against the one made for the expected state,
            // so a button that kept its old picture fails even though the flag is right.
            EXPECT_TRUE(SamePixels(button->GetBitmapLabel(), TogglePicture(toggle.stem, expected))) << toggle.stem;
            const std::string ini = ConfigIni();
            EXPECT_NE(ini.find("HideTimeout=" + std::to_string(marker) + "\n"), std::string::npos) << toggle.stem;
            // Guards the index into the key list, which is shorter than the table of toggles.
            if (i < std::size(kStoredToggleKeys))
            {
                const std::string key = std::string(kStoredToggleKeys[i]) + "=" + (expected ? "1" : "0") + "\n";
                EXPECT_NE(ini.find(key), std::string::npos) << key;
            }
        }
    }
    // The network flags are never stored.
    EXPECT_EQ(ConfigIni().find("NetworkTrails"), std::string::npos);
}

TEST_F(FrameCommands, CentreOnHomeMovesTheCameraOverTheReceiverLocationOrSaysThereIsNone)
{
    GLScreen& globe = *F().m_globe;
    // A known starting view, so that a camera which moved can be told from one which stayed.
    globe.SetView(5, 6, 15000);
    Config().m_receiverLocationId = -1;
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Click(kIdCentreOnHome);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "No home location");
        EXPECT_EQ(dialogs.m_shown[0].message, "No default home location defined, please add one in locations.");
    }
    // The command without a home location must leave the camera alone after its message.
    EXPECT_EQ(globe.m_camera->m_latitude, 5.0);
    Config().m_locations.push_back(new Location("Home", 53.25, -6.5, 0, "", true));
    // Indexes start at 0, so the size itself is the first one that is out of range: with a single
    // location the id becomes 1, while index 0 is the one that exists.
    Config().m_receiverLocationId = static_cast<int32_t>(Config().m_locations.size());
    {
        // An index one past the list names no location either.
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        // No assertion is needed after this: the script's destructor fails the test if the message
        // did not come.
        Click(kIdCentreOnHome);
    }
    Config().m_receiverLocationId = static_cast<int32_t>(Config().m_locations.size()) - 1;
    Click(kIdCentreOnHome);
    EXPECT_NEAR(globe.m_camera->m_latitude, 53.25, 1e-5);
    EXPECT_NEAR(globe.m_camera->m_longitude, -6.5, 1e-5);
    // Centring moves the camera's position and keeps its distance, so the user's zoom survives.
    EXPECT_EQ(globe.m_camera->m_distance, 15000.0);
    Config().m_receiverLocationId = -1;
}

TEST_F(FrameCommands, TheWaypointChoiceSelectsTheLocationItsEntryNames)
{
    Config().DeleteLocations();
    Config().m_locations.clear();
    for (const auto& [name, visible] :
         std::vector<std::pair<const char*, bool>>{{"A", true}, {"B", false}, {"C", true}})
        Config().m_locations.push_back(new Location(name, 1, 1, 0, "", visible));
    // Tells the window to rebuild the choice, which happens from its event loop; hence the wait
    // below for three entries: one that stands for no location, then A and C.
    Config().m_locationsChanged = true;
    wxChoice& choice = *F().m_waypointChoice;
    ASSERT_TRUE(RunEventsUntil([&] { return choice.GetCount() == 3; }, 3000));
    // The number in the label is the place in the whole location list counted from 1, hidden ones
    // included. C is third there, although it is the second location offered.
    EXPECT_EQ(choice.GetString(2), "3: C");
    auto choose = [&](int entry) {
        // SetSelection sends no event, so the choice event a user's pick would cause is sent by
        // hand.
        choice.SetSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, kIdWaypointChoice);
        event.SetEventObject(&choice);
        event.SetInt(entry);
        choice.GetEventHandler()->ProcessEvent(event);
    };
    // Entry 2 is C at index 2 and entry 1 is A at index 0, because hidden B is skipped; entry 0
    // gives -1, no selection. Using the entry number as the index would go wrong at C.
    choose(2);
    EXPECT_EQ(Config().m_selectedLocation, 2);
    choose(1);
    EXPECT_EQ(Config().m_selectedLocation, 0);
    choose(0);
    EXPECT_EQ(Config().m_selectedLocation, -1);
}

TEST_F(FrameCommands, ViewsAreSavedRecalledAndTheCameraIsReset)
{
    GLScreen& globe = *F().m_globe;
    // Kept for the end of the test, since the altitude decides whether view 2 counts as saved.
    const float oldAltitude = Config().View2Alt;
    Config().View2Alt = 0.5f; // below one: not saved
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        // The ids of the views follow each other, so adding 1 addresses view 2, here and in the
        // save command.
        Click(kIdGoToView1 + 1);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "Warning: No view saved");
        EXPECT_TRUE(dialogs.m_shown[0].message.StartsWith("First save a view\nMove to where"));
    }
    globe.m_heading = 30;
    globe.m_pitch = 60;
    globe.SetView(40, 50, 9000);
    Menu(kIdSaveView1 + 1);
    // Exact comparison is fine: 30, 60, 40, 50 and 9000 are all held exactly by a float.
    EXPECT_EQ(Config().View2Angle, 30.0f);
    EXPECT_EQ(Config().View2Pitch, 60.0f);
    EXPECT_EQ(Config().View2Lat, 40.0f);
    EXPECT_EQ(Config().View2Lon, 50.0f);
    EXPECT_EQ(Config().View2Alt, 9000.0f);
    EXPECT_EQ(ConfigIni().find("View2Alt=9000"), std::string::npos) << "saving a view does not write config.ini";

    // Changes all five saved values, so a recall that forgot one of them would show.
    globe.m_heading = 5;
    globe.m_pitch = 80;
    globe.SetView(-1, -2, 12000);
    Click(kIdGoToView1 + 1);
    EXPECT_EQ(globe.m_heading, 30.0f);
    EXPECT_EQ(globe.m_pitch, 60.0f);
    EXPECT_EQ(globe.m_camera->m_latitude, 40.0);
    EXPECT_EQ(globe.m_camera->m_longitude, 50.0);
    EXPECT_EQ(globe.m_camera->m_distance, 9000.0);

    // Resetting straightens the view to heading 0 and pitch 90 but keeps position and distance,
    // which still hold what the recall set.
    Click(kIdResetCamera);
    EXPECT_EQ(globe.m_heading, 0.0f);
    EXPECT_EQ(globe.m_pitch, 90.0f);
    EXPECT_EQ(globe.m_camera->m_latitude, 40.0);
    EXPECT_EQ(globe.m_camera->m_distance, 9000.0);
    Config().View2Alt = oldAltitude;
}

TEST_F(FrameCommands, BackupIsAConsistentCopyMadeWhileRecording)
{
    // The simulated traffic is being recorded.
    ASSERT_TRUE(RunEventsUntil([] { return SqliteValue("Qelx.sqb", "SELECT COUNT(*) FROM Flights;") != "0"; }, 15000));
    DialogScript dialogs;
    dialogs.Answer(wxID_OK);
    Menu(kIdBackupDatabase);
    ASSERT_EQ(dialogs.m_shown.size(), 1u);
    EXPECT_EQ(dialogs.m_shown[0].title, "Backing up");
    const wxString prefix = "Making a database backup to " + WorkingFolder() + "/Database Backups/";
    wxString name;
    // StartsWith also hands back the rest of the message in name, which is how the test learns the
    // file name that the command chose.
    ASSERT_TRUE(dialogs.m_shown[0].message.StartsWith(prefix, &name)) << dialogs.m_shown[0].message;
    EXPECT_TRUE(wxDateTime().ParseFormat(name, "%Y-%m-%d %H-%M-%S Qelx.sqb")) << name;
    const wxString path = "Database Backups/" + name;
    ASSERT_TRUE(wxFileExists(path));
    // SQLite answers a sound database with the single row "ok". A plain file copy taken while the
    // recorder writes could fail this.
    EXPECT_EQ(SqliteValue(path, "PRAGMA integrity_check;"), "ok");
    EXPECT_NE(SqliteValue(path, "SELECT COUNT(*) FROM Flights;"), "0");
    EXPECT_EQ(SqliteValue(path, "SELECT COUNT(*) FROM Sessions;"), "1");
    // sqlite_master lists the tables of the opened file, so a count of 0 means the table was not
    // copied along.
    EXPECT_EQ(SqliteValue(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'AircraftData';"), "0")
        << "only the flight log is copied, not the attached reference data";
}

TEST_F(FrameCommands, ABackupThatCannotBeMadeIsReported)
{
    // A file where the folder should be: nothing can be written into it.
    if (wxDirExists("Database Backups"))
    {
        // Moves the folder left by an earlier backup aside, so that a plain file can take its
        // name.
        ASSERT_TRUE(wxRenameFile("Database Backups", "Older Backups"));
    }
    ASSERT_TRUE(wxFile().Create("Database Backups"));
    LogCapture log;
    DialogScript dialogs;
    // Two boxes: the announcement comes before the copy is tried, the failure after it.
    dialogs.Answer(wxID_OK).Answer(wxID_OK);
    Menu(kIdBackupDatabase);
    ASSERT_EQ(dialogs.m_shown.size(), 2u);
    EXPECT_TRUE(dialogs.m_shown[0].message.StartsWith("Making a database backup to "));
    EXPECT_EQ(dialogs.m_shown[1].title, "Backing up");
    EXPECT_TRUE(dialogs.m_shown[1].message.StartsWith("The database backup could not be made.\n\n"))
        << dialogs.m_shown[1].message;
    EXPECT_TRUE(log.ContainsSubstring("Database backup failed: "));
    // Removed again, so that the name is free for a backup folder.
    wxRemoveFile("Database Backups");
}

TEST_F(FrameCommands, ResetWindowPositionsAsksFirst)
{
    LogCapture log;
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_CANCEL);
        Menu(kIdResetWindowPositions);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "Reset Control Locations");
        EXPECT_EQ(dialogs.m_shown[0].message, "Next time the program is started all the controls will reset to their "
                                              "default locations\n\nDo you want to continue?");
    }
    // Cancel must leave the flag unset. The confirmed pass below sets it and writes the log line;
    // the message promises the reset for the next start.
    EXPECT_FALSE(F().m_layoutReset);
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(kIdResetWindowPositions);
    }
    EXPECT_TRUE(F().m_layoutReset);
    EXPECT_TRUE(log.Contains("Reseting perspective"));
    // The window is shared by the suite, so the flag would otherwise still be set in the tests
    // that follow.
    F().m_layoutReset = false;
}

TEST_F(FrameCommands, ScreenshotIsSavedWhereTheUserChooses)
{
    const wxString path = WorkingFolder() + "/shots/globe.png";
    // A folder of its own, so the path differs from the file name the dialog proposes and the test
    // shows that the user's choice is used.
    ASSERT_TRUE(wxMkdir("shots"));
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_CANCEL);
        Menu(kIdTakeScreenshot);
    }
    // The first pass is cancelled and must write nothing; otherwise the file found after the
    // second pass would prove little.
    EXPECT_FALSE(wxFileExists(path));
    DialogScript dialogs;
    dialogs.Then([&](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        EXPECT_NE(files, nullptr);
        // The casts in these steps make each return an int. The return type is deduced, and
        // wxID_CANCEL by itself has an enum type that does not match the other return.
        if (!files)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(files->GetMessage(), "Choose a save name");
        EXPECT_EQ(files->GetWildcard(), "PNG files (*.png)|*.png");
        EXPECT_EQ(files->GetFilename(), "Screenshot.png");
        return ChooseFileOnScreen(files, path);
    });
    Click(kIdSnapshot); // the toolbar's camera, the same command
    ASSERT_TRUE(wxFileExists(path));
    wxImage shot(path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    // The client size is in logical units; times the scale factor it gives the pixels of the
    // picture. With a factor of 2, 400 x 300 units become 800 x 600 pixels.
    const wxSize viewport = F().m_globe->GetClientSize() * F().m_globe->GetContentScaleFactor();
    EXPECT_EQ(shot.GetSize(), viewport);
    // The stamped lines are white, at the top left.
    int white = 0;
    // Counts nearly white pixels in the top left 200 x 40 area. The limits are cut to the
    // picture's size, because reading outside it is not allowed.
    for (int y = 0; y < std::min(40, shot.GetHeight()); ++y)
        for (int x = 0; x < std::min(200, shot.GetWidth()); ++x)
            white += shot.GetRed(x, y) > 240 && shot.GetGreen(x, y) > 240 && shot.GetBlue(x, y) > 240;
    EXPECT_GT(white, 20);
}

TEST_F(FrameCommands, PaneTogglesShowAndHideTheirPane)
{
    for (const PaneToggle& toggle : PaneToggles())
    {
        const char* name = PaneName(toggle.pane);
        const bool before = Pane(name).IsShown();
        Menu(toggle.id);
        // Both sides are checked: the pane's flag in the layout manager, and below it the window
        // itself, which follows once the manager applies the change.
        EXPECT_EQ(Pane(name).IsShown(), !before) << name;
        EXPECT_EQ(Pane(name).window->IsShown(), !before) << name;
        // The second call puts the pane back, since later tests look at the same window.
        Menu(toggle.id);
        EXPECT_EQ(Pane(name).IsShown(), before) << name;
    }
}

TEST_F(FrameCommands, ReceiverModeMenuRecordsTheModeAndTheTimerSendsIt)
{
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(kIdModeSelectionInformation);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "Diffrence between Fixed Site and Mobile mode.");
        EXPECT_TRUE(dialogs.m_shown[0].message.StartsWith("This allows the reciever to change betwen Fixed Site"));
    }
    // Fixed Site without a receiver location: the receiver refuses, and the menu goes back.
    Config().m_receiverLocationId = -1;
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(kIdFixedSite);
        // The menu stores the mode at once, while the receiver is asked later from the event loop.
        // The refusal box therefore comes during the wait, and the script must still be alive
        // then.
        EXPECT_EQ(Config().ReceiverMode, 1);
        EXPECT_TRUE(F().m_heartbeat.m_modeChangedFromMenu);
        ASSERT_TRUE(RunEventsUntil([&] { return !dialogs.m_shown.empty(); }, 5000));
        EXPECT_EQ(dialogs.m_shown[0].message, "Could not change reciever mode. Check log for more information");
    }
    // After the refusal, setting, menu tick and flag all agree on Mobile again; a leftover flag
    // would mark the change as still coming from the menu.
    EXPECT_EQ(Config().ReceiverMode, 0);
    EXPECT_TRUE(F().m_mobileItem->IsChecked());
    EXPECT_FALSE(F().m_heartbeat.m_modeChangedFromMenu);

    // With a receiver location in place the receiver accepts Fixed Site, so both directions can be
    // tried, ending in Mobile, which the sharing test requires.
    Config().m_locations.push_back(new Location("Home", 53.25, -6.5, 0, "", true));
    Config().m_receiverLocationId = static_cast<int32_t>(Config().m_locations.size()) - 1;
    for (const auto& [id, mode, text] : {std::tuple{kIdFixedSite, 1, "Connected on COM1 (Fixed Site)"},
                                         std::tuple{kIdMobile, 0, "Connected on COM1 (Mobile)"}})
    {
        (mode == 1 ? F().m_fixedSiteItem : F().m_mobileItem)->Check(true); // as a click on the radio item does
        Menu(id);
        EXPECT_EQ(Config().ReceiverMode, mode);
        // Set by the menu and cleared once the mode has been sent, so waiting for it to drop is
        // waiting for the receiver's answer.
        EXPECT_TRUE(Config().m_applyReceiverMode);
        ASSERT_TRUE(RunEventsUntil([&] { return !Config().m_applyReceiverMode; }, 3000));
        EXPECT_EQ(Config().m_connectionStatus, text);
        EXPECT_EQ(F().m_fixedSiteItem->IsChecked(), mode == 1);
    }
    Config().m_receiverLocationId = -1;
}

TEST_F(FrameCommands, SettingsMenuOpensTheDialogOnItsPageAndEveryCloseSendsTheModeAgain)
{
    const std::pair<int, int> pages[] = {{kIdSettingsDisplay, 0},  {kIdSettingsData, 1},   {kIdSettingsAirports, 2},
                                         {kIdSettingsOutlines, 3}, {kIdSettingsAlerts, 4}, {kIdLocationManager, 5}};
    for (const auto& [id, page] : pages)
    {
        int selected = -1;
        // Cleared before each dialog, so a set flag afterwards can come from this close and not
        // from the one before.
        Config().m_applyReceiverMode = false;
        {
            DialogScript dialogs;
            // The page is read in the step, while the dialog exists; it is made and turned to its
            // page before ShowModal is called.
            dialogs.Then([&selected](wxDialog* dialog) {
                auto* settings = dynamic_cast<GlobalConfigDialog*>(dialog);
                EXPECT_NE(settings, nullptr);
                if (settings)
                    selected = settings->Notebook->GetSelection();
                return static_cast<int>(wxID_CANCEL);
            });
            Menu(id);
            ASSERT_EQ(dialogs.m_shown.size(), 1u);
        }
        EXPECT_EQ(selected, page) << id;
        // The answer was Cancel, and still the mode is sent again: the command does not make it
        // depend on how the dialog was left.
        EXPECT_TRUE(Config().m_applyReceiverMode) << id;
    }
    // Lets the last request go out, so that it does not run into the next test.
    ASSERT_TRUE(RunEventsUntil([&] { return !Config().m_applyReceiverMode; }, 3000));
}

TEST_F(FrameCommands, AddNewAircraftAsksUntilTheCodeIsRightOrCancelled)
{
    DialogScript dialogs;
    // Builds a step that types the given text and presses OK. The pointer may be copied into the
    // step because string literals live as long as the program.
    auto type = [](const char* text) {
        return [text](wxDialog* dialog) {
            auto* entry = dynamic_cast<HexCodeDialog*>(dialog);
            EXPECT_NE(entry, nullptr);
            if (!entry)
                return static_cast<int>(wxID_CANCEL);
            EXPECT_TRUE(entry->m_text->GetValue().empty()); // every pass starts empty
            entry->m_text->SetValue(text);
            return static_cast<int>(wxID_OK);
        };
    };
    // "2F35E" has five characters, so its size is wrong; "2f35g9" has six, but g is no hex digit.
    // Each refusal is one message followed by the entry dialog again, and Cancel ends the loop:
    // five dialogs in all.
    dialogs.Then(type("2F35E")).Answer(wxID_OK).Then(type("2f35g9")).Answer(wxID_OK).Answer(wxID_CANCEL);
    Menu(kIdAddNewAircraft);
    ASSERT_EQ(dialogs.m_shown.size(), 5u);
    EXPECT_EQ(dialogs.m_shown[0].title, "Enter hex code to add");
    EXPECT_TRUE(dialogs.m_shown[1].message.StartsWith("Wrong size."));
    EXPECT_TRUE(dialogs.m_shown[3].message.StartsWith("Invalid character."));
    EXPECT_EQ(dialogs.m_shown[4].title, "Enter hex code to add");
}

TEST_F(FrameCommands, ANewHexCodeGetsItsAircraftRowAndTheViewer)
{
    // The row must be missing at first, or the count of 1 at the end would not show that the
    // command made it.
    ASSERT_EQ(SqliteValue("Qelx.sqb", "SELECT COUNT(*) FROM Aircraft WHERE ModeS = '2F35E9';"), "0");
    bool viewer = false;
    DialogScript dialogs;
    dialogs.Then([](wxDialog* dialog) {
        auto* entry = dynamic_cast<HexCodeDialog*>(dialog);
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return static_cast<int>(wxID_CANCEL);
        // Typed in lower case on purpose: the row is looked up as 2F35E9, so the code has to be
        // stored in upper case.
        entry->m_text->SetValue("2f35e9");
        return static_cast<int>(wxID_OK);
    });
    dialogs.Then([&viewer](wxDialog* dialog) {
        viewer = dynamic_cast<AircraftViewer*>(dialog) != nullptr;
        return static_cast<int>(wxID_CANCEL);
    });
    Menu(kIdAddNewAircraft);
    EXPECT_TRUE(viewer);
    // The viewer was cancelled and the row is there all the same, so it does not depend on saving
    // in the viewer.
    EXPECT_EQ(SqliteValue("Qelx.sqb", "SELECT COUNT(*) FROM Aircraft WHERE ModeS = '2F35E9';"), "1");
}

TEST_F(FrameCommands, FindAircraftShowsTheSearchOverTheLiveList)
{
    bool search = false;
    DialogScript dialogs;
    dialogs.Then([&search](wxDialog* dialog) {
        search = dynamic_cast<AircraftSearch*>(dialog) != nullptr;
        return static_cast<int>(wxID_CANCEL);
    });
    Menu(kIdFindAircraft);
    EXPECT_TRUE(search);
}

TEST_F(FrameCommands, SharingIsSwitchedOnForAConfirmedPositionAndOffAgain)
{
    // The test relies on Mobile mode, which the tests before it must have restored.
    ASSERT_EQ(Config().ReceiverMode, 0);
    // The sharing server never answers: the worker the step starts keeps running.
    SilentListener server;
    // Set for the length of the test, so the worker talks to the local listener and not to a real
    // server.
    ScopedEnvironmentVariable sharingUrl("SKYLOOM_SHARING_URL", "http://127.0.0.1:" + std::to_string(server.Port()));
    // The copies taken by [=] matter: the step runs long after position() has returned, when
    // references to its parameters would dangle.
    auto position = [](const char* latitude, const char* longitude) {
        return [=](wxDialog* dialog) {
            auto* ask = dynamic_cast<SharingPositionDialog*>(dialog);
            EXPECT_NE(ask, nullptr);
            if (!ask)
                return static_cast<int>(wxID_CANCEL);
            EXPECT_EQ(ask->GetTitle(), "Please enter your position");
            ask->m_latitude->SetValue(latitude);
            ask->m_longitude->SetValue(longitude);
            return static_cast<int>(wxID_OK);
        };
    };
    {
        // Out of range: refused with its message, the item unchecked again.
        DialogScript dialogs;
        // A latitude of 90 already counts as out of range. The confirmation comes before the
        // check, so the script needs three answers: position, yes, and the refusal.
        dialogs.Then(position("90", "10")).Answer(wxID_YES).Answer(wxID_OK);
        // The toolkit ticks the item before it sends the event. Doing so here lets the test see
        // the command take the tick away again.
        F().m_sharingItem->Check(true);
        Menu(kIdEnableSharing, 1);
        ASSERT_EQ(dialogs.m_shown.size(), 3u);
        EXPECT_EQ(dialogs.m_shown[1].title, "Networking Settings");
        EXPECT_EQ(dialogs.m_shown[2].message, "Your position is out of the correct ranges.");
        EXPECT_FALSE(F().m_sharingItem->IsChecked());
        EXPECT_FALSE(Config().SharingEnabled);
    }
    // Sharing needs at least one aircraft to upload, so the confirmed pass waits until the
    // simulated traffic has filled the list.
    ASSERT_TRUE(RunEventsUntil([&] { return F().m_aircraftList->GetCount() > 0; }, 15000));
    {
        DialogScript dialogs;
        dialogs.Then(position("51.5", "-0.25")).Answer(wxID_YES);
        F().m_sharingItem->Check(true);
        Menu(kIdEnableSharing, 1);
        // The confirmation shows the position as parsed and written with six decimals, not as
        // typed: "51.5" becomes 51.500000.
        EXPECT_TRUE(dialogs.m_shown[1].message.EndsWith("Latitude: 51.500000\t\tLongitude: -0.250000"));
    }
    // The step ran once: the upload file holds the station and the aircraft of the
    // last 30 s, byte for byte, and a worker posts it.
    const wxString lines = F().m_aircraftList->BuildUploadText();
    EXPECT_FALSE(lines.empty());
    // The file is the receiver id, a line break, latitude and longitude with six decimals, another
    // line break, and the aircraft lines. Id and lines are converted as Latin-1, one byte for each
    // character.
    EXPECT_EQ(TempDir::Read("pelorix/PlanePosition.txt"), Config().m_sharingReceiverId.ToStdString(wxConvISO8859_1) +
                                                              "\r\n51.500000,-0.250000\r\n" +
                                                              lines.ToStdString(wxConvISO8859_1));
    EXPECT_TRUE(PelorixThread::IsCycleRunning());
    EXPECT_TRUE(Config().SharingEnabled);
    EXPECT_TRUE(F().m_sharingItem->IsChecked());
    EXPECT_TRUE(F().m_networkListItem->IsEnabled());
    // Switching on brings up the toolbar but not the list, which stays hidden until its own menu
    // item is used.
    EXPECT_TRUE(Pane(kNetworkToolbarPane).IsShown());
    EXPECT_FALSE(Pane(kNetworkListPane).IsShown());
    std::string ini = ConfigIni();
    EXPECT_NE(ini.find("SharingEnabled=1\n"), std::string::npos);
    EXPECT_NE(ini.find("SharingReviecerLatitude=51.5\n"), std::string::npos);
    EXPECT_NE(ini.find("SharingReviecerLongitude=-0.25\n"), std::string::npos);

    // Switching off empties the network list at once and hides its panes.
    F().m_networkList->NewRecord();
    // Opened, and given a record just before, so that switching off has something to hide and
    // something to empty.
    Menu(kIdToggleNetworkList);
    ASSERT_TRUE(Pane(kNetworkListPane).IsShown());
    F().m_sharingItem->Check(false);
    Menu(kIdEnableSharing, 0);
    EXPECT_FALSE(Config().SharingEnabled);
    EXPECT_EQ(F().m_networkList->GetCount(), 0u);
    EXPECT_FALSE(F().m_networkListItem->IsEnabled());
    EXPECT_FALSE(Pane(kNetworkToolbarPane).IsShown());
    EXPECT_FALSE(Pane(kNetworkListPane).IsShown());
    EXPECT_NE(ConfigIni().find("SharingEnabled=0\n"), std::string::npos);

    // Switched on again while the first worker still waits for its server: the step
    // leaves the upload file alone.
    s_harness->m_config->Dir().Write("pelorix/PlanePosition.txt", "being posted");
    LogCapture log;
    {
        DialogScript dialogs;
        dialogs.Then(position("51.5", "-0.25")).Answer(wxID_YES);
        F().m_sharingItem->Check(true);
        Menu(kIdEnableSharing, 1);
    }
    // The setting stays on even though this upload could not be prepared; the log line below tells
    // of the problem.
    EXPECT_TRUE(Config().SharingEnabled);
    // The marker text would be gone if the step had rewritten the file while the worker was still
    // busy with it.
    EXPECT_EQ(TempDir::Read("pelorix/PlanePosition.txt"), "being posted");
    EXPECT_TRUE(log.Contains("Cannot share, Upload problem. You must be able to share at least one aircraft to use "
                             "the network feature"));
    // Off again, so the tests that follow run without sharing.
    F().m_sharingItem->Check(false);
    Menu(kIdEnableSharing, 0);
}

TEST_F(FrameCommands, FtpDialogStoresCheckedValuesWithoutWritingTheFile)
{
    Config().FTPScreenshotTimeRate = 0; // only an edited config.ini holds this
    Config().FTPScreenshotDirectory = "/";
    // The text is kept to prove at the end that OK changed the values in memory only.
    const std::string iniBefore = ConfigIni();
    {
        // The close box changes nothing.
        DialogScript dialogs;
        dialogs.Answer(wxID_CANCEL);
        Menu(kIdUploadScreenshots);
        EXPECT_EQ(dialogs.m_shown[0].title, "FTP Image Upload");
    }
    // Still 0, although the dialog's spin control cannot hold that: cancelling must not bring the
    // corrected value back into the settings.
    EXPECT_EQ(Config().FTPScreenshotTimeRate, 0);

    TempDir site;
    // Writing a file into it is what creates the upload folder on the server's side.
    site.Write("upload/.keep", "");
    LoopbackFtpServer server(site.Path());
    // Port 0 would mean that the server has no port to connect to.
    ASSERT_NE(server.Port(), 0);
    const wxString address = server.Address();
    DialogScript dialogs;
    dialogs.Then([&address](wxDialog* dialog) {
        auto* ftp = dynamic_cast<FtpUploadDialog*>(dialog);
        EXPECT_NE(ftp, nullptr);
        if (!ftp)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(ftp->GetName(), "dialog");
        EXPECT_EQ(ftp->m_fileName->GetValue(), "Screenshot");
        EXPECT_EQ(ftp->m_fileType->GetStringSelection(), "PNG");
        EXPECT_EQ(ftp->m_timeRate->GetValue(), 1); // the spin control reads back within 1 to 1200
        EXPECT_TRUE(ftp->m_password->HasFlag(wxTE_PASSWORD));
        ftp->m_fileName->SetValue("globe");
        ftp->m_fileType->SetSelection(0);
        // FTP ends a command at the line break, so this name would go out as two lines, the second
        // one a command. The form has to refuse it before anything is stored or sent.
        ftp->m_username->ChangeValue("tester\r\nDELE index.html");
        ftp->m_password->SetValue("secret");
        ftp->m_serverAddress->SetValue(address);
        ftp->m_directory->SetValue("upload");
        ftp->m_automaticUpload->SetValue(true);
        return static_cast<int>(wxID_OK);
    });
    dialogs.Answer(wxID_OK); // the line-break message
    dialogs.Then([](wxDialog* dialog) {
        // Shown again with what was typed, to put the field right.
        auto* ftp = dynamic_cast<FtpUploadDialog*>(dialog);
        EXPECT_NE(ftp, nullptr);
        if (!ftp)
            return static_cast<int>(wxID_CANCEL);
        // The file name typed in the first pass is still there, so one wrong field does not cost
        // the user the others.
        EXPECT_EQ(ftp->m_fileName->GetValue(), "globe");
        ftp->m_username->SetValue("tester");
        return static_cast<int>(wxID_OK);
    });
    Menu(kIdUploadScreenshots);
    // The first form, the message about the user name, and the form again.
    ASSERT_EQ(dialogs.m_shown.size(), 3u);
    EXPECT_TRUE(dialogs.m_shown[1].message.StartsWith("The user name must be a single line"))
        << dialogs.m_shown[1].message;
    EXPECT_EQ(Config().FTPScreenshotFilename, "globe");
    EXPECT_EQ(Config().FTPScreenshotFileType, 0);
    EXPECT_EQ(Config().FTPScreenshotUsername, "tester");
    EXPECT_EQ(Config().FTPScreenshotServerAddress, address);
    // A slash is added to the typed "upload", so that the file name can be appended directly.
    EXPECT_EQ(Config().FTPScreenshotDirectory, "upload/");
    EXPECT_TRUE(Config().FTPScreenshotAutomaticUpload);
    // The 0 from the start has become 1, because OK stores what the spin control reads back.
    EXPECT_EQ(Config().FTPScreenshotTimeRate, 1);
    EXPECT_EQ(ConfigIni(), iniBefore) << "the dialog leaves config.ini to the next save";
    // Switched off, so that no timed upload starts during later tests.
    Config().FTPScreenshotAutomaticUpload = false;

    // One screenshot of the globe goes up at once, with the values just stored.
    const std::string uploaded = site.File("upload/globe.jpg");
    // Waits for the server's record of transfers and not for the picture itself, which could be
    // seen while it is still being written.
    ASSERT_TRUE(RunEventsUntil(
        [&] { return TempDir::Read(site.File(".transfers")).find("globe.jpg") != std::string::npos; }, 15000));
    wxImage picture(uploaded, wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(picture.IsOk());
    // Size in real pixels, as for the saved screenshot: the upload carries the whole globe view.
    EXPECT_EQ(picture.GetSize(), F().m_globe->GetClientSize() * F().m_globe->GetContentScaleFactor());
}

TEST_F(FrameCommands, HelpMenuOpensPagesAndDocumentsThroughTheLauncherAndWritesTheReport)
{
    // For the length of this test the commands hand their pages and files to this recorder, so no
    // browser or viewer starts.
    ScopedRecordingLauncher launcher;
    // A reference to the recorder's own list, so clear() below empties what the next commands add
    // to.
    std::vector<wxString>& opened = launcher.m_opened;
    Menu(kIdVelmarWebsite);
    Menu(kIdSoftwareStatus);
    Menu(kIdCheckForUpdates);
    EXPECT_EQ(opened, (std::vector<wxString>{
                          "http://127.0.0.1:9/", "http://127.0.0.1:9/avionics/status.php",
                          "http://127.0.0.1:9/VersionCheck/VersionCheck.php?product=100001&version=1.1.4.10"}));
    opened.clear();

    // A document that is not there is reported, not opened.
    const wxString manual = WorkingFolder() + "/manual/Manual.pdf";
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(kIdManual);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].message, "This document is not installed:\n\n" + manual);
    }
    // The message must come in place of the launch; a recorded path here would mean that both
    // happened.
    EXPECT_TRUE(opened.empty());
    // Written into the configuration's folder, which is also the working folder in which the
    // command looks for its documents.
    s_harness->m_config->Dir().Write("manual/Manual.pdf", "%PDF-1.4\n");
    ASSERT_TRUE(wxCopyFile(PictureFolder() + "/ReleaseNotes.txt", "ReleaseNotes.txt"));
    Menu(kIdManual);
    Menu(kIdReleaseNotes);
    EXPECT_EQ(opened, (std::vector<wxString>{manual, WorkingFolder() + "/ReleaseNotes.txt"}));
    opened.clear();

    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(kIdSystemReport);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "Information is bieng collected");
    }
    // The folder is opened, not the report, so the user finds the file in it.
    EXPECT_EQ(opened, std::vector<wxString>{WorkingFolder() + "/"});
    const std::string report = TempDir::Read("DiagnosticsFile.txt");
    // Fixed numbers: the tests have to run on a display of this size and depth.
    EXPECT_NE(report.find("[Display]\nScreen: 1280 x 1024, 24 bits per pixel\n"), std::string::npos) << report;
    EXPECT_NE(report.find("OpenGL renderer: "), std::string::npos) << report;
    EXPECT_NE(report.find("Connection: Connected on COM1"), std::string::npos) << report;

    // Two menu ids lead to the same box, so both are put through the same checks.
    for (const int id : {kIdAbout, kIdSpareAbout})
    {
        DialogScript dialogs;
        dialogs.Answer(wxID_OK);
        Menu(id);
        ASSERT_EQ(dialogs.m_shown.size(), 1u);
        EXPECT_EQ(dialogs.m_shown[0].title, "About");
        const int32_t* v = Config().m_firmwareVersion;
        EXPECT_NE(dialogs.m_shown[0].message.Find(
                      wxString::Format("Receiver Firmware Version: %d.%d.%d.%d \n\n", v[0], v[1], v[2], v[3])),
                  wxNOT_FOUND)
            << dialogs.m_shown[0].message;
    }
}

TEST_F(FrameCommands, IdsThatNoControlSendsDoNothing)
{
    DialogScript dialogs; // any dialog would fail the test
    for (const int id : {6031, 6041, 6048, 6049, 6050})
        Menu(id);
    EXPECT_TRUE(dialogs.m_shown.empty());
}

// It needs a window of its own, because the one shared by the suite has long drawn its first
// frame.
TEST(FrameScreenshot, BeforeTheGlobesFirstFrameNothingIsWrittenAndTheUserIsTold)
{
    FrameHarness harness;
    harness.Start();
    // No event has run since the window was built: the globe has not drawn, and with
    // its pane hidden it does not draw while the file dialog is open either.
    ASSERT_FALSE(harness.m_frame->m_globe->HasDrawnFrame());
    // Hidden through the menu command, so that the events run while the file dialog is open cannot
    // make the globe draw.
    wxCommandEvent hide(wxEVT_MENU, kIdToggleRadarWindow);
    harness.m_frame->GetEventHandler()->ProcessEvent(hide);
    const wxString path = wxGetCwd() + "/early.png";
    {
        DialogScript dialogs;
        dialogs.Then([&](wxDialog* dialog) { return ChooseFileOnScreen(dialog, path); });
        dialogs.Answer(wxID_OK);
        wxCommandEvent event(wxEVT_MENU, kIdTakeScreenshot);
        harness.m_frame->GetEventHandler()->ProcessEvent(event);
        // The file dialog and then the message: the user has already picked a name when the
        // missing picture is noticed.
        ASSERT_EQ(dialogs.m_shown.size(), 2u);
        EXPECT_TRUE(dialogs.m_shown[1].message.StartsWith("The globe has not drawn its first picture yet"));
    }
    // Confirms that the condition under test held to the end; a globe that had drawn meanwhile
    // would make the result meaningless.
    EXPECT_FALSE(harness.m_frame->m_globe->HasDrawnFrame());
    EXPECT_FALSE(wxFileExists(path));
    harness.Stop();
}
