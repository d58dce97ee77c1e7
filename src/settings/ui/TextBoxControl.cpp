// A text box as a settings page sees it: the text in it.
#include "settings/ui/TextBoxControl.h"

#include <wx/textctrl.h>

wxString TextBoxControl::GetText() const
{
    return m_box->GetValue();
}

void TextBoxControl::SetText(const wxString& text)
{
    m_box->ChangeValue(text);
}

void TextBoxControl::Enable(bool enable)
{
    m_box->Enable(enable);
}
