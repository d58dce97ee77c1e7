// Window tests of the settings dialog's base: pages, controls at their scaled places, labels that fit, event routing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/ui/FitToWorkArea.h"
#include "settings/ui/GlobalConfigDialogBaseDlg.h"
#include "settings/ui/SettingsDialogHarness.h"
#include "support/EventLoopWait.h"
// Last: X11's macros clash with names above.
#include "support/UnderAWindowManager.h"
#include "support/XWindowTitled.h"

namespace
{
// A base whose handlers are all the base's own (empty) ones.
class BareDialog : public GlobalConfigDialogBaseDlg
{
public:
    // The parent may be null; the tests under a window manager pass their main window instead.
    explicit BareDialog(wxWindow* parent = nullptr) : GlobalConfigDialogBaseDlg(parent, "GlobalConfigDialogBase") {}
};

// Turns a rectangle of the unscaled layout into the one expected on this desktop, using the
// dialog's own factor so that the checks hold for any font size.
wxRect Scaled(const GlobalConfigDialogBaseDlg& dialog, int x, int y, int width, int height)
{
    LayoutRect r = dialog.LayoutScale().Rect({x, y, width, height});
    return wxRect(r.x, r.y, r.width, r.height);
}

// The lines a label takes when it wraps at word ends within the width.
int WrappedLines(wxWindow* window, const wxString& label, int width)
{
    wxClientDC dc(window);
    // Widths are measured in the window's own font, as the label is drawn in it.
    dc.SetFont(window->GetFont());
    int lines = 0;
    // Empty paragraphs are returned as well, so a blank line between two texts counts: "a\n\nb"
    // takes three lines.
    wxStringTokenizer paragraphs(label, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens())
    {
        wxString line;
        ++lines;
        wxStringTokenizer words(paragraphs.GetNextToken(), " ");
        while (words.HasMoreTokens())
        {
            wxString word = words.GetNextToken();
            wxString longer = line.empty() ? word : line + " " + word;
            // A word moves to a new line only if the current one already holds something, so a
            // single word wider than the label counts as one line, not two. With a width of 100
            // and a blank of 5, words of 60, 30 and 50 take two lines: 60 + 5 + 30 = 95 fits, and
            // adding the third does not.
            if (!line.empty() && dc.GetTextExtent(longer).x > width)
            {
                ++lines;
                line = word;
            }
            else
                line = longer;
        }
    }
    return lines;
}

// Why the control's label does not fit in it; empty when it fits.
wxString ClippedLabel(wxWindow* control)
{
    wxString label = control->GetLabel();
    if (label.empty())
        return wxString();
    wxClientDC dc(control);
    dc.SetFont(control->GetFont());
    wxSize size = control->GetSize();
    wxSize text = dc.GetMultiLineTextExtent(label);
    wxString name = control->GetName() + " \"" + label + "\"";
    // A button needs 8 pixels beside its text for the border, so a text of 92 needs a button of
    // 100; the height has no such margin.
    if (dynamic_cast<wxButton*>(control) && (text.x + 8 > size.x || text.y > size.y))
        return name + wxString::Format(": text %dx%d in a button of %dx%d", text.x, text.y, size.x, size.y);
    // The best size is used because it includes the tick box beside the text, which the text's
    // extent alone leaves out.
    if (dynamic_cast<wxCheckBox*>(control) && control->GetBestSize().x > size.x)
        return name + wxString::Format(": needs %d, has %d", control->GetBestSize().x, size.x);
    // The title needs 16 pixels more than its text, to leave room for the frame at its ends.
    if (dynamic_cast<wxStaticBox*>(control) && text.x + 16 > size.x)
        return name + wxString::Format(": title %d in a box of %d", text.x, size.x);
    if (dynamic_cast<wxStaticText*>(control))
    {
        // A label without this flag takes the size of its text, so the whole text must fit
        // unwrapped. One with the flag keeps its given size and wraps, so its lines are counted
        // instead: five lines of 17 pixels need a height of 85.
        if (!control->HasFlag(wxST_NO_AUTORESIZE))
        {
            if (size.x < text.x || size.y < text.y)
                return name + wxString::Format(": text %dx%d, label %dx%d", text.x, text.y, size.x, size.y);
        }
        else if (WrappedLines(control, label, size.x) * dc.GetCharHeight() > size.y)
            return name + wxString::Format(": %d lines of %d in %dx%d", WrappedLines(control, label, size.x),
                                           dc.GetCharHeight(), size.x, size.y);
    }
    // Controls of other kinds, such as lists and choices, are not judged and count as fitting.
    return wxString();
}

TEST(GlobalConfigDialogBaseDlg, TitleNameAndPagesInTheirOrder)
{
    BareDialog dialog;
    EXPECT_EQ(dialog.GetTitle(), "Configuration");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetId(), 1);
    // Stops the test here on a wrong count, since the loop below asks for six pages by index.
    ASSERT_EQ(dialog.Notebook->GetPageCount(), 6u);
    const char* names[] = {"Display", "Data", "Airports", "Outlines", "Alerts", "Locations"};
    const int ids[] = {1002, 1003, 1004, 1131, 1192, 1136};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(dialog.Notebook->GetPageText(i), names[i]);
        EXPECT_EQ(dialog.Notebook->GetPage(i)->GetId(), ids[i]);
        EXPECT_EQ(dialog.Notebook->GetPage(i)->GetName(), "panel");
    }
    EXPECT_EQ(dialog.Notebook->GetId(), 1001);
    EXPECT_GE(dialog.LayoutScale().Factor(), 1.0);
}

TEST(GlobalConfigDialogBaseDlg, ControlsSitAtTheirScaledPlaces)
{
    BareDialog dialog;
    // Every page's OK button: same place and size, "OK" twice and "Ok" four times.
    wxButton* oks[] = {dialog.ButtonDisplayOK,  dialog.ButtonDataOK,   dialog.ButtonAirportsOk,
                       dialog.ButtonOutlinesOk, dialog.ButtonAlertsOk, dialog.ButtonWaypointsOk};
    const char* labels[] = {"OK", "OK", "Ok", "Ok", "Ok", "Ok"};
    for (size_t i = 0; i < 6; ++i)
    {
        // A control's rectangle is relative to its page, so the same numbers hold for all six
        // buttons.
        EXPECT_EQ(oks[i]->GetRect(), Scaled(dialog, 480, 380, 121, 31)) << labels[i];
        EXPECT_EQ(oks[i]->GetLabel(), labels[i]);
        // With equal places on every page, only the parent shows that a button sits on the right
        // one.
        EXPECT_EQ(oks[i]->GetParent(), dialog.Notebook->GetPage(i));
    }
    EXPECT_EQ(dialog.ButtonAircraftTextColour->GetRect(), Scaled(dialog, 90, 30, 45, 30));
    EXPECT_EQ(dialog.ButtonAircraftTextColour->GetId(), 1007);
    EXPECT_EQ(dialog.ButtonAircraftTextColour->GetName(), "ButtonAircraftTextColour");
    EXPECT_EQ(dialog.DisplayChoiceMarkerType->GetRect(), Scaled(dialog, 26, 319, 191, 23));
    EXPECT_EQ(dialog.DisplayChoiceMarkerType->GetCount(), 3u);
    // The base fills in the three entries but selects none.
    EXPECT_EQ(dialog.DisplayChoiceMarkerType->GetSelection(), wxNOT_FOUND);
    // Only the position is compared, so the zero width and height have no effect.
    EXPECT_EQ(dialog.StaticTextAircraftText->GetPosition(), Scaled(dialog, 60, 35, 0, 0).GetPosition());
    EXPECT_EQ(dialog.SpinSecondsUntilHidden->GetName(), "wxSpinCtrl");
    EXPECT_EQ(dialog.SpinSecondsUntilHidden->GetMax(), 100);
    EXPECT_EQ(dialog.ListBoxColumnOrder->GetName(), "listBox");
    // The layout puts this control partly left of the page; a negative position is scaled like any
    // other.
    EXPECT_EQ(dialog.ComboBoxGroundSpeedUnits->GetPosition(), Scaled(dialog, -30, 415, 0, 0).GetPosition());
    EXPECT_EQ(dialog.CheckBoxLocationsRecieverLocation->GetLabel(), "Reciever location");
    EXPECT_EQ(dialog.StaticTextAlertsFilename->GetLabel(), "FileName");
    EXPECT_EQ(dialog.ButtonWaypointsModify->GetRect(), Scaled(dialog, 474, 339, 122, 30));
    wxString help = dialog.DataStaticTextAircraftLabelManagerText->GetLabel();
    // The label is compared letter for letter, spelling and blank lines included, so changing the
    // text in the dialog means changing it here.
    EXPECT_TRUE(help.StartsWith("Use this text box to create the aicraft label you will see on the display.\n\n"
                                "Common Special Charactors:\n  #a - Altitude\n"))
        << help;
    EXPECT_TRUE(help.EndsWith("  #t - Track\n\nFor more see the manual.")) << help;
    EXPECT_EQ(dialog.StaticTextAirportHelp->GetFont().GetPointSize(), 10);

    // Each page is as large as its scaled layout.
    for (size_t i = 0; i < 6; ++i)
    {
        // The minimum size is what makes the dialog reserve room for a page's whole layout,
        // whatever its controls need.
        wxSize page = dialog.Notebook->GetPage(i)->GetMinSize();
        EXPECT_EQ(page, Scaled(dialog, 0, 0, 626, 434).GetSize());
    }
}

TEST(GlobalConfigDialogBaseDlg, EveryLabelFitsItsControlAndNoControlsOverlap)
{
    BareDialog dialog;
    dialog.Show();
    // Sizes are measured only once the dialog is shown and its windows have settled, because
    // layout may still change them before that.
    SettleWindows();
    // The unit controls and "List ADS-B Messages" overlap the column order group by
    // design; the derived dialog hides them.
    const int hiddenLater[] = {1094, 1095, 1097, 1098, 1100, 1101, 1103, 1104, 1121};
    // Frames that touch by a pixel of the layout are not an overlap.
    const int touching = static_cast<int>(std::ceil(dialog.LayoutScale().Factor()));
    for (size_t i = 0; i < dialog.Notebook->GetPageCount(); ++i)
    {
        wxWindow* page = dialog.Notebook->GetPage(i);
        std::vector<wxWindow*> shown;
        for (wxWindow* control : page->GetChildren())
        {
            // Labels are checked on every control, also on those left out of the overlap check
            // below.
            EXPECT_EQ(ClippedLabel(control), "") << dialog.Notebook->GetPageText(i);
            // Group boxes are left out because they surround other controls and would overlap them
            // all.
            if (!dynamic_cast<wxStaticBox*>(control) &&
                std::find(std::begin(hiddenLater), std::end(hiddenLater), control->GetId()) == std::end(hiddenLater))
                shown.push_back(control);
        }
        // Starting the second index after the first compares each pair once and no control with
        // itself.
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
            {
                wxRect both = shown[a]->GetRect().Intersect(shown[b]->GetRect());
                // The narrower side of the shared area decides. With a factor of 1.35 the
                // allowance is 2 pixels, so a shared strip of 2 by 30 passes and one of 3 by 30
                // does not.
                EXPECT_TRUE(both.IsEmpty() || std::min(both.width, both.height) <= touching)
                    << shown[a]->GetName() << " and " << shown[b]->GetName() << " on "
                    << dialog.Notebook->GetPageText(i);
            }
    }
    dialog.Hide();
}

TEST(GlobalConfigDialogBaseDlg, EveryPageFitsInsideTheDialog)
{
    BareDialog dialog;
    // The buttons must be in page order, as the loop uses one index for both.
    wxButton* oks[] = {dialog.ButtonDisplayOK,  dialog.ButtonDataOK,   dialog.ButtonAirportsOk,
                       dialog.ButtonOutlinesOk, dialog.ButtonAlertsOk, dialog.ButtonWaypointsOk};
    dialog.Show();
    SettleWindows();
    for (size_t i = 0; i < dialog.Notebook->GetPageCount(); ++i)
    {
        // A notebook shows one page at a time, so each page is selected and settled before its
        // button is measured.
        dialog.Notebook->SetSelection(i);
        SettleWindows();
        wxRect client(wxPoint(0, 0), dialog.GetClientSize());
        // The OK button, the lowest control of every page, is inside what the dialog shows.
        wxWindow* ok = oks[i];
        // The button's own position is relative to its page, so it goes through screen coordinates
        // to reach those of the dialog's client area.
        wxRect onDialog(dialog.ScreenToClient(ok->GetScreenPosition()), ok->GetSize());
        EXPECT_TRUE(client.Contains(onDialog)) << dialog.Notebook->GetPageText(i);
    }
    dialog.Hide();
}

// On a desktop, on any screen: the dialog and its window manager's frame lie within the
// work area, and every page's OK button is in what the dialog shows or can be scrolled
// into it. (A display scaled by two that is 1600 x 1000 has room for 800 x 500 of the
// dialog's pixels, less than it needs.)
TEST_F(UnderAWindowManager, TheSettingsDialogStaysInTheWorkAreaAndEveryOkCanBeReached)
{
    {
        BareDialog dialog(m_main);
        wxButton* oks[] = {dialog.ButtonDisplayOK,  dialog.ButtonDataOK,   dialog.ButtonAirportsOk,
                           dialog.ButtonOutlinesOk, dialog.ButtonAlertsOk, dialog.ButtonWaypointsOk};
        // Everything below measures the framed window, so there is no point in going on without
        // it.
        ASSERT_TRUE(ShowFramed(dialog));

        const double scale = dialog.GetContentScaleFactor();
        const wxRect area = wxDisplay(0u).GetClientArea();
        // The display reports its area in the toolkit's units, while the frame is compared in
        // screen pixels: at a scale of two, a width of 800 becomes 1600.
        const wxRect areaPixels(wxRound(area.x * scale), wxRound(area.y * scale), wxRound(area.width * scale),
                                wxRound(area.height * scale));
        // The window is looked up by its title, so this text has to change together with the
        // dialog's.
        const wxRect frame = FrameOnScreen("Configuration");
        ASSERT_FALSE(frame.IsEmpty()) << "the dialog is not on the screen";
        EXPECT_TRUE(areaPixels.Contains(frame))
            << frame.x << "," << frame.y << " " << frame.width << " x " << frame.height << " on " << areaPixels.width
            << " x " << areaPixels.height;

        // Null when the dialog has no scrolling page, in which case every button must be visible
        // without scrolling.
        auto* page = wxDynamicCast(dialog.FindWindow(kWorkAreaPageName), wxScrolledWindow);
        // The client area in screen coordinates, to match what GetScreenRect returns for the
        // buttons.
        const wxRect shown(dialog.GetScreenPosition() + dialog.GetClientAreaOrigin(), dialog.GetClientSize());
        for (size_t i = 0; i < dialog.Notebook->GetPageCount(); ++i)
        {
            SCOPED_TRACE(dialog.Notebook->GetPageText(i).ToStdString());
            dialog.Notebook->SetSelection(i);
            // The virtual size is in pixels and Scroll counts in scroll steps, so this asks for
            // more than there is and ends at the bottom right corner, where the OK button lies.
            if (page)
                page->Scroll(page->GetVirtualSize().x, page->GetVirtualSize().y); // as far as it goes
            SettleWindows();
            const wxRect ok = oks[i]->GetScreenRect();
            EXPECT_TRUE(shown.Contains(ok)) << ok.x << "," << ok.y << " " << ok.width << " x " << ok.height << " in "
                                            << shown.x << "," << shown.y << " " << shown.width << " x " << shown.height;
        }
        dialog.Hide();
    }
}

// Escape ends the dialog as its close box does, also where its page scrolls in a small
// work area (run on that screen by test_settings_ui_scaled).
TEST_F(UnderAWindowManager, EscapeEndsTheSettingsDialogAsTheCloseBoxDoes)
{
    {
        BareDialog dialog(m_main);
        ASSERT_TRUE(ShowFramed(dialog));
        // The simulated key goes to whichever window has the focus, so the dialog is raised and
        // given time to receive it before the key is sent.
        dialog.Raise();
        RunEventsFor(300);
        wxUIActionSimulator().Char(WXK_ESCAPE);
        // Waits for up to three seconds, since the key arrives through the event loop and not
        // within the call above. A failure tells which of the two layouts the dialog had.
        EXPECT_TRUE(RunEventsUntil([&] { return !dialog.IsShown(); }, 3000))
            << (dialog.FindWindow(kWorkAreaPageName) ? "with its page scrolling" : "with its page whole");
    }
}

TEST(GlobalConfigDialogBaseDlg, EmptyHandlersConsumeTheirEvents)
{
    BareDialog dialog;
    int reachedApp = 0;
    // Command events travel up from the control through its parents and reach the application
    // last, so this counts only those that no handler on the way has consumed. Skip lets them go
    // on as if nobody had listened.
    auto count = [&](wxCommandEvent& event) {
        ++reachedApp;
        event.Skip();
    };
    wxTheApp->Bind(wxEVT_BUTTON, count);
    wxTheApp->Bind(wxEVT_SPINCTRL, count);
    wxTheApp->Bind(wxEVT_LISTBOX, count);
    SendCommand(dialog.ButtonDisplayOK, wxEVT_BUTTON);
    SendCommand(dialog.SpinSecondsUntilHidden, wxEVT_SPINCTRL, 5);
    SendCommand(dialog.ListBoxColumnOrder, wxEVT_LISTBOX, 0);
    // Has to happen before the test ends: the handler refers to local variables, while the
    // application lives on into later tests. Unbind recognises a function object by its address,
    // so it must be given the same object as Bind.
    wxTheApp->Unbind(wxEVT_BUTTON, count);
    wxTheApp->Unbind(wxEVT_SPINCTRL, count);
    wxTheApp->Unbind(wxEVT_LISTBOX, count);
    EXPECT_EQ(reachedApp, 0);
    EXPECT_FALSE(dialog.IsShown());
}

TEST(GlobalConfigDialogBaseDlg, CloseBoxEndsTheModalRun)
{
    BareDialog dialog;
    ScriptedModals modals;
    wxTimer fallback;
    // Keeps a failure from hanging the run: if closing does not end the modal loop, the timer ends
    // it after ten seconds with a result that the check below refuses.
    fallback.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(-99); });
    fallback.StartOnce(10000);
    // Queued beforehand because ShowModal does not return until the dialog ends; the call runs
    // once the modal loop handles events.
    dialog.CallAfter([&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(dialog.IsShown());
    // The dialog is a local variable, so closing may only hide it; were it marked for deletion as
    // well, it would be destroyed twice.
    EXPECT_FALSE(dialog.IsBeingDeleted());
}
} // namespace
