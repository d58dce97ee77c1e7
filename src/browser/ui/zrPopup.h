// zrPopup: a small frame without caption that commits and closes once the keyboard focus leaves it.
#pragma once
#include <wx/frame.h>

// Escape closes it without the commit: the key goes no further than the popup.
class zrPopup : public wxFrame
{
public:
    zrPopup(wxWindow* parent, const wxPoint& position);

    // Called once, just before the popup closes.
    virtual void Commit() {}

protected:
    void OnIdle(wxIdleEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // True when the focus is on the popup or a window inside it.
    bool HasFocusInside() const;
    // Moves the popup, at its present size, into the work area of the display it
    // opened on: beside a cell near the screen's bottom it opens upwards.
    void KeepOnScreen();

private:
    bool m_committed = false;

    wxDECLARE_EVENT_TABLE();
};
