// Reading the reference text files: their comma fields and hexadecimal numbers.
#include "model/ReferenceText.h"

namespace ReferenceText
{

// Helpers that turn one line of text into a fixed number of fields and one text into a 32-bit
// number. Neither fails on bad input: SplitFields fills up with empty fields, and ReadHex says in
// its result whether it met digits, overflowed and where it stopped, which leaves the verdict to
// the caller.
wxArrayString SplitFields(const wxString& line, size_t count)
{
    wxArrayString fields;
    size_t start = 0;
    while (fields.size() < count)
    {
        size_t comma = line.find(',', start);
        if (comma == wxString::npos)
        {
            // Taking the rest of the line puts start one past its length, so each further round
            // finds no comma and adds an empty field: "a,b" with count 3 gives "a", "b" and "".
            fields.Add(start <= line.length() ? line.Mid(start) : wxString());
            start = line.length() + 1;
        }
        else
        {
            fields.Add(line.Mid(start, comma - start));
            start = comma + 1;
        }
    }
    return fields;
}

namespace
{

int HexDigit(wxUniChar c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c.GetValue() - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c.GetValue() - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c.GetValue() - 'A' + 10);
    return -1;
}

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

HexReading ReadHex(const wxString& text)
{
    HexReading r;
    const size_t n = text.length();
    size_t i = 0;
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" counts as a prefix only when a hex digit follows; otherwise the 0 is the number.
    if (i + 2 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && HexDigit(text[i + 2]) >= 0)
        i += 2;
    uint64_t value = 0;
    while (i < n)
    {
        int d = HexDigit(text[i]);
        if (d < 0)
            break;
        r.m_digits = true;
        // Past 32 bits the digits are still consumed but no longer added, so value cannot wrap and
        // m_end lands behind the whole number.
        if (!r.m_overflow)
        {
            value = value * 16 + static_cast<uint64_t>(d);
            if (value > 0xFFFFFFFFull)
                r.m_overflow = true;
        }
        ++i;
    }
    if (!r.m_digits)
    {
        r.m_end = 0; // strtoul reports no conversion at the start of the text
        return r;
    }
    r.m_end = i;
    // Subtracting from an unsigned zero wraps by definition: "-1" gives 0xFFFFFFFF.
    if (r.m_overflow)
        r.m_value = 0;
    else
        r.m_value = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(value)) : static_cast<uint32_t>(value);
    return r;
}

} // namespace ReferenceText
