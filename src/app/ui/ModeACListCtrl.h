// The Mode-A/C grid: a plain grid over the receiver session's Mode-A/C rows.
#pragma once
#include <wx/grid.h>
#include <memory>

#include "app/ModeACRowSource.h"

class ModeACGridDB;

class ModeACListCtrl : public wxGrid
{
public:
    // rows reads the session's row array (ModeACArraySource over it).
    ModeACListCtrl(wxWindow* parent, std::unique_ptr<ModeACRowSource> rows);
    ~ModeACListCtrl() override;

    ModeACGridDB* GetTableModel() { return m_table; }

private:
    ModeACGridDB* m_table = nullptr;
};
