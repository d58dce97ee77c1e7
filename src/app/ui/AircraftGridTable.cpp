// The pull table both aircraft grids share: an aircraft list's rows in the grid's palette, with picture renderers.
#include "app/ui/AircraftGridTable.h"

#include "app/AircraftRowSource.h"

AircraftGridTable::AircraftGridTable(std::unique_ptr<GridRecordSource> source)
    : PullGridTable(std::make_unique<AircraftRowSource>(std::move(source), [this] { return GetPalette(); }))
{}

AircraftGridTable::~AircraftGridTable() = default;

GridRecordSource& AircraftGridTable::GetSource()
{
    // The constructor made the row source.
    return static_cast<AircraftRowSource&>(GetRowSource()).GetRecords();
}
