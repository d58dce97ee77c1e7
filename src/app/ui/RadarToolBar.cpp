// RadarToolBar: the radar toolbar, whose controls that do not fit its width are hidden rather than squeezed.
#include "app/ui/RadarToolBar.h"

wxBEGIN_EVENT_TABLE(RadarToolBar, wxAuiToolBar)
    EVT_SIZE(RadarToolBar::OnSize)
wxEND_EVENT_TABLE()

void RadarToolBar::OnSize(wxSizeEvent& event)
{
    // Laid out with every control first: a wider bar takes back those it hid.
    for (wxWindow* control : m_hidden)
        if (control)
            control->Show();
    m_hidden.clear();
    wxAuiToolBar::OnSize(event);
    // Bounded: each round hides one more control.
    for (size_t round = 0; round < GetToolCount(); ++round)
    {
        wxWindow* last = LastShownIfAnySqueezed();
        if (!last)
            break;
        last->Hide();
        m_hidden.emplace_back(last);
        wxAuiToolBar::OnSize(event);
    }
}

wxWindow* RadarToolBar::LastShownIfAnySqueezed() const
{
    wxWindow* last = nullptr;
    bool squeezed = false;
    for (size_t i = 0; i < GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        wxWindow* control = item ? item->GetWindow() : nullptr;
        if (!control || !control->IsShown())
            continue;
        last = control;
        squeezed = squeezed || control->GetSize().x < control->GetEffectiveMinSize().x;
    }
    return squeezed ? last : nullptr;
}
