// One value bound to a "?" placeholder of an SQL statement: null, integer, double or text.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <variant>

// Keeps one value in a variant whose held alternative is its kind, chosen by the constructor that
// the argument's type selects. The constructors are implicit, so a plain number or string can be
// passed where a value is wanted, and the Is tests tell which getter may be called.
class SqlValue
{
public:
    SqlValue() = default; // NULL
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : m_value(static_cast<int64_t>(v)) {}
    SqlValue(long v) : m_value(static_cast<int64_t>(v)) {}
    SqlValue(long long v) : m_value(static_cast<int64_t>(v)) {}
    SqlValue(double v) : m_value(v) {}
    SqlValue(const wxString& v) : m_value(v) {}
    // The bytes are read as UTF-8; an empty string is still text, not NULL.
    SqlValue(const char* v) : m_value(wxString::FromUTF8(v)) {}
    SqlValue(const wchar_t* v) : m_value(wxString(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(m_value); }
    bool IsDouble() const { return std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<wxString>(m_value); }

    // The getters don't convert: Integer() on a value made from 2.0 throws
    // std::bad_variant_access.
    int64_t Integer() const { return std::get<int64_t>(m_value); }
    double Double() const { return std::get<double>(m_value); }
    const wxString& Text() const { return std::get<wxString>(m_value); }

private:
    // std::monostate comes first, so a default-made value is NULL.
    std::variant<std::monostate, int64_t, double, wxString> m_value;
};
