// Emptying the live aircraft list at the heartbeat's request, with the flights of its aircraft closed.
#include "app/AircraftListClearing.h"

#include "model/Trail.h"
#include "model/zrAircraftList.h"

void ClearAircraftListClosingFlights(zrAircraftList& list)
{
    for (size_t i = 0; i < list.GetCount(); ++i) {
        AircraftRecord& record = list[i];
        list.CloseFlight(record);
        if (zrAircraftAttribute* trail = record.Cell(list.GetColumnPosition(colTrail))) {
            delete trail->GetTrail();
            trail->SetTrail(nullptr);
        }
        for (AircraftColumnId id : {colTypeImage, colOperator}) {
            if (zrAircraftAttribute* picture = record.Cell(list.GetColumnPosition(id))) {
                delete picture->GetObject();
                picture->SetObject(nullptr);
            }
        }
    }
    list.DoEmpty();
}
