// Emptying the live aircraft list at the heartbeat's request, with the flights of its aircraft closed.
#pragma once

class zrAircraftList;

// Closes the open flight of every record (so no Flights row is left without its end
// when its aircraft is gone), frees the trails and pictures the list owns and
// deletes the records. Used when the receiver mode or the column order changes.
void ClearAircraftListClosingFlights(zrAircraftList& list);
