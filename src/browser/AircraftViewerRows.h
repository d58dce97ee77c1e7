// AircraftViewerRows: the rows of one aircraft-viewer grid, read from the flight log once.
#pragma once
#include <wx/arrstr.h>

#include "db/SQLiteDatabase.h"
#include "grid/GridRowSource.h"

// Every row has a cell for each column; the grid shows the first shownValues values
// of a row, and a column beyond them (the flights grid's Notes) reads as an empty text.
// Values after those are kept for the viewer (the flight's note marks its choice item).
// The grids show records, they do not edit them: no column opens an editor, and a
// typed text is refused.
class AircraftViewerRows : public GridRowSource
{
public:
    AircraftViewerRows(const wxArrayString& labels, size_t shownValues) : m_labels(labels), m_shownValues(shownValues)
    {}

    // The rows of the first call are taken over, not copied. A busy aircraft has tens of
    // thousands: they stay UTF-8 texts, and a cell becomes a wxString only when the grid
    // shows it.
    void Append(SQLiteTextTable rows)
    {
        if (m_rows.empty())
            m_rows = std::move(rows);
        else
            m_rows.Append(rows);
    }
    // A column whose label is emptied is a hidden key column.
    void SetColumnLabel(int col, const wxString& label);

    size_t GetRowCount() const override { return m_rows.GetRowCount(); }
    int GetColumnCount() const override { return static_cast<int>(m_labels.size()); }
    wxString GetColumnLabel(int col) const override;
    size_t GetCellCount(size_t) const override { return m_labels.size(); }
    wxString GetCellText(size_t row, size_t col) const override;
    bool IsColumnReadOnly(int) const override { return true; }

    const SQLiteTextTable& GetRows() const { return m_rows; }

private:
    wxArrayString m_labels;
    size_t m_shownValues;
    SQLiteTextTable m_rows;
};
