// zrPopup: a small frame without caption that commits and closes once the keyboard focus leaves it.
#include "browser/ui/zrPopup.h"

#include <wx/utils.h>

wxBEGIN_EVENT_TABLE(zrPopup, wxFrame)
    EVT_IDLE(zrPopup::OnIdle)
wxEND_EVENT_TABLE()

zrPopup::zrPopup(wxWindow* parent, const wxPoint& position)
    : wxFrame(parent, wxID_ANY, "Date Time Popup", position, wxSize(200, 155), wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR,
              "frame")
{
    SetBackgroundColour(wxColour("Gray"));
    Show();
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
