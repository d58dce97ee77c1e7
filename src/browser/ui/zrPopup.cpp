// zrPopup: a small frame without caption that commits and closes once the keyboard focus leaves it.
#include "browser/ui/zrPopup.h"

#include <wx/display.h>
#include <wx/utils.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(zrPopup, wxFrame)
    EVT_IDLE(zrPopup::OnIdle)
    EVT_CHAR_HOOK(zrPopup::OnCharHook)
wxEND_EVENT_TABLE()

zrPopup::zrPopup(wxWindow* parent, const wxPoint& position)
    : wxFrame(parent, wxID_ANY, "Date Time Popup", position, wxSize(200, 155), wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR,
              "frame")
{
    SetBackgroundColour(wxColour("Gray"));
    Show();
    // Asked for the keyboard in so many words: a window manager may give none to a new
    // window without a task-bar button (openbox), and every key typed into the popup,
    // Escape too, would go to the grid behind it.
    Raise();
    SetFocus();
}

bool zrPopup::HasFocusInside() const
{
    // The calendar's and the time control's own parts count as inside.
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == this)
            return true;
    return false;
}

void zrPopup::KeepOnScreen()
{
    const wxRect wanted(GetPosition(), GetSize());
    int display = wxDisplay::GetFromPoint(wanted.GetTopLeft());
    if (display == wxNOT_FOUND)
        display = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxPoint at = wanted.GetTopLeft();
    at.x = std::max(area.x, std::min(at.x, area.GetRight() + 1 - wanted.width));
    at.y = std::max(area.y, std::min(at.y, area.GetBottom() + 1 - wanted.height));
    if (at != wanted.GetTopLeft())
        Move(at);
}

void zrPopup::OnIdle(wxIdleEvent& event)
{
    if (!m_committed && !HasFocusInside())
    {
        // Leaving the popup is the commit; the close that follows destroys it.
        m_committed = true;
        Commit();
        Close();
    }
    // Watch the focus about a hundred times a second while the popup is open.
    wxMilliSleep(10);
    event.RequestMore();
    event.Skip();
}

void zrPopup::OnCharHook(wxKeyEvent& event)
{
    // The popup is a frame inside its grid's window: a key it left unanswered would go
    // on up to that window, and in a dialog Escape would end the dialog.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
    {
        m_committed = true;
        Close();
        return;
    }
    event.Skip();
}
