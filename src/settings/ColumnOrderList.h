// The Data page's list of aircraft-list columns: moving rows and the column-order text it gives.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class zrAircraftListIDManager;

class ColumnOrderList
{
public:
    enum class Move
    {
        Top,
        Up,
        Down,
        Bottom
    };

    ColumnOrderList() = default;
    explicit ColumnOrderList(const wxArrayString& rows) : m_rows(rows) {}

    // The names of the visible columns in the columns' current order; the default
    // columns when there is no column manager.
    static wxArrayString ColumnsOf(const zrAircraftListIDManager* columns);
    // The names of the columns the grids show, in their default order.
    static wxArrayString DefaultColumns();

    // Moves the selected row by exchanging its text with the row it moves to; the rows
    // between keep their places. Returns the row to select afterwards, or -1 when there
    // is nothing to do (no row selected, or the row is already at that end).
    int Apply(Move move, int selected);
    void Reset(const wxArrayString& rows) { m_rows = rows; }

    // Every row followed by ":-1" (the default width), joined by commas.
    wxString OrderText() const;
    const wxArrayString& Rows() const { return m_rows; }

private:
    wxArrayString m_rows;
};
