// A Reporter grid's column widths as config.ini keeps them: decimal pixels joined by commas.
#pragma once
#include <wx/string.h>
#include <vector>

class ReporterColumnWidths
{
public:
    // One width per comma-separated part, in column order: the part's leading decimal
    // number, 0 when it has none (and never below 0). An empty text gives no widths.
    static std::vector<int> Parse(const wxString& text);
    // "80,120,60": no comma at the end; no widths give an empty text.
    static wxString Format(const std::vector<int>& widths);
};
