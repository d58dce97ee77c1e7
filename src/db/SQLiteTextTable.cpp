// SQLiteTextTable: the rows of a query as their UTF-8 texts in one buffer, for results of many thousands of cells.
#include "db/SQLiteTextTable.h"

wxString SQLiteTextTable::Decode(const char* text, size_t bytes)
{
    wxString s = wxString::FromUTF8(text, bytes);
    if (s.empty() && bytes > 0)
        s = wxString(text, wxConvISO8859_1, bytes);
    return s;
}

std::string_view SQLiteTextTable::Cell(size_t row, size_t col) const
{
    if (col >= m_columns || row >= GetRowCount())
        return {};
    const size_t index = row * m_columns + col;
    const size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_text).substr(begin, m_ends[index] - begin);
}

wxString SQLiteTextTable::Text(size_t row, size_t col) const
{
    const std::string_view bytes = Cell(row, col);
    return Decode(bytes.data(), bytes.size());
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
        m_ends.push_back(offset + end);
}
