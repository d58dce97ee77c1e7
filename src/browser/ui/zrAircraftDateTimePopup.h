// zrAircraftDateTimePopup: a date-time popup over one cell of a Reporter grid; leaving it writes a changed value.
#pragma once
#include "browser/ui/zrDateTimePopup.h"

class ReporterGrid;

class zrAircraftDateTimePopup : public zrDateTimePopup
{
public:
    // recordId: the key of the record the cell belongs to (empty: none); col: the
    // table's column (-1: none); grid: the grid whose cell it is (may be null). The
    // record is found by its key, not by its row: the grid may show other rows by then.
    zrAircraftDateTimePopup(wxWindow* parent, const wxPoint& position, const wxString& recordId, int col,
                            ReporterGrid* grid, const wxDateTime& start);

    // Writes the chosen date-time into the record and the cell, when the user changed it.
    void Commit() override;

private:
    ReporterGrid* m_grid;
    wxString m_recordId;
    int m_col;
};
