// Window tests of USBComportDialog: its layout, looking for the receiver on a typed port, and Quit.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "db/SQLiteDatabase.h"
#include "support/SimProcess.h"
#include "receiver/ui/USBComportDialog.h"
#include "session/zrDatabase.h"
#include "receiver/zrUsbReader.h"
#include "support/ConfigFixture.h"
#include "support/CapturedStderr.h"
#include "support/EventLoopWait.h"
#include "support/PseudoTerminal.h"
#include "support/ScopedOtherUser.h"
#include "support/TestLog.h"
#include "support/ScreenWithWindowManager.h" // last: X11's macros clash with names above

namespace
{
class FrameworkLogToStderr : public ::testing::Environment
{
public:
    void SetUp() override { delete wxLog::SetActiveTarget(new wxLogStderr); }
};
const auto* const g_frameworkLog = ::testing::AddGlobalTestEnvironment(new FrameworkLogToStderr);

void Click(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// Answers the "not found" message box and remembers what it said.
class ExpectNotFoundMessage : public wxExpectModal<wxMessageDialog>
{
public:
    ExpectNotFoundMessage(wxString& caption, wxString& text)
        : wxExpectModal<wxMessageDialog>(wxID_OK), m_caption(caption), m_text(text)
    {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_caption = dialog->GetTitle();
        m_text = dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString& m_caption;
    wxString& m_text;
};

class USBComportDialogTest : public ::testing::Test
{
protected:
    USBComportDialogTest() : m_pattern("SKYLOOM_COM_PATTERN", m_dir.File("com%d")) {}

    std::string Link(int n) const { return m_dir.File("com" + std::to_string(n)); }

    // COM1 leads to a device as a USB receiver's is on Debian (root's, group
    // dialout, mode 660), which the user nobody may not open.
    void PlugInADeviceTheUserMayNotOpen()
    {
        ASSERT_TRUE(m_device.Ready());
        ASSERT_TRUE(m_device.LikeAUsbSerialDevice());
        ASSERT_EQ(chmod(m_dir.Path().c_str(), 0755), 0); // the user's own folder, which the user can enter
        ASSERT_EQ(symlink(m_device.Device().c_str(), Link(1).c_str()), 0);
    }
    // The advice the port question shows for that device.
    std::string RefusedAdvice() const
    {
        return Link(1) + " is plugged in but cannot be opened: permission denied.\nIt belongs to the group dialout. "
                         "Add yourself to that group with\n    sudo usermod -aG dialout $USER\nthen log out and in again.";
    }

    // Shows the dialog modally, types the text and presses "Look for Receiver"
    // once the modal loop runs; then runs `after` inside the loop.
    int TypeAndLook(USBComportDialog& dialog, const wxString& text, std::function<void()> after = {})
    {
        wxTheApp->CallAfter([&dialog, text, after] {
            dialog.GetPortText()->SetValue(text);
            Click(dialog, USBComportDialog::kLookForReceiverId);
            if (after)
                after();
        });
        return dialog.ShowModal();
    }

    TempDir m_dir;
    ScopedEnvironmentVariable m_pattern;
    zrUsbReader m_reader;
    PseudoTerminal m_device;
};

// The controls in the first layout's order and places relative to each other: the
// message, below it the port's label and field side by side, below them Quit and
// "Look for Receiver". Each is whole inside the dialog, none over another, in the
// desktop's font: the message shows every line and the last button its whole label.
// A note on devices that are there but cannot be opened, when given, stands on its
// own under the message, above the port, and shows every line.
void ExpectControlsInOrderEachWhole(const wxDialog& dialog, const wxString& refusedNote = wxString())
{
    EXPECT_GE(dialog.GetSize().x, 250);
    EXPECT_GE(dialog.GetSize().y, 200);
    struct Expected
    {
        const char* kind;
        wxString label;
        const char* name;
    };
    const wxString message =
        "The skyloom could not be detected, please check that it is plugged in.\n\nIf it is connected properly "
        "and still cannot be detected you may enter an additional com port number here.";
    std::vector<Expected> expected = {
        {"static", message, "staticText"},       {"static", "Port Number:", "staticText"},
        {"text", "", "text"},                    {"button", "Quit", "button"},
        {"button", "Look for Receiver", "button"},
    };
    if (!refusedNote.empty())
        expected.insert(expected.begin() + 1, {"static", refusedNote, "staticText"});
    std::vector<wxWindow*> children;
    for (wxWindow* child : dialog.GetChildren())
        if (child->IsShown())
            children.push_back(child);
    ASSERT_EQ(children.size(), expected.size());
    std::vector<wxRect> rects;
    size_t i = 0;
    for (wxWindow* child : children)
    {
        const Expected& e = expected[i++];
        SCOPED_TRACE(e.label);
        EXPECT_EQ(child->GetName(), e.name);
        if (std::string(e.kind) == "text")
            EXPECT_EQ(static_cast<wxTextCtrl*>(child)->GetValue(), e.label);
        else if (std::string(e.kind) == "button")
            EXPECT_EQ(child->GetLabel(), e.label);
        else // the message is wrapped: the same words, lines broken where they fit
        {
            wxString shown = child->GetLabel();
            wxString words = e.label;
            shown.Replace("\n", " ");
            words.Replace("\n", " ");
            EXPECT_EQ(shown, words);
            // Every line is drawn whole: the text's own extent fits the control.
            wxClientDC dc(child);
            dc.SetFont(child->GetFont());
            const wxSize drawn = dc.GetMultiLineTextExtent(child->GetLabel());
            EXPECT_GE(child->GetSize().x, drawn.x) << "a line cut at the right";
            EXPECT_GE(child->GetSize().y, drawn.y) << "lines cut at the bottom";
        }
        const wxRect rect = child->GetRect();
        rects.push_back(rect);
        EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(rect)) << "past the dialog's edge";
        EXPECT_GE(rect.width, child->GetBestSize().x) << "cut";
        EXPECT_GE(rect.height, child->GetBestSize().y) << "cut";
    }
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(rects[a].Intersects(rects[b])) << "controls " << a << " and " << b << " overlap";
    const size_t noted = refusedNote.empty() ? 0 : 1;
    const wxRect& text = rects[0];
    const wxRect& label = rects[1 + noted];
    const wxRect& field = rects[2 + noted];
    const wxRect& quit = rects[3 + noted];
    const wxRect& look = rects[4 + noted];
    if (noted != 0)
    {
        EXPECT_GE(rects[1].GetTop(), text.GetBottom()) << "the note stands under the message";
        EXPECT_GE(label.GetTop(), rects[1].GetBottom()) << "the note stands above the port";
    }
    EXPECT_GE(label.GetTop(), text.GetBottom());
    EXPECT_GE(field.GetLeft(), label.GetRight());
    EXPECT_GE(quit.GetTop(), std::max(label.GetBottom(), field.GetBottom()));
    EXPECT_GE(look.GetLeft(), quit.GetRight());
    EXPECT_EQ(quit.GetTop(), look.GetTop());
}

} // namespace

TEST_F(USBComportDialogTest, ControlsStandInTheirOrderEachWholeInTheDialog)
{
    USBComportDialog dialog(nullptr, &m_reader);
    EXPECT_EQ(dialog.GetTitle(), "Skyloom USB Connection Settings");
    EXPECT_EQ(dialog.GetName(), "dialog");
    const long style = dialog.GetWindowStyleFlag();
    EXPECT_TRUE(style & wxCAPTION);
    EXPECT_TRUE(style & wxSTAY_ON_TOP);
    EXPECT_FALSE(style & wxSYSTEM_MENU);
    EXPECT_FALSE(style & wxCLOSE_BOX);
    ExpectControlsInOrderEachWhole(dialog);
    EXPECT_EQ(dialog.FindWindow(6499)->GetLabel(), "Quit");
    EXPECT_EQ(dialog.FindWindow(6500)->GetLabel(), "Look for Receiver");
}

// On a desktop: the window manager's frame, known only once the dialog is shown, takes
// nothing from its contents, and the toolkit allocates no control less than it needs
// (it warns on the terminal when it must); with a note on a refused device as well.
TEST_F(USBComportDialogTest, ShownUnderAWindowManagerEveryControlStaysWhole)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";
    PlugInADeviceTheUserMayNotOpen();
    for (const bool refused : {false, true})
    {
        SCOPED_TRACE(refused ? "a device the user may not open" : "no device");
        zrUsbReader reader;
        if (refused)
        {
            ScopedOtherUser user;
            ASSERT_TRUE(user.Active());
            reader.FindReceiverPort();
        }
        CapturedStderr errors;
        {
            USBComportDialog dialog(nullptr, &reader);
            dialog.Show();
            ASSERT_TRUE(RunEventsUntil([&] { return dialog.IsShownOnScreen(); }, 5000));
            RunEventsFor(1000); // the manager's frame comes after the first mapping
            ExpectControlsInOrderEachWhole(dialog, refused ? wxString(RefusedAdvice()) : wxString());
            dialog.Hide();
        }
        const std::string said = errors.Text();
        EXPECT_EQ(said.find("Gtk-"), std::string::npos) << said;
    }
}

// A receiver that is plugged in but that the user may not open: the question says
// which device it is, why, and what to do, on a line of its own under its text.
TEST_F(USBComportDialogTest, ADeviceTheUserMayNotOpenIsNamedWithItsRemedy)
{
    PlugInADeviceTheUserMayNotOpen();
    {
        ScopedOtherUser user;
        ASSERT_TRUE(user.Active()) << "the system does not let the test open files as user nobody";
        EXPECT_EQ(m_reader.FindReceiverPort(), -1);
    }
    USBComportDialog dialog(nullptr, &m_reader);
    ASSERT_NE(dialog.GetRefusedNote(), nullptr);
    ExpectControlsInOrderEachWhole(dialog, RefusedAdvice());
}

// The scan of "Look for Receiver" meets the device: the note comes with the message box.
TEST_F(USBComportDialogTest, ALookThatMeetsADeviceTheUserMayNotOpenNamesIt)
{
    USBComportDialog dialog(nullptr, &m_reader);
    EXPECT_EQ(dialog.GetRefusedNote(), nullptr);
    ExpectControlsInOrderEachWhole(dialog);
    PlugInADeviceTheUserMayNotOpen();
    wxString caption, text;
    wxTheApp->CallAfter([&] {
        {
            ScopedOtherUser user;
            EXPECT_TRUE(user.Active());
            // No number: the scan that follows the probe of COM0 meets the device on COM1.
            wxTEST_DIALOG(Click(dialog, USBComportDialog::kLookForReceiverId), ExpectNotFoundMessage(caption, text));
        }
        ExpectControlsInOrderEachWhole(dialog, RefusedAdvice());
        dialog.EndModal(-99);
    });
    EXPECT_EQ(dialog.ShowModal(), -99);
    EXPECT_EQ(caption, "Message");
}

TEST_F(USBComportDialogTest, TheTypedPortEndsTheDialogAfterOneProbe)
{
    SimProcess sim(Link(30), m_dir.File("sim.log"));
    USBComportDialog dialog(nullptr, &m_reader);
    LogCapture log;
    EXPECT_EQ(TypeAndLook(dialog, "30"), 30);
    EXPECT_EQ(m_reader.m_comNumber, 30);
    EXPECT_STREQ(m_reader.m_portName, "COM30");
    EXPECT_FALSE(log.Contains("Find Qelx Port")) << "no scan after a successful probe";
    EXPECT_EQ(sim.LogCount("OPEN"), 1);
}

TEST_F(USBComportDialogTest, AWrongPortIsFollowedByAScan)
{
    SimProcess sim(Link(5), m_dir.File("sim.log"));
    for (const wxString& typed : {wxString("30"), wxString("not a number"), wxString("99999999999999")})
    {
        SCOPED_TRACE(typed);
        USBComportDialog dialog(nullptr, &m_reader);
        LogCapture log;
        EXPECT_EQ(TypeAndLook(dialog, typed), 5);
        EXPECT_EQ(m_reader.m_comNumber, 5);
        EXPECT_STREQ(m_reader.m_portName, "COM5");
        EXPECT_TRUE(log.Contains("Find Qelx Port"));
        EXPECT_TRUE(log.Contains("Found Qelx Port : COM5 "));
        EXPECT_FALSE(log.Contains("Port COM6 Failed to Open")) << "the scan stops at the receiver";
    }
}

TEST_F(USBComportDialogTest, NoReceiverAnywhereLeavesTheUserInTheDialog)
{
    USBComportDialog dialog(nullptr, &m_reader);
    wxString caption, text;
    bool stillOpen = false;
    wxTheApp->CallAfter([&] {
        dialog.GetPortText()->SetValue("12");
        // The message box is shown inside the button handler.
        wxTEST_DIALOG(Click(dialog, USBComportDialog::kLookForReceiverId), ExpectNotFoundMessage(caption, text));
        stillOpen = dialog.IsModal();
        dialog.EndModal(-99);
    });
    EXPECT_EQ(dialog.ShowModal(), -99);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(caption, "Message");
    EXPECT_EQ(text, "Didnt detect receiver on port provided.\n\nPlease make sure that the number given is the "
                    "correct port number, and the receiver is connected.");
}

// Quit ends the program at once with exit code 0, before anything is recorded.
// The death test re-runs this test in a child process of its own display
// connection; the child finds the parent's folder through the environment.
TEST_F(USBComportDialogTest, QuitEndsTheProgramWithCodeZeroAndRecordsNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* inherited = std::getenv("SKYLOOM_PORT_DIALOG_TEST_DIR");
    const std::string dir = inherited ? inherited : m_dir.Path();
    ScopedEnvironmentVariable shared("SKYLOOM_PORT_DIALOG_TEST_DIR", dir);
    ScopedEnvironmentVariable pattern("SKYLOOM_COM_PATTERN", dir + "/com%d");
    // Quit ends the process from inside a handler, with the session and the dialog
    // still alive: a leak check at that exit would only report those.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ScopedEnvironmentVariable noLeakCheck("ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0");
    EXPECT_EXIT(
        {
            ScopedWorkingDir cwd(dir);
            InstallPortDialog();
            zrDatabase session(0);
            wxTheApp->CallAfter([] {
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<USBComportDialog*>(window))
                        Click(*dialog, USBComportDialog::kQuitId);
            });
            session.ConnectReceiver(nullptr);
            std::exit(7); // not reached when Quit works
        },
        ::testing::ExitedWithCode(0), "");
    // The flight log exists with its tables, and no session was recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir + "/Qelx.sqb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM Sessions;", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
