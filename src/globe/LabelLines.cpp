// LabelLines: how a label's text is laid out in lines above its anchor.
#include "globe/LabelLines.h"

std::vector<wxString> LabelLinesBottomUp(const wxString& text)
{
    std::vector<wxString> lines;
    ForEachLineBottomUp(text, [&](size_t begin, size_t end) { lines.push_back(text.Mid(begin, end - begin)); });
    return lines;
}

int LabelLineHeight(float fontLineHeight)
{
    return static_cast<int>(fontLineHeight - 4.0f);
}
