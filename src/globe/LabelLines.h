// LabelLines: how a label's text is laid out in lines above its anchor.
#pragma once
#include <wx/string.h>
#include <vector>

// The lines of a text, bottom line first: line k is drawn k line heights above the
// anchor, so the text reads top to bottom and ends at the anchor. The text is split
// at its line breaks from the end; the empty text before a leading line break makes
// no line, while empty lines in the middle or at the end are kept ("\n60.04NM" is
// the one line "60.04NM"; "A\n" is an empty line at the anchor with "A" above it).
std::vector<wxString> LabelLinesBottomUp(const wxString& text);

// The same split for any text with rfind and npos (wxString, std::string): take(begin,
// end) for each line, bottom line first.
template <class Text, class Take>
void ForEachLineBottomUp(const Text& text, Take take)
{
    size_t end = text.length();
    while (end > 0)
    {
        const size_t lastBreak = text.rfind('\n', end - 1);
        const size_t begin = lastBreak == Text::npos ? 0 : lastBreak + 1;
        take(begin, end);
        if (lastBreak == Text::npos)
            break;
        end = lastBreak;
    }
}

// The distance between two label lines: the font's line height less 4, truncated
// to whole pixels.
int LabelLineHeight(float fontLineHeight);
