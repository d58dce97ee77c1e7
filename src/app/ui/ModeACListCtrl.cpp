// The Mode-A/C grid: a plain grid over the receiver session's Mode-A/C rows.
#include "app/ui/ModeACListCtrl.h"

#include "app/ui/ModeACGridDB.h"
#include "grid/ui/ColumnLabelWidths.h"

ModeACListCtrl::ModeACListCtrl(wxWindow* parent, std::unique_ptr<ModeACRowSource> rows)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "grid")
{
    m_table = new ModeACGridDB(std::move(rows));
    SetTable(m_table, false, wxGridSelectCells);
    SetRowLabelSize(0);
    SetColSize(0, 60);
    SetColSize(1, 90);
    SetColSize(2, 70);
    WidenColumnsToTheirLabels(*this);
}

ModeACListCtrl::~ModeACListCtrl()
{
    // The grid must not reach the table while it is being torn down.
    SetTable(nullptr);
    delete m_table;
}
