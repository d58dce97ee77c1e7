// A Reporter grid's column widths as config.ini keeps them: decimal pixels joined by commas.
#include "browser/ReporterColumnWidths.h"

#include "config/ConfigValues.h"

std::vector<int> ReporterColumnWidths::Parse(const wxString& text)
{
    std::vector<int> widths;
    wxString rest = text;
    // Bounded by the text: every turn takes at least one character off it.
    while (!rest.empty())
    {
        const wxString part = rest.BeforeFirst(',');
        rest = rest.Find(',') == wxNOT_FOUND ? wxString() : rest.AfterFirst(',');
        widths.push_back(std::max(0L, ConfigValues::LeadingInteger(part)));
    }
    return widths;
}

wxString ReporterColumnWidths::Format(const std::vector<int>& widths)
{
    wxString text;
    for (size_t i = 0; i < widths.size(); ++i)
        text += wxString::Format(i == 0 ? "%d" : ",%d", widths[i]);
    return text;
}
