// A colour button as a settings page sees it: the colour it is painted in, "#RRGGBB".
#include "settings/ui/ColourButtonControl.h"

#include <wx/button.h>

#include "config/ConfigColour.h"

wxString ColourButtonControl::GetText() const
{
    if (!m_button->UseBackgroundColour())
        return wxString();
    ConfigColour colour(m_button->GetBackgroundColour());
    return colour.IsOk() ? colour.GetAsHtml() : wxString();
}

void ColourButtonControl::SetText(const wxString& text)
{
    m_button->SetBackgroundColour(ConfigColour(text).ToWx());
}

void ColourButtonControl::Enable(bool enable)
{
    m_button->Enable(enable);
}
