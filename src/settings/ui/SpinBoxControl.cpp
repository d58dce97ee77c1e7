// A spin box as a settings page sees it: the text in it, its range, a number shown by its whole part.
#include "settings/ui/SpinBoxControl.h"

#include <wx/spinctrl.h>
#include <cmath>

#include "config/ConfigValues.h"

wxString SpinBoxControl::GetText() const
{
    return m_spin->GetTextValue();
}

void SpinBoxControl::SetText(const wxString& text)
{
    double number = 0;
    if (!ConfigValues::ParseDouble(text, number))
    {
        m_spin->SetValue(text);
        return;
    }
    // A number beyond what the box holds shows as its nearest end.
    double whole = std::trunc(number);
    m_spin->SetValue(static_cast<int>(std::fmax(-1e9, std::fmin(1e9, whole))));
}

void SpinBoxControl::SetRange(int minimum, int maximum)
{
    m_spin->SetRange(minimum, maximum);
}

void SpinBoxControl::Enable(bool enable)
{
    m_spin->Enable(enable);
}
