// SQLiteTextTable: the rows of a query as their UTF-8 texts in one buffer, for results of many thousands of cells.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A row of wxStrings costs an allocation for every cell; a result of tens of thousands
// of rows kept this way costs one buffer, and a cell becomes a wxString only when it
// is read. Every row has the same number of cells; NULL reads as "".
class SQLiteTextTable
{
public:
    // SQLite's text as a wxString: UTF-8, or, for bytes that are not (text written by
    // another program), each byte as its Latin-1 character, so they stay readable.
    static wxString Decode(const char* text, size_t bytes);

    size_t GetRowCount() const { return m_columns ? m_ends.size() / m_columns : 0; }
    size_t GetColumnCount() const { return m_columns; }
    bool empty() const { return m_ends.empty(); }

    // The cell's bytes; empty beyond the table.
    std::string_view Cell(size_t row, size_t col) const;
    wxString Text(size_t row, size_t col) const;

    // Sets the row width; only an empty table takes a new one.
    void SetColumnCount(size_t columns);
    // The next cell, filling rows left to right.
    void AddCell(std::string_view bytes);
    // The other table's rows after these; a table of another row width adds none.
    void Append(const SQLiteTextTable& other);

private:
    size_t m_columns = 0;
    std::string m_text;
    std::vector<size_t> m_ends; // where each cell's bytes end in m_text
};
