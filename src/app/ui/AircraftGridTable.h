// The pull table both aircraft grids share: an aircraft list's rows in the grid's palette, with picture renderers.
#pragma once
#include "app/GridCellRules.h"
#include "grid/ui/PullGridTable.h"

class zrAircraftRecordList;

// Nothing is copied or cached: every question of the grid is answered from the list
// (AircraftRowSource). The two grids differ in their palette and their renderer class.
class AircraftGridTable : public PullGridTable
{
public:
    // The list is not owned; it outlives the table.
    explicit AircraftGridTable(zrAircraftRecordList& list);
    ~AircraftGridTable() override;

    zrAircraftRecordList& GetList();

protected:
    // Asked at every cell, so a change of colours shows at the next repaint.
    virtual GridPalette GetPalette() const = 0;
};
