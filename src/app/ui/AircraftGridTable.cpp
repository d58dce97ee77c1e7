// The pull table both aircraft grids share: an aircraft list's rows in the grid's palette, with picture renderers.
#include "app/ui/AircraftGridTable.h"

#include <memory>

#include "app/AircraftRowSource.h"

AircraftGridTable::AircraftGridTable(zrAircraftRecordList& list)
    : PullGridTable(std::make_unique<AircraftRowSource>(list, [this] { return GetPalette(); }))
{}

AircraftGridTable::~AircraftGridTable() = default;

zrAircraftRecordList& AircraftGridTable::GetList()
{
    // The constructor made the row source.
    return static_cast<AircraftRowSource&>(GetRowSource()).GetList();
}
