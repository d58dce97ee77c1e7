// The location store: saved places with their rings, the receiver location and the waypoint.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <vector>
#include "config/ConfigTable.h"
#include "config/Location.h"

class wxFileConfig;

// Locations are made with new and owned by the store.
using LocationArray = std::vector<Location*>;

class LocationManager
{
public:
    // One ring as config.ini holds it: its three values in single precision.
    struct StoredRing
    {
        float m_range = 0;
        float m_minimumZoom = 0;
        float m_maximumZoom = 1000000;
    };

    LocationManager() = default;
    ~LocationManager();
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    // Logs "Location Added", appends a new location and returns its index.
    int AddLocation(const wxString& name, double latitude, double longitude, double altitude, const wxString& comment,
                    bool visible);
    // Deletes location i and keeps m_receiverLocationId and m_selectedLocation naming the
    // same places (-1 when theirs is the one removed); sets m_locationsChanged.
    // An index out of range does nothing and returns false.
    bool RemoveLocation(int index);
    // True when the index names a location (0 or more and below the count).
    bool IsValidLocationIndex(int index) const;
    // The receiver's own location; null when m_receiverLocationId names none.
    const Location* ReceiverLocation() const;
    // Writes the whole store under "/Ring" and flushes config.ini.
    void SaveLocations();
    // Reads the whole store from "/Ring" (on an empty store) and sets m_locationsChanged.
    void LoadLocations();
    // Deletes every location; the caller then empties m_locations.
    void DeleteLocations();

    // The store's own key in "/Ring".
    ConfigTable StoreRows();
    // The stored fields of one location ("/Ring/%d"), in the order the save writes them.
    // The page edits the position with six decimals and takes the number a typed text
    // starts with; the load takes a whole number only.
    static ConfigTable LocationRows(Location& location);
    // The stored values of one ring ("/Ring/%d/%d"), in the order the save writes them.
    static ConfigTable RingRows(StoredRing& ring);

    wxFileConfig* m_config = nullptr;
    int32_t m_receiverLocationId = -1; // key "RecieverLocationID" in "/Ring"
    int32_t m_selectedLocation = -1;   // the waypoint; not stored
    bool m_locationsChanged = false;
    LocationArray m_locations;

protected:
    // Loads the location of the current group; false when it was left out (a position
    // that is there but no place on the globe).
    bool LoadLocation();
    void LoadRing(int index);
};
