// LabelText: a label's text with its lines split once, bottom line first, kept as Latin-1 bytes for drawing.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splitting a text into lines and reading its characters cost more than drawing
// them when thousands of labels are drawn in every frame; a text kept from frame to
// frame is split once, when it is set. The lines are those of LabelLinesBottomUp,
// bottom line first. They are kept only when every character of the text is Latin-1
// (the codes the label glyphs cover); a text with other characters keeps no lines
// and is drawn from its text.
class LabelText
{
public:
    LabelText() = default;
    explicit LabelText(const wxString& text) { Set(text); }

    // Takes the text and splits it, reusing the memory of the text before.
    void Set(const wxString& text);

    const wxString& Text() const { return m_text; }
    // Every character is a Latin-1 code (below 256).
    bool IsLatin1() const { return m_latin1; }
    // The lines as Latin-1 bytes, line 0 the bottom line; none unless IsLatin1().
    size_t LineCount() const { return m_lineEnds.size(); }
    std::string_view Line(size_t k) const
    {
        const uint32_t begin = k == 0 ? 0 : m_lineEnds[k - 1];
        return std::string_view(m_bytes).substr(begin, m_lineEnds[k] - begin);
    }

private:
    wxString m_text;
    bool m_latin1 = true;
    std::string m_bytes;             // the lines back to back, bottom line first
    std::vector<uint32_t> m_lineEnds; // where each line ends in m_bytes
};
