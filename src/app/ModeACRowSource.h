// The Mode-A/C grid's rows: squawk, estimated distance and last-seen time of each reply row.
#pragma once
#include <wx/string.h>
#include <cstddef>

#include "grid/GridRowSource.h"

// A row is a string array: 0 the squawk, 1 the distance text, 2 the last-seen time;
// the grid shows these three. Cells have the grid's own look.
class ModeACRowSource : public GridRowSource
{
public:
    static constexpr int kColumnCount = 3;
    int GetColumnCount() const override { return kColumnCount; }
    // "Squawk", "Distance (Est)", "Last Seen"; "Unknown" for any other column.
    wxString GetColumnLabel(int col) const override;
};

// Adapts any array of rows (an object array or a vector of string arrays, or of
// pointers to them) without copying it.
template <class RowArray>
class ModeACArraySource : public ModeACRowSource
{
public:
    explicit ModeACArraySource(const RowArray* rows) : m_rows(rows) {}
    size_t GetRowCount() const override { return m_rows ? Count(*m_rows) : 0; }
    size_t GetCellCount(size_t row) const override { return Count(Row(row)); }
    wxString GetCellText(size_t row, size_t col) const override { return Row(row)[col]; }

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
