// A check box as a settings page sees it: "1" when ticked, "0" when not.
#include "settings/ui/CheckBoxControl.h"

#include <wx/checkbox.h>

wxString CheckBoxControl::GetText() const
{
    return m_box->GetValue() ? "1" : "0";
}

void CheckBoxControl::SetText(const wxString& text)
{
    m_box->SetValue(text != "0");
}

void CheckBoxControl::Enable(bool enable)
{
    m_box->Enable(enable);
}
