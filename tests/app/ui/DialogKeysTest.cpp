// Window test of the keys the program's dialogs answer: Enter and Escape, pressed on the real shown dialog.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

#include "app/ui/FirstRunDialog.h"
#include "app/ui/HexCodeDialog.h"
#include "browser/ui/AircraftSearch.h"
#include "settings/ui/GlobalConfigDialog.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"

namespace
{

// What ShowModal returns when the key left the dialog open.
constexpr int kStillOpen = -12345;

// Presses the key on the dialog once it is up, with the keyboard focus in the given
// control (the control a user would be typing in), as the X server delivers it. The
// dialog is ended with kStillOpen when the key did not end it.
class PressKeyOnShownDialog : public wxModalDialogHook
{
public:
    PressKeyOnShownDialog(int key, std::function<wxWindow*(wxDialog*)> focus)
        : m_key(key), m_focus(std::move(focus))
    {
        Register();
    }
    ~PressKeyOnShownDialog() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        m_press.Bind(wxEVT_TIMER, [this, dialog](wxTimerEvent&) {
            wxUIActionSimulator keys;
            keys.MouseMove(dialog->GetScreenRect().GetPosition() + wxPoint(20, 20));
            dialog->Raise();
            if (wxWindow* target = m_focus(dialog))
                target->SetFocus();
            RunEventsFor(100);
            keys.Char(m_key);
            m_giveUp.StartOnce(1500);
        });
        m_giveUp.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
            if (dialog->IsModal())
                dialog->EndModal(kStillOpen);
        });
        m_press.StartOnce(300);
        return wxID_NONE; // shown for real
    }
    void Exit(wxDialog*) override
    {
        m_press.Stop();
        m_giveUp.Stop();
    }

private:
    int m_key;
    std::function<wxWindow*(wxDialog*)> m_focus;
    wxTimer m_press;
    wxTimer m_giveUp;
};

class DialogKeysTest : public ConfigFixture
{
};

} // namespace

// Each dialog answers Enter and Escape as its buttons do: Enter presses the one way
// forward where there is one, Escape leaves as the close box or the Close/Cancel button
// does. What each button does stays as it was.
TEST_F(DialogKeysTest, EnterAndEscapeDoWhatTheDialogsButtonsDo)
{
    using Make = std::function<wxDialog*()>;
    using Focus = std::function<wxWindow*(wxDialog*)>;
    const auto none = [](wxDialog*) -> wxWindow* { return nullptr; };
    const auto named = [](const char* name) { return [name](wxDialog* d) { return d->FindWindow(name); }; };
    const Make settings = [this] {
        auto* dialog = new GlobalConfigDialog(nullptr, Config());
        dialog->FillPages();
        return dialog;
    };
    const Make search = [] { return new AircraftSearch(nullptr, nullptr); };
    const Make firstRun = [] { return new FirstRunDialog(nullptr); };
    const Make hexCode = [] { return new HexCodeDialog(nullptr); };
    const auto searchField = [](wxDialog* d) -> wxWindow* {
        return static_cast<AircraftSearch*>(d)->GetSearchField();
    };

    struct Case
    {
        const char* name;
        Make make;
        int key;
        Focus focus;
        int ended; // what ShowModal returns
    };
    const Case cases[] = {
        // The close box's way: the dialog ends and its owner saves what was edited.
        {"Settings, Escape", settings, WXK_ESCAPE, none, wxID_CANCEL},
        // "Close" ends the search with 0.
        {"Find Aircraft, Escape in the search field", search, WXK_ESCAPE, searchField, 0},
        {"First run setup, Enter in the latitude", firstRun, WXK_RETURN, named("EditBoxStartBoxLatitude"), wxID_OK},
        {"First run setup, Escape", firstRun, WXK_ESCAPE, named("EditBoxStartBoxLatitude"), wxID_CANCEL},
        {"Add New Aircraft, Enter after the code", hexCode, WXK_RETURN, named("text"), wxID_OK},
        {"Add New Aircraft, Escape", hexCode, WXK_ESCAPE, named("text"), wxID_CANCEL},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog(c.make());
        PressKeyOnShownDialog press(c.key, c.focus);
        EXPECT_EQ(dialog->ShowModal(), c.ended);
        dialog.reset();
        RunEventsFor(50);
    }
}
