// Emptying the live aircraft list at the heartbeat's request, with the flights of its aircraft closed.
#include "app/AircraftListClearing.h"

#include "model/zrAircraftList.h"

void ClearAircraftListClosingFlights(zrAircraftList& list)
{
    list.RemoveAllClosingFlights();
}
