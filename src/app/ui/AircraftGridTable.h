// The pull table both aircraft grids share: an aircraft list's rows in the grid's palette, with picture renderers.
#pragma once
#include <memory>

#include "app/GridCellRules.h"
#include "app/GridRecordSource.h"
#include "grid/ui/PullGridTable.h"

// Nothing is copied or cached: every question of the grid is answered from the list
// (AircraftRowSource). The two grids differ in their palette and their renderer class.
class AircraftGridTable : public PullGridTable
{
public:
    explicit AircraftGridTable(std::unique_ptr<GridRecordSource> source);
    ~AircraftGridTable() override;

    GridRecordSource& GetSource();

protected:
    // Asked at every cell, so a change of colours shows at the next repaint.
    virtual GridPalette GetPalette() const = 0;
};
