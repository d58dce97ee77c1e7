// ReporterSessionGrid: the Reporter's grid of the Sessions table; it logs every edit, written or refused.
#pragma once
#include "browser/ui/ReporterGrid.h"

class ReporterSessionGrid : public ReporterGrid
{
public:
    ReporterSessionGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name);

    void OnCellChange(wxGridEvent& event) override;

protected:
    void Publish(int32_t id) override;
};
