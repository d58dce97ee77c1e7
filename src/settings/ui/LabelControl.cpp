// A static text as a settings page sees it: its label.
#include "settings/ui/LabelControl.h"

#include <wx/stattext.h>

wxString LabelControl::GetText() const
{
    return m_label->GetLabel();
}

void LabelControl::SetText(const wxString& text)
{
    m_label->SetLabel(text);
}

void LabelControl::Enable(bool enable)
{
    m_label->Enable(enable);
}
