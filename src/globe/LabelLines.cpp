// LabelLines: how a label's text is laid out in lines above its anchor.
#include "globe/LabelLines.h"

std::vector<wxString> LabelLinesBottomUp(const wxString& text)
{
    std::vector<wxString> lines;
    wxString rest = text;
    while (!rest.empty())
    {
        const size_t lastBreak = rest.rfind('\n');
        if (lastBreak == wxString::npos)
        {
            lines.push_back(rest);
            break;
        }
        lines.push_back(rest.Mid(lastBreak + 1));
        rest.Truncate(lastBreak);
    }
    return lines;
}

int LabelLineHeight(float fontLineHeight)
{
    return static_cast<int>(fontLineHeight - 4.0f);
}
