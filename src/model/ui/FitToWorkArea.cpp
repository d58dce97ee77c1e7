// FitToWorkArea: a dialog kept within the work area of its display, its page scrolling where it cannot fit.
#include "model/ui/FitToWorkArea.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

#include "model/WorkAreaFit.h"

namespace
{

// The work area of the display the dialog opens on: its parent's, as a dialog opens
// over its parent.
wxRect WorkAreaOf(const wxDialog* dialog)
{
    const wxWindow* over = dialog->GetParent() ? dialog->GetParent() : dialog;
    const int index = wxDisplay::GetFromWindow(over);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

// Moves the dialog's controls, at their places, into a scrolled page that fills the
// dialog; its sizer, if it has one, goes with them and lays them out in the page.
void MoveIntoScrolledPage(wxDialog* dialog, const wxSize& content)
{
    auto* page =
        new wxScrolledWindow(dialog, wxID_ANY, wxPoint(0, 0), content, wxHSCROLL | wxVSCROLL, kWorkAreaPageName);
    std::vector<wxWindow*> controls;
    for (wxWindow* child : dialog->GetChildren())
        if (child != page && !child->IsTopLevel())
            controls.push_back(child);
    // The toolkit takes the keyboard from a control moved to another parent, and the
    // dialog is left with none: keys such as Escape would reach none of its handlers. The
    // framework still names the old holder, and a panel named so would not take it
    // again: a control gets it back, a panel's place goes to the dialog's first control
    // that takes the keyboard.
    wxWindow* focus = wxWindow::FindFocus();
    for (wxWindow* control : controls)
        control->Reparent(page);
    if (focus && wxGetTopLevelParent(focus) == dialog)
    {
        wxWindow* keyboard = focus;
        if (!focus->GetChildren().empty())
        {
            const auto first = std::find_if(controls.begin(), controls.end(),
                                            [](wxWindow* control) { return control->AcceptsFocus(); });
            keyboard = first == controls.end() ? nullptr : *first;
        }
        if (keyboard)
            dialog->CallAfter([keyboard = wxWeakRef<wxWindow>(keyboard)] {
                if (keyboard)
                    keyboard->SetFocus();
            });
    }
    wxSizer* sizer = dialog->GetSizer();
    if (sizer)
    {
        dialog->SetSizer(nullptr, false);
        page->SetSizer(sizer);
    }
    // The page is as large as what the controls take at the least; larger where the
    // dialog has room.
    page->SetVirtualSize(sizer ? sizer->GetMinSize() : content);
    page->SetScrollRate(dialog->GetCharWidth(), dialog->GetCharHeight());
    // Asks for no size of its own: the dialog's size is the one chosen here.
    page->SetMinSize(wxSize(0, 0));
    auto* fill = new wxBoxSizer(wxVERTICAL);
    fill->Add(page, 1, wxEXPAND);
    dialog->SetSizer(fill);
}

WorkAreaFit::Size SizeOf(const wxSize& size)
{
    return {size.x, size.y};
}

void FitNow(wxDialog* dialog)
{
    const wxRect area = WorkAreaOf(dialog);
    const wxSize client = dialog->GetClientSize();
    // The toolkit gives the frame in whole window pixels, rounded down: on a display
    // scaled by two a side of one screen pixel counts as none. One more is left for it.
    const int rounding = dialog->GetContentScaleFactor() > 1 ? 1 : 0;
    const wxSize frame = dialog->GetSize() - client + wxSize(rounding, rounding);
    // A dialog laid out by sizers can give its controls less room, down to what they take
    // at the least; one with controls at fixed places cannot.
    wxSize least = client;
    if (wxSizer* sizer = dialog->GetSizer())
        least.DecTo(sizer->GetMinSize());
    const wxPoint at = dialog->GetPosition();
    const WorkAreaFit fit =
        WorkAreaFit::For({area.x, area.y, area.width, area.height}, SizeOf(frame), SizeOf(client), SizeOf(least), at.x,
                         at.y, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, dialog));
    if (fit.m_scrolls && !dialog->FindWindow(kWorkAreaPageName))
        MoveIntoScrolledPage(dialog, client);
    const wxSize fitted(fit.m_client.width, fit.m_client.height);
    if (fitted != client)
    {
        // A least size the dialog set for its old size (as a sizer's fit does) would keep it there.
        dialog->SetMinSize(wxDefaultSize);
        dialog->SetClientSize(fitted);
        dialog->Layout();
    }
    if (wxPoint(fit.m_x, fit.m_y) != at)
        dialog->Move(fit.m_x, fit.m_y);
}

// A window manager tells the size of its frame only once the dialog is shown, and the
// toolkit then keeps the client area and adds the frame around it: the dialog is
// fitted again to the frame it got, after the size change has been handled.
void OnShownDialogSize(wxSizeEvent& event)
{
    event.Skip();
    auto* dialog = wxDynamicCast(event.GetEventObject(), wxDialog);
    if (dialog && dialog->IsShown())
        dialog->CallAfter([dialog] { FitNow(dialog); });
}

} // namespace

void FitDialogToWorkArea(wxDialog* dialog)
{
    FitNow(dialog);
    dialog->Unbind(wxEVT_SIZE, &OnShownDialogSize);
    dialog->Bind(wxEVT_SIZE, &OnShownDialogSize);
}
