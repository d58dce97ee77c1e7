// LabelText: a label's text with its lines split once, bottom line first, kept as Latin-1 bytes for drawing.
#include "globe/LabelText.h"

#include "globe/LabelLines.h"

void LabelText::Set(const wxString& text)
{
    m_text = text;
    m_bytes.clear();
    m_lineEnds.clear();
    m_latin1 = true;
    std::string forward; // the text's bytes in reading order
    forward.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (c.GetValue() > 0xFF)
        {
            m_latin1 = false;
            return;
        }
        forward.push_back(static_cast<char>(c.GetValue()));
    }
    ForEachLineBottomUp(forward, [&](size_t begin, size_t end) {
        m_bytes.append(forward, begin, end - begin);
        m_lineEnds.push_back(static_cast<uint32_t>(m_bytes.size()));
    });
}
