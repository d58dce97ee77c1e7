// SQLiteTextTable: the rows of a query as their UTF-8 texts in one buffer, for results of many thousands of cells.
#include "db/SQLiteTextTable.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>

wxString SQLiteTextTable::Decode(const char* text, size_t bytes)
{
    wxString s;
    Decode(text, bytes, s);
    return s;
}

void SQLiteTextTable::Decode(const char* text, size_t bytes, wxString& into)
{
    // Most texts of the flight log (times, numbers, codes) are short and plain ASCII:
    // they widen byte by byte, without a converter and with the string's one allocation.
    constexpr size_t kShort = 64;
    if (bytes <= kShort)
    {
        wchar_t wide[kShort];
        size_t i = 0;
        while (i < bytes && static_cast<unsigned char>(text[i]) < 0x80)
        {
            wide[i] = static_cast<wchar_t>(text[i]);
            ++i;
        }
        if (i == bytes)
        {
            into.assign(wide, bytes);
            return;
        }
    }
    into = wxString::FromUTF8(text, bytes);
    if (into.empty() && bytes > 0)
        into = wxString(text, wxConvISO8859_1, bytes);
}

std::string_view SQLiteTextTable::Stored(size_t row, size_t col, bool& real) const
{
    real = false;
    if (col >= m_columns || row >= GetRowCount())
        return {};
    const size_t index = row * m_columns + col;
    const size_t begin = index == 0 ? 0 : m_ends[index - 1] & ~kRealBit;
    const size_t end = m_ends[index];
    real = (end & kRealBit) != 0;
    return std::string_view(m_text).substr(begin, (end & ~kRealBit) - begin);
}

wxString SQLiteTextTable::Text(size_t row, size_t col) const
{
    wxString text;
    ReadText(row, col, text);
    return text;
}

void SQLiteTextTable::ReadText(size_t row, size_t col, wxString& into) const
{
    bool real = false;
    const std::string_view bytes = Stored(row, col, real);
    if (!real)
        return Decode(bytes.data(), bytes.size(), into);
    double value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    // The text sqlite3_column_text gives a REAL value.
    char text[64];
    sqlite3_snprintf(sizeof text, text, "%!.15g", value);
    Decode(text, std::strlen(text), into);
}

bool SQLiteTextTable::IsEmpty(size_t row, size_t col) const
{
    bool real = false;
    return Stored(row, col, real).empty();
}

void SQLiteTextTable::clear()
{
    m_columns = 0;
    m_text.clear();
    m_ends.clear();
}

void SQLiteTextTable::Reserve(size_t rows, size_t columns, size_t bytesPerRow)
{
    m_ends.reserve(rows * columns);
    m_text.reserve(rows * bytesPerRow);
}

void SQLiteTextTable::SetColumnCount(size_t columns)
{
    if (empty())
        m_columns = columns;
}

void SQLiteTextTable::AddCell(std::string_view bytes)
{
    m_text.append(bytes);
    m_ends.push_back(m_text.size());
}

void SQLiteTextTable::AddReal(double value)
{
    m_text.append(reinterpret_cast<const char*>(&value), sizeof value);
    m_ends.push_back(m_text.size() | kRealBit);
}

void SQLiteTextTable::AddRow(sqlite3_stmt* stmt)
{
    // The row is read under the connection's lock, held once for the row: a column's
    // value may then be read through its own accessors, which take no lock.
    sqlite3_mutex* lock = sqlite3_db_mutex(sqlite3_db_handle(stmt));
    sqlite3_mutex_enter(lock);
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c)
    {
        sqlite3_value* value = sqlite3_column_value(stmt, c);
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_FLOAT)
        {
            AddReal(sqlite3_value_double(value));
            continue;
        }
        if (type == SQLITE_INTEGER)
        {
            // Written here, as SQLite writes it (plain decimal), without its conversion
            // of the value in place.
            char digits[24];
            const std::to_chars_result written =
                std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(sqlite3_value_int64(value)));
            AddCell(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
            continue;
        }
        if (type == SQLITE_NULL)
        {
            AddCell({});
            continue;
        }
        const unsigned char* text = sqlite3_value_text(value);
        AddCell(text ? std::string_view(reinterpret_cast<const char*>(text),
                                        static_cast<size_t>(sqlite3_value_bytes(value)))
                     : std::string_view());
    }
    sqlite3_mutex_leave(lock);
}

void SQLiteTextTable::Append(const SQLiteTextTable& other)
{
    if (other.empty())
        return;
    if (empty())
        m_columns = other.m_columns;
    if (other.m_columns != m_columns)
        return;
    const size_t offset = m_text.size();
    m_text.append(other.m_text);
    m_ends.reserve(m_ends.size() + other.m_ends.size());
    for (size_t end : other.m_ends)
        m_ends.push_back((offset + (end & ~kRealBit)) | (end & kRealBit));
}
