// Window tests of the first-run setup dialog, answered through a modal dialog hook.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <deque>
#include <functional>

#include "app/FirstRunSetup.h"
#include "app/ui/FirstRunDialog.h"
#include "config/Location.h"
#include "support/ConfigFixture.h"
#include "support/GuiEvents.h"

namespace
{

// Fills the setup dialog from a script of answers and records every message box.
class ScriptedDialogs : public wxModalDialogHook
{
public:
    // One pass through the setup dialog: the texts to type into the two fields, and the id that
    // ShowModal then gives its caller.
    struct Answer
    {
        int id;
        const char* latitude;
        const char* longitude;
    };
    // The hook works from construction to destruction, so the object must be alive before the
    // setup runs. The answers are stored before Register makes the hook reachable.
    explicit ScriptedDialogs(std::deque<Answer> answers) : m_answers(std::move(answers)) { Register(); }
    ~ScriptedDialogs() override { Unregister(); }
    // Any id other than wxID_NONE returned from here becomes ShowModal's result without the dialog
    // coming up. The setup then reads the fields as if a user had typed into them and pressed that
    // button.
    int Enter(wxDialog* dialog) override
    {
        // Message boxes are sorted out first, because they have no position fields and must not
        // use up an answer.
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            m_messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        m_titles.push_back(dialog->GetTitle());
        m_sizes.push_back(dialog->GetSize());
        auto* latitude = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("EditBoxStartBoxLatitude"));
        auto* longitude = dynamic_cast<wxTextCtrl*>(dialog->FindWindow("EditBoxStartBoxLongitude"));
        EXPECT_TRUE(latitude && longitude && dialog->FindWindow("ButtonStartBoxOk"));
        // Cancel when the script is used up: front() on an empty deque is undefined, and an OK
        // here could keep the setup asking without end.
        if (!latitude || !longitude || m_answers.empty())
            return wxID_CANCEL;
        // Checked before typing. A pass that follows refused values must start from the default
        // again, not from the text typed the time before.
        EXPECT_EQ(latitude->GetValue(), "0.0");
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        latitude->SetValue(answer.latitude);
        longitude->SetValue(answer.longitude);
        return answer.id;
    }
    void Exit(wxDialog*) override {}

    // Taken from the front, one for each setup dialog shown; message boxes take none.
    std::deque<Answer> m_answers;
    std::vector<wxString> m_titles;
    std::vector<wxSize> m_sizes;
    std::vector<wxString> m_messages;
};

TEST(FirstRunDialog, HasItsControlsInPlace)
{
    ScopedGlobalConfig config;
    FirstRunDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "First run setup");
    EXPECT_EQ(dialog.GetName(), "dialog");
    auto* ok = dialog.FindWindow("ButtonStartBoxOk");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->GetId(), wxID_OK);
    EXPECT_EQ(ok->GetLabel(), "Lets get started");
    EXPECT_EQ(dialog.m_latitude->GetValue(), "0.0");
    EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow("StaticTextStartBox1"))->GetLabel(),
              "For the reciever to work best you need to enter the");
    // Created in this order (the order the keyboard walks them).
    const std::vector<wxString> order = {"StaticTextStartBox10",    "StaticTextStartBox9",      "StaticTextStartBox8",
                                         "StaticTextStartBox7",     "StaticTextStartBox6",      "StaticTextStartBox5",
                                         "EditBoxStartBoxLatitude", "EditBoxStartBoxLongitude", "StaticTextStartBox4",
                                         "StaticTextStartBox3",     "StaticTextStartBox2",      "StaticTextStartBox1",
                                         "ButtonStartBoxOk"};
    std::vector<wxString> children;
    for (wxWindow* child : dialog.GetChildren())
        children.push_back(child->GetName());
    // Compared as whole lists, so a control added, removed or created at another place fails here.
    EXPECT_EQ(children, order);
}

TEST(FirstRunDialog, EveryTextIsShownWholeInReadingOrder)
{
    ScopedGlobalConfig config;
    // On the heap because Destroy() deletes the dialog itself, later, from the event loop; a
    // dialog on the stack would be deleted twice.
    auto* dialog = new FirstRunDialog(nullptr);
    dialog->Show();
    WaitForPaint(dialog);
    const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
    std::vector<wxRect> taken;
    // Each control is compared with those before it in the list, so every pair is tested once: 13
    // controls make 78 pairs.
    for (wxWindow* child : dialog->GetChildren())
    {
        SCOPED_TRACE(child->GetName().ToStdString());
        const wxRect rect = child->GetRect();
        EXPECT_TRUE(client.Contains(rect)) << "outside the dialog";
        EXPECT_GE(rect.width, child->GetBestSize().x) << "clipped";
        EXPECT_GE(rect.height, child->GetBestSize().y) << "clipped";
        if (auto* text = dynamic_cast<wxStaticText*>(child))
        {
            // A second measure taken from the text and its font, independent of the best size the
            // control reports.
            EXPECT_GE(rect.width, text->GetTextExtent(text->GetLabel()).x) << "clipped";
        }
        for (const wxRect& other : taken)
            EXPECT_FALSE(rect.Intersects(other)) << "overlaps another control";
        taken.push_back(rect);
    }
    auto top = [&](const char* name) { return dialog->FindWindow(name)->GetRect().GetTop(); };
    auto left = [&](const char* name) { return dialog->FindWindow(name)->GetRect().GetLeft(); };
    const char* downwards[] = {"StaticTextStartBox1",  "StaticTextStartBox2", "StaticTextStartBox3",
                               "StaticTextStartBox4",  "StaticTextStartBox5", "EditBoxStartBoxLatitude",
                               "StaticTextStartBox7",  "StaticTextStartBox8", "StaticTextStartBox9",
                               "StaticTextStartBox10", "ButtonStartBoxOk"};
    // Starts at 1 because each entry is compared with the one above it. The second controls of the
    // two paired rows, StaticTextStartBox6 and the longitude, are left out here, as their tops
    // equal their neighbours'; the checks below cover them.
    for (size_t i = 1; i < std::size(downwards); ++i)
        EXPECT_LT(top(downwards[i - 1]), top(downwards[i])) << downwards[i];
    EXPECT_EQ(top("StaticTextStartBox5"), top("StaticTextStartBox6"));
    EXPECT_EQ(top("EditBoxStartBoxLatitude"), top("EditBoxStartBoxLongitude"));
    EXPECT_LT(left("StaticTextStartBox5"), left("StaticTextStartBox6"));
    EXPECT_LT(left("EditBoxStartBoxLatitude"), left("EditBoxStartBoxLongitude"));
    dialog->Destroy();
    // Gives the event loop time to carry out the deletion that Destroy() queued, while the
    // configuration still exists.
    RunEventsFor(50);
}

// The pair 0, 0 is refused with one message and the dialog comes again; 45, 12.5 is accepted. "A"
// already sits at index 0, so the new location "Home" lands at index 1, and that index becomes the
// receiver location.
TEST(FirstRunDialog, InvalidValuesAskAgainAndValidOnesMakeHome)
{
    ScopedGlobalConfig config;
    config->m_locations.push_back(new Location("A", 1, 1, 0, "", true));
    int marked = -1;
    bool sent = false;
    ScriptedDialogs dialogs({{wxID_OK, "0", "0"}, {wxID_OK, "45", "12.5"}});
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main");
    // The two callbacks just note that they were called, so the setup can be tested without a
    // receiver or a real menu.
    RunFirstRunSetupDialog(
        frame, config.Config(),
        [&] {
            sent = true;
            return true;
        },
        [&](int mode) { marked = mode; });
    EXPECT_EQ(dialogs.m_titles.size(), 2u);
    EXPECT_EQ(dialogs.m_titles[0], "First run setup");
    EXPECT_EQ(dialogs.m_messages,
              std::vector<wxString>{"You gave invalid values. Please enter your latitude and longitude."});
    EXPECT_TRUE(sent);
    EXPECT_EQ(marked, 1);
    ASSERT_EQ(config->m_locations.size(), 2u);
    EXPECT_EQ(config->m_locations[1]->GetName(), "Home");
    EXPECT_EQ(config->m_receiverLocationId, 1);
    EXPECT_EQ(config->ReceiverMode, 1);
    delete frame;
}

// The typed position would be valid, so this shows that the Cancel answer decides: the text in the
// fields is ignored and no location is made.
TEST(FirstRunDialog, ClosingTheDialogKeepsMobileMode)
{
    ScopedGlobalConfig config;
    ScriptedDialogs dialogs({{wxID_CANCEL, "45", "12"}});
    RunFirstRunSetupDialog(
        nullptr, config.Config(), [] { return true; }, [](int) {});
    ASSERT_EQ(dialogs.m_messages.size(), 1u);
    EXPECT_TRUE(
        dialogs.m_messages[0].StartsWith("You didnt enter a position.\n\nThe receiver will work in Mobile mode."));
    EXPECT_TRUE(config->m_locations.empty());
    EXPECT_EQ(config->ReceiverMode, 0);
}

// The setup's dialog really shown, and left by its close box or by Escape once it is up;
// message boxes are answered and recorded.
class LeaveTheShownDialog : public wxModalDialogHook
{
public:
    // Takes the way of leaving as a function, so that one hook serves both the close box and the
    // Escape key.
    explicit LeaveTheShownDialog(std::function<void(wxDialog*)> leave) : m_leave(std::move(leave)) { Register(); }
    ~LeaveTheShownDialog() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            m_messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        ++m_shown;
        if (m_shown > 2)
            return wxID_CANCEL; // the loop the close used to start, cut short
        m_timer.Bind(wxEVT_TIMER, [this, dialog](wxTimerEvent&) { m_leave(dialog); });
        // Enter runs before the dialog's own event loop starts. The delay lets the dialog come up
        // first, and wxID_NONE below tells the toolkit to show it for real.
        m_timer.StartOnce(300);
        return wxID_NONE;
    }
    // A timer still waiting when the dialog ends would otherwise call m_leave with a dialog that
    // may be gone.
    void Exit(wxDialog*) override { m_timer.Stop(); }

    std::function<void(wxDialog*)> m_leave;
    wxTimer m_timer;
    int m_shown = 0;
    std::vector<wxString> m_messages;
};

TEST(FirstRunDialog, TheCloseBoxAndEscapeMeanNoPositionOnce)
{
    const std::pair<const char*, std::function<void(wxDialog*)>> ways[] = {
        {"close box", [](wxDialog* dialog) { dialog->Close(); }},
        {"Escape",
         [](wxDialog* dialog) {
             // A simulated key goes to whatever window has the keyboard, not to a chosen one. So
             // the pointer is moved over the dialog, and the dialog is raised and focused, before
             // the key is sent.
             wxUIActionSimulator keys;
             keys.MouseMove(dialog->GetScreenRect().GetPosition() + wxPoint(20, 20));
             dialog->Raise();
             dialog->SetFocus();
             keys.Char(WXK_ESCAPE);
         }},
    };
    // Configuration and hook are made anew for each way, so the counts start at zero and nothing
    // stored by the first way reaches the second.
    for (const auto& [way, leave] : ways)
    {
        SCOPED_TRACE(way);
        ScopedGlobalConfig config;
        bool sent = false;
        LeaveTheShownDialog dialogs(leave);
        RunFirstRunSetupDialog(
            nullptr, config.Config(),
            [&] {
                sent = true;
                return true;
            },
            [](int) {});
        EXPECT_EQ(dialogs.m_shown, 1);
        // Compared with a list of one, so a repeated message fails as surely as a missing one.
        EXPECT_EQ(dialogs.m_messages, std::vector<wxString>{FirstRunSetup::kNoPositionText});
        EXPECT_FALSE(sent);
        EXPECT_TRUE(config->m_locations.empty());
        EXPECT_EQ(config->ReceiverMode, 0);
    }
}

} // namespace
