// Window test of the keys the program's dialogs answer: Enter and Escape, pressed on the real shown dialog under a window manager.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/FirstRunDialog.h"
#include "app/ui/FtpUploadDialog.h"
#include "app/ui/HexCodeDialog.h"
#include "browser/ViewerFlightLog.h"
#include "browser/ui/AircraftSearch.h"
#include "browser/ui/AircraftViewer.h"
#include "browser/ui/ListChoice.h"
#include "model/zrAircraftList.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"

namespace
{

// What ShowModal returns when the keys left the dialog open.
constexpr int kStillOpen = -12345;

using Focus = std::function<wxWindow*(wxDialog*)>;
// What the user does with the mouse on the shown dialog before the keys (opens a list,
// selects a row).
using Prepare = std::function<void(wxDialog*, wxUIActionSimulator&)>;
// What the dialog shows after a key that left it open.
using Look = std::function<std::string(wxDialog*)>;

// Clicks the middle of the window, as the X server delivers a click.
void ClickOn(wxUIActionSimulator& mouse, wxWindow* window, wxPoint at = wxDefaultPosition)
{
    if (at == wxDefaultPosition)
        at = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    mouse.MouseMove(window->ClientToScreen(at));
    RunEventsFor(100);
    mouse.MouseClick();
    RunEventsFor(400);
}

// Presses the keys on the dialog once it is up, with the keyboard focus in the given
// control (the control a user would be typing in), after the user's clicks, as the X
// server delivers them. After each key it notes what the dialog shows ("ended" once the
// key ended it). The dialog is ended with kStillOpen when the keys did not end it.
// Dialogs that the keys open over it are noted by their title, and not shown. Each step
// runs from the dialog's own loop: a key that ends the dialog must end that loop.
class PressKeysOnShownDialog : public wxModalDialogHook
{
public:
    PressKeysOnShownDialog(std::vector<int> keys, Focus focus, Prepare prepare, Look look)
        : m_keys(std::move(keys)), m_focus(std::move(focus)), m_prepare(std::move(prepare)), m_look(std::move(look))
    {
        Register();
    }
    ~PressKeysOnShownDialog() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (m_dialog)
        {
            auto* viewer = dynamic_cast<AircraftViewer*>(dialog);
            m_opened.push_back(dialog->GetTitle().ToStdString() +
                               (viewer ? " " + viewer->m_hexText->GetValue().ToStdString() : ""));
            return wxID_CANCEL;
        }
        m_dialog = dialog;
        m_tick.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        m_tick.Start(400);
        return wxID_NONE; // shown for real
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog != m_dialog)
            return;
        m_tick.Stop();
        if (m_pressed > m_shown.size())
            m_shown.push_back("ended");
    }

    std::vector<std::string> m_shown;
    std::vector<std::string> m_opened;

private:
    void Step()
    {
        wxUIActionSimulator user;
        if (!m_ready)
        {
            user.MouseMove(m_dialog->GetScreenRect().GetPosition() + wxPoint(20, 20));
            m_dialog->Raise();
            if (wxWindow* target = m_focus ? m_focus(m_dialog) : nullptr)
                target->SetFocus();
            RunEventsFor(100);
            if (m_prepare)
                m_prepare(m_dialog, user);
            m_ready = true;
            return;
        }
        if (m_pressed > 0)
            m_shown.push_back(m_look ? m_look(m_dialog) : "open");
        if (m_pressed < m_keys.size())
        {
            user.Char(m_keys[m_pressed++]);
            return;
        }
        m_tick.Stop();
        m_dialog->EndModal(kStillOpen);
    }

    std::vector<int> m_keys;
    Focus m_focus;
    Prepare m_prepare;
    Look m_look;
    wxDialog* m_dialog = nullptr;
    bool m_ready = false;
    size_t m_pressed = 0;
    wxTimer m_tick;
};

class DialogKeysTest : public ConfigFixture
{
protected:
    DialogKeysTest() : m_list(nullptr) {}

    // The aircraft 400A1B of the flight log, live, with its three flights.
    AircraftRecord* LiveAircraft()
    {
        AircraftRecord* r = m_list.NewRecord();
        r->Add(zrAircraftAttribute(), kAircraftColumnCount);
        (*r)[m_list.GetColumnPosition(colHex)].SetLong(0x400A1B);
        (*r)[m_list.GetColumnPosition(colHex)].SetShowHex(true);
        (*r)[m_list.GetColumnPosition(colRegistration)].SetString("G-EZUA");
        return r;
    }

    ViewerFlightLog m_log;
    zrAircraftList m_list;
};

} // namespace

// Each dialog answers Enter and Escape as its buttons do: Enter presses the one way
// forward where there is one, Escape leaves as the close box or the Close/Cancel button
// does. An open drop-down list or pop-up takes Escape first: one Escape closes the list
// only, the next one the dialog. What each button does stays as it was.
TEST_F(DialogKeysTest, EnterAndEscapeDoWhatTheDialogsButtonsDo)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";

    using Make = std::function<wxDialog*()>;
    const Focus none;
    const auto named = [](const char* name) { return [name](wxDialog* d) { return d->FindWindow(name); }; };
    const Make settings = [this] {
        auto* dialog = new GlobalConfigDialog(nullptr, Config());
        dialog->FillPages();
        return dialog;
    };
    const Make search = [this] { return new AircraftSearch(&m_list, nullptr); };
    const Make firstRun = [] { return new FirstRunDialog(nullptr); };
    const Make hexCode = [] { return new HexCodeDialog(nullptr); };
    const Make ftp = [] {
        FtpUploadForm form;
        form.fileName = "shot";
        form.serverAddress = "127.0.0.1";
        return new FtpUploadDialog(nullptr, form);
    };
    const Make viewer = [this] { return new AircraftViewer(nullptr, LiveAircraft(), &m_list); };
    const auto searchField = [](wxDialog* d) -> wxWindow* { return static_cast<AircraftSearch*>(d)->GetSearchField(); };
    const auto registration = [](wxDialog* d) -> wxWindow* {
        return static_cast<AircraftViewer*>(d)->m_registrationText;
    };
    const auto ftpServer = [](wxDialog* d) -> wxWindow* { return static_cast<FtpUploadDialog*>(d)->m_serverAddress; };

    // The user's clicks before the keys.
    const Prepare openFlightList = [](wxDialog* d, wxUIActionSimulator& user) {
        ListChoice* choice = static_cast<AircraftViewer*>(d)->m_flightChoice;
        ClickOn(user, choice);
        EXPECT_TRUE(RunEventsUntil([&] { return choice->IsPopupShown(); }, 2000)) << "the flight list did not open";
    };
    const auto openChoice = [](std::function<wxChoice*(wxDialog*)> choice) -> Prepare {
        return [choice](wxDialog* d, wxUIActionSimulator& user) { ClickOn(user, choice(d)); };
    };
    const Prepare openFileType = openChoice([](wxDialog* d) { return static_cast<FtpUploadDialog*>(d)->m_fileType; });
    const Prepare openMarkerType = openChoice(
        [](wxDialog* d) -> wxChoice* { return static_cast<GlobalConfigDialog*>(d)->DisplayChoiceMarkerType; });
    // Finds "4" (four aircraft of the flight log, 4CA2D6 second) and, when asked, clicks the second row.
    const auto findFour = [](bool selectRow) -> Prepare {
        return [selectRow](wxDialog* d, wxUIActionSimulator& user) {
            auto* search = static_cast<AircraftSearch*>(d);
            search->GetSearchField()->SetValue("4");
            wxGrid* grid = search->GetResultGrid();
            ASSERT_GE(grid->GetNumberRows(), 2);
            if (selectRow)
            {
                const wxRect cell = grid->CellToRect(1, 0);
                ClickOn(user, grid->GetGridWindow(),
                        grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2));
                EXPECT_EQ(grid->GetSelectedRows(), wxArrayInt(1, 1));
                wxWindow* focus = wxWindow::FindFocus();
                EXPECT_TRUE(focus && (focus == grid || focus->GetParent() == grid))
                    << "the click left the keyboard elsewhere";
            }
            else
            {
                search->GetSearchField()->SetFocus();
                RunEventsFor(100);
            }
        };
    };
    // The flight list's state and the flight whose note shows.
    const Look flightList = [](wxDialog* d) {
        auto* v = static_cast<AircraftViewer*>(d);
        return std::string(v->m_flightChoice->IsPopupShown() ? "list open" : "list closed") + ", flight " +
               std::to_string(v->GetCurrentFlight());
    };

    struct Case
    {
        const char* name;
        Make make;
        Focus focus;
        Prepare prepare;
        std::vector<int> keys;
        std::vector<std::string> shown; // after each key
        int ended;                      // what ShowModal returns
        Look look = nullptr;
        std::vector<std::string> opened = {}; // dialogs the keys opened over it
    };
    const Case cases[] = {
        // The close box's way: the dialog ends and its owner saves what was edited.
        {"Settings, Escape", settings, none, nullptr, {WXK_ESCAPE}, {"ended"}, wxID_CANCEL},
        {"Settings, Escape with the marker choice open",
         settings,
         none,
         openMarkerType,
         {WXK_ESCAPE, WXK_ESCAPE},
         {"open", "ended"},
         wxID_CANCEL},
        // "Close" ends the search with 0.
        {"Find Aircraft, Escape in the search field", search, searchField, nullptr, {WXK_ESCAPE}, {"ended"}, 0},
        // Enter on a selected row opens it, as a double click does; the search stays.
        {"Find Aircraft, Enter on a selected row",
         search,
         none,
         findFour(true),
         {WXK_RETURN},
         {"open"},
         kStillOpen,
         nullptr,
         {"Aircraft Viewer 4CA2D6"}},
        {"Find Aircraft, Enter with no row selected",
         search,
         none,
         findFour(false),
         {WXK_RETURN},
         {"open"},
         kStillOpen},
        {"First run setup, Enter in the latitude",
         firstRun,
         named("EditBoxStartBoxLatitude"),
         nullptr,
         {WXK_RETURN},
         {"ended"},
         wxID_OK},
        {"First run setup, Escape",
         firstRun,
         named("EditBoxStartBoxLatitude"),
         nullptr,
         {WXK_ESCAPE},
         {"ended"},
         wxID_CANCEL},
        {"Add New Aircraft, Enter after the code", hexCode, named("text"), nullptr, {WXK_RETURN}, {"ended"}, wxID_OK},
        {"Add New Aircraft, Escape", hexCode, named("text"), nullptr, {WXK_ESCAPE}, {"ended"}, wxID_CANCEL},
        {"FTP Image Upload, Enter in the server address", ftp, ftpServer, nullptr, {WXK_RETURN}, {"ended"}, wxID_OK},
        {"FTP Image Upload, Escape", ftp, ftpServer, nullptr, {WXK_ESCAPE}, {"ended"}, wxID_CANCEL},
        {"FTP Image Upload, Enter as it opens", ftp, none, nullptr, {WXK_RETURN}, {"ended"}, wxID_OK},
        {"FTP Image Upload, Escape with the type choice open",
         ftp,
         none,
         openFileType,
         {WXK_ESCAPE, WXK_ESCAPE},
         {"open", "ended"},
         wxID_CANCEL},
        // OK saves (1), Cancel saves nothing (0).
        {"Aircraft viewer, Enter in the registration", viewer, registration, nullptr, {WXK_RETURN}, {"ended"}, 1},
        // Where the dialog puts the keyboard as it opens, not in the flights grid, which
        // takes Enter for itself.
        {"Aircraft viewer, Enter as it opens", viewer, none, nullptr, {WXK_RETURN}, {"ended"}, 1},
        {"Aircraft viewer, Escape", viewer, registration, nullptr, {WXK_ESCAPE}, {"ended"}, 0},
        // The list closes without a pick, and the viewer stays open.
        {"Aircraft viewer, Escape with the flight list open",
         viewer,
         none,
         openFlightList,
         {WXK_DOWN, WXK_ESCAPE, WXK_ESCAPE},
         {"list open, flight 0", "list closed, flight 0", "ended"},
         0,
         flightList},
        // Enter in the open list picks the flight; it does not press OK.
        {"Aircraft viewer, Enter in the open flight list",
         viewer,
         none,
         openFlightList,
         {WXK_DOWN, WXK_RETURN},
         {"list open, flight 0", "list closed, flight 1"},
         kStillOpen,
         flightList},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog(c.make());
        PressKeysOnShownDialog press(c.keys, c.focus, c.prepare, c.look);
        EXPECT_EQ(dialog->ShowModal(), c.ended);
        EXPECT_EQ(press.m_shown, c.shown);
        EXPECT_EQ(press.m_opened, c.opened);
        dialog.reset();
        RunEventsFor(50);
    }
}
