// A list, choice or check list of a settings page as the page's rules see it: its rows, marks and selection.
#include "settings/SettingsList.h"

#include <string>

#include "config/ConfigValues.h"

wxString SettingsList::GetText() const
{
    return wxString(std::to_string(Selection()));
}

void SettingsList::SetText(const wxString& text)
{
    int32_t row = -1;
    if (!ConfigValues::ParseInt32(text, row) || !IsRow(row))
        row = -1;
    Select(row);
}
