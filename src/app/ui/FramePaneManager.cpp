// FramePaneManager: the main window's pane manager, which leaves its captions and sashes alone when only a pane's own window is repainted.
#include "app/ui/FramePaneManager.h"

#include <wx/dcclient.h>
#include <wx/window.h>

wxBEGIN_EVENT_TABLE(FramePaneManager, wxAuiManager)
    EVT_PAINT(FramePaneManager::OnPaintFrame)
wxEND_EVENT_TABLE()

bool FramePaneManager::CoveredByAChild(const wxRect& box) const
{
    const wxWindow* frame = GetManagedWindow();
    if (!frame || box.IsEmpty())
        return false;
    for (const wxWindow* child : frame->GetChildren())
        if (!child->IsTopLevel() && child->IsShown() && child->GetRect().Contains(box))
            return true;
    return false;
}

void FramePaneManager::OnPaintFrame(wxPaintEvent& event)
{
    wxWindow* frame = GetManagedWindow();
    if (frame && CoveredByAChild(frame->GetUpdateRegion().GetBox()))
    {
        wxPaintDC dc(frame); // a paint handler makes its paint context, even when it draws nothing
        return;
    }
    ++m_renders;
    OnPaint(event);
}
