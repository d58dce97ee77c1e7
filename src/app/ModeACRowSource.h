// What the Mode-A/C grid reads of the session's rows, and the text rules of its cells.
#pragma once
#include <wx/string.h>
#include <cstddef>

// A row is a string array: 0 the squawk, 1 the distance text, 2 the last-seen time.
class ModeACRowSource
{
public:
    virtual ~ModeACRowSource() = default;
    virtual size_t GetRowCount() const = 0;
    virtual size_t GetTextCount(size_t row) const = 0;
    virtual wxString GetText(size_t row, size_t col) const = 0;

    static constexpr int kColumnCount = 3;
    // "Squawk", "Distance (Est)", "Last Seen"; "Unknown" for any other column.
    static wxString ColumnLabel(int col);
    // "Unknown #1" past the row count the grid was last told, "Unknown #2" past the
    // rows, "Unknown #3" past the row's texts; otherwise the text as stored.
    static wxString CellText(const ModeACRowSource& rows, int rowCount, int row, int col);
};

// Adapts any array of rows (an object array or a vector of string arrays, or of
// pointers to them) without copying it.
template <class RowArray>
class ModeACArraySource : public ModeACRowSource
{
public:
    explicit ModeACArraySource(const RowArray* rows) : m_rows(rows) {}
    size_t GetRowCount() const override { return m_rows ? Count(*m_rows) : 0; }
    size_t GetTextCount(size_t row) const override { return Count(Row(row)); }
    wxString GetText(size_t row, size_t col) const override { return Row(row)[col]; }

private:
    template <class A>
    static size_t Count(const A& a)
    {
        return a.size();
    }
    decltype(auto) Row(size_t row) const
    {
        if constexpr (requires { *(*m_rows)[row]; })
            return *(*m_rows)[row];
        else
            return (*m_rows)[row];
    }
    const RowArray* m_rows;
};
