// ReporterAircraftGrid: the Reporter's grid of the Aircraft table; it keeps its column widths when filled.
#pragma once
#include "browser/ui/ReporterGrid.h"

class ReporterAircraftGrid : public ReporterGrid
{
public:
    ReporterAircraftGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name);

    void OnCellSelected(wxGridEvent& event) override;

protected:
    void Publish(int32_t id) override;
    bool SizesColumnsToRows() const override { return false; }
};
