// FieldText: a message field's characters without white space at either end, read in place.
#include "model/FieldText.h"

#include <cwchar>

#include "model/zrAircraftAttribute.h"

namespace
{

bool IsBlank(wxStringCharType c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

FieldText FieldText::Stripped(const wxString& field)
{
    const wxStringCharType* chars = field.wx_str();
    size_t first = 0;
    size_t last = field.length();
    while (first < last && IsBlank(chars[first]))
        ++first;
    while (last > first && IsBlank(chars[last - 1]))
        --last;
    return FieldText(chars + first, last - first);
}

bool FieldText::Equals(const wxString& text) const
{
    return text.length() == m_length && std::wmemcmp(text.wx_str(), m_chars, m_length) == 0;
}

int32_t FieldText::ReadLong() const
{
    // The characters after the stripped ones are blanks or the field's end, where the
    // reading stops as it would at the end of a stripped copy.
    return zrAircraftAttribute::ParseLong(m_chars, 10);
}
