// Reading the reference text files: their comma fields and hexadecimal numbers.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>

namespace ReferenceText
{

// The first count fields of a line split at ","; missing fields are empty, further
// fields dropped, nothing trimmed and no quoting recognised.
wxArrayString SplitFields(const wxString& line, size_t count);

// The result of reading a hexadecimal number as strtoul does with base 16.
struct HexReading
{
    uint32_t m_value = 0;  // 32-bit result; a number beyond 32 bits reads 0
    bool m_digits = false; // at least one hex digit was read
    bool m_overflow = false;
    size_t m_end = 0; // index of the first character not read
};

// Leading blanks, an optional sign, an optional 0x/0X, then hex digits of either case
// up to the first other character. A minus negates modulo 2^32, as strtoul does on a
// 32-bit platform.
HexReading ReadHex(const wxString& text);

} // namespace ReferenceText
