// FieldText: a message field's characters without white space at either end, read in place.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>

// Points into the field it was made from, which must outlive it. Nothing is copied:
// a message's fields are read and written into the record's cells without a text made
// in between.
class FieldText
{
public:
    // The field without blanks, tabs, carriage returns, line feeds, vertical tabs and
    // form feeds at either end.
    static FieldText Stripped(const wxString& field);

    bool IsEmpty() const { return m_length == 0; }
    const wxStringCharType* Chars() const { return m_chars; }
    size_t Length() const { return m_length; }
    // Whether the cell's text is exactly these characters.
    bool Equals(const wxString& text) const;
    // The whole number the C library reads from the start (zrAircraftAttribute::ParseLong).
    int32_t ReadLong() const;

private:
    FieldText(const wxStringCharType* chars, size_t length) : m_chars(chars), m_length(length) {}

    const wxStringCharType* m_chars;
    size_t m_length;
};
