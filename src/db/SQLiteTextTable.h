// SQLiteTextTable: the rows of a query as their UTF-8 texts in one buffer, for results of many thousands of cells.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

// A row of wxStrings costs an allocation for every cell; a result of tens of thousands
// of rows kept this way costs one buffer, and a cell becomes a wxString only when it
// is read. Every row has the same number of cells; NULL reads as "". A REAL value is
// kept as its number and written out only when its cell is read, in SQLite's own text
// for it: most of a grid's cells are never shown, and SQLite's writing of a real costs
// more than reading its row.
class SQLiteTextTable
{
public:
    // SQLite's text as a wxString: UTF-8, or, for bytes that are not (text written by
    // another program), each byte as its Latin-1 character, so they stay readable.
    static wxString Decode(const char* text, size_t bytes);
    static wxString Decode(std::string_view bytes) { return Decode(bytes.data(), bytes.size()); }
    // The same into an existing string, which keeps no copy of a made one.
    static void Decode(const char* text, size_t bytes, wxString& into);

    size_t GetRowCount() const { return m_columns ? m_ends.size() / m_columns : 0; }
    size_t GetColumnCount() const { return m_columns; }
    bool empty() const { return m_ends.empty(); }

    // The cell's text; empty beyond the table.
    wxString Text(size_t row, size_t col) const;
    void ReadText(size_t row, size_t col, wxString& into) const;
    // Whether the cell holds no text (NULL, "", or beyond the table), read without
    // making its text.
    bool IsEmpty(size_t row, size_t col) const;

    // No rows and no row width; the room made for them stays.
    void clear();
    // Makes room for that many rows of that width and size at once: a table grown
    // row by row is copied at every doubling, into memory the system has to give it
    // afresh.
    void Reserve(size_t rows, size_t columns, size_t bytesPerRow);
    // Sets the row width; only an empty table takes a new one.
    void SetColumnCount(size_t columns);
    // The next cell, filling rows left to right.
    void AddCell(std::string_view bytes);
    void AddReal(double value);
    // The statement's current row, one cell for each of its columns.
    void AddRow(sqlite3_stmt* stmt);
    // The other table's rows after these; a table of another row width adds none.
    void Append(const SQLiteTextTable& other);

private:
    // A cell's end in m_text, with this bit set when its bytes are a double's.
    static constexpr size_t kRealBit = size_t{1} << (sizeof(size_t) * 8 - 1);

    // The cell's stored bytes and whether they are a double's; empty beyond the table.
    std::string_view Stored(size_t row, size_t col, bool& real) const;

    size_t m_columns = 0;
    std::string m_text;
    std::vector<size_t> m_ends; // where each cell's bytes end in m_text
};
