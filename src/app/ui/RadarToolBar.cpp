// RadarToolBar: the radar toolbar, whose controls that do not fit its width are hidden rather than squeezed.
#include "app/ui/RadarToolBar.h"

wxBEGIN_EVENT_TABLE(RadarToolBar, wxAuiToolBar)
    EVT_SIZE(RadarToolBar::OnSize)
wxEND_EVENT_TABLE()

void RadarToolBar::OnSize(wxSizeEvent& event)
{
    // The toolkit gives a control its new size at once when the layout sets it, so
    // the controls are fitted before the bar lays them out: a control squeezed for a
    // single layout already has GTK warn on the terminal.
    FitControlsToWidth();
    wxAuiToolBar::OnSize(event);
    // Should the bar's minimum still have missed a control, the squeezed ones go now.
    // Bounded: each round hides one more control.
    for (size_t round = 0; round < GetToolCount(); ++round)
    {
        wxWindow* last = LastShownIfAnySqueezed();
        if (!last)
            break;
        HideControl(last);
        wxAuiToolBar::OnSize(event);
    }
    ParkHiddenSeparators();
}

void RadarToolBar::FitControlsToWidth()
{
    if (!m_sizer)
        return; // not laid out yet
    const int width = GetClientSize().x;
    auto needed = [this] {
        ShowSeparatorsBetweenControls();
        return m_sizer->CalcMin().x;
    };
    // A wider bar takes back the controls it hid, the nearest first, while they fit.
    while (!m_hidden.empty())
    {
        wxWindow* control = m_hidden.back();
        if (!control)
        {
            m_hidden.pop_back();
            continue;
        }
        control->Show();
        if (needed() > width)
        {
            control->Hide();
            break;
        }
        m_hidden.pop_back();
    }
    // A narrower one hides them from the last. Bounded: each round hides one more.
    for (size_t round = 0; round < GetToolCount() && needed() > width; ++round)
    {
        wxWindow* last = LastShownControl();
        if (!last)
            break;
        HideControl(last);
    }
    ShowSeparatorsBetweenControls(); // as they were for a control hidden again above
}

void RadarToolBar::ShowSeparatorsBetweenControls()
{
    // A separator past the last control shown would stand alone at the bar's end.
    int lastShown = -1;
    for (size_t i = 0; i < GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        if (item && item->GetWindow() && item->GetWindow()->IsShown())
            lastShown = static_cast<int>(i);
    }
    for (size_t i = 0; i < GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        if (item && item->GetKind() == wxITEM_SEPARATOR && item->GetSizerItem())
            item->GetSizerItem()->Show(static_cast<int>(i) < lastShown);
    }
}

void RadarToolBar::ParkHiddenSeparators()
{
    // The bar draws a separator where its layout last put it, shown or not: a hidden
    // one goes past the bar's end, where nothing of it is seen.
    const wxPoint pastTheEnd(GetClientSize().x + 8, 0);
    for (size_t i = 0; i < GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        wxSizerItem* place = item && item->GetKind() == wxITEM_SEPARATOR ? item->GetSizerItem() : nullptr;
        if (place && !place->IsShown())
            place->SetDimension(pastTheEnd, wxSize(0, 0));
    }
}

void RadarToolBar::HideControl(wxWindow* control)
{
    control->Hide();
    m_hidden.emplace_back(control);
    ShowSeparatorsBetweenControls();
}

wxWindow* RadarToolBar::LastShownControl() const
{
    for (size_t i = GetToolCount(); i-- > 0;)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        wxWindow* control = item ? item->GetWindow() : nullptr;
        if (control && control->IsShown())
            return control;
    }
    return nullptr;
}

wxWindow* RadarToolBar::LastShownIfAnySqueezed() const
{
    bool squeezed = false;
    for (size_t i = 0; i < GetToolCount(); ++i)
    {
        wxAuiToolBarItem* item = FindToolByIndex(static_cast<int>(i));
        wxWindow* control = item ? item->GetWindow() : nullptr;
        if (control && control->IsShown())
            squeezed = squeezed || control->GetSize().x < control->GetEffectiveMinSize().x;
    }
    return squeezed ? LastShownControl() : nullptr;
}
