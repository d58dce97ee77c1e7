// The network list: aircraft shared by other stations that the receiver does not hear itself.
#pragma once
#include <cstdint>

#include "model/AircraftRecord.h"
#include "model/zrAircraftRecordList.h"

class wxWindow;
class zrAircraftList;

// The twin of the live list: the same record layout under its own column manager.
// Rows take their position from the newest point of their trail, look up the stored
// aircraft data a few rows at a time and are removed 300 s after their last download.
// The list owns every row's trail and type picture.
class zrNetworkList : public zrAircraftRecordList
{
public:
    // Rows are removed this many seconds after their last download.
    static constexpr int64_t kRemovalSeconds = 300;
    // Trails keep at most this many points.
    static constexpr size_t kMaxTrailPoints = 1000;
    // Stored-data lookups per FillFromHexDatabase call.
    static constexpr int kLookupsPerFill = 10;

    // liveList is the receiver's list of the same session; not owned.
    zrNetworkList(wxWindow* parent, zrAircraftList* liveList);
    // Frees the rows with their trails and pictures, then saves the column order and
    // the alert list.
    virtual ~zrNetworkList();

    // Merges one downloaded record (12 cells: address, callsign, altitude, ground
    // speed, latitude, longitude, time text, vertical rate, squawk, -, track, time).
    // False when it was dropped: the live list hears the aircraft, or it has no address.
    bool AddOrUpdateRecord(AircraftRecord downloaded);
    // Sorts every trail by time, keeps the newest points and moves each row to its
    // newest point. Run once after a batch of records has been merged.
    void UpdateTrails();
    // Sets the network status codes and removes rows silent for more than 300 s.
    void DoMaintainance();
    // Fills the stored aircraft data into rows not yet looked up, a few per call.
    void FillFromHexDatabase();
    // Deletes every row with its trail and type picture.
    void RemoveAllRows();

private:
    // Deletes the trail and the type picture a row points to.
    void FreeOwnedObjects(AircraftRecord& record);

    zrAircraftList* m_liveList;
};
