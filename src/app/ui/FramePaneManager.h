// FramePaneManager: the main window's pane manager, which leaves its captions and sashes alone when only a pane's own window is repainted.
#pragma once
#include <wx/aui/framemanager.h>

// On GTK every repaint of a pane's window (a grid's changed rows, several times a
// second with traffic) is also a paint of the main window under it, and the stock
// manager then draws every caption, border and sash again, measuring each caption's
// text. When the part to repaint lies wholly within a shown child window, that window
// covers all the manager would draw there, so nothing is drawn.
class FramePaneManager : public wxAuiManager
{
public:
    using wxAuiManager::wxAuiManager;

    // Whether a repaint of the managed window's part `box` (its client coordinates)
    // lies wholly within one of its shown child windows.
    bool CoveredByAChild(const wxRect& box) const;

    // How many times the captions and sashes were drawn.
    unsigned long Renders() const { return m_renders; }

protected:
    void OnPaintFrame(wxPaintEvent& event);

private:
    unsigned long m_renders = 0;

    wxDECLARE_EVENT_TABLE();
};
