// The location store: saved places with their rings, the receiver location and the waypoint.
#include "config/LocationManager.h"

#include <wx/fileconf.h>

#include "config/ConfigList.h"
#include "config/ConfigValues.h"
#include "log/ProgramLog.h"
#include "config/ConfigTextLimits.h"

using namespace ConfigTextLimits;
using namespace ConfigValues;

// Owns the saved places through raw pointers and keeps the receiver and selected indices on the
// right places when one is removed. On load, each location group becomes a Location through a
// table of rows, its rings are added, and the receiver index is then corrected for places left
// out. Saving runs the same tables the other way.
LocationManager::~LocationManager()
{
    DeleteLocations();
    m_locations.clear();
}

// The store owns the new object until RemoveLocation or DeleteLocations frees it. Places go at the
// end, so existing indices stay valid.
int LocationManager::AddLocation(const wxString& name, double latitude, double longitude, double altitude,
                                 const wxString& comment, bool visible)
{
    LogMessage("Location Added");
    m_locations.push_back(new Location(name, latitude, longitude, altitude, comment, visible));
    return static_cast<int>(m_locations.size()) - 1;
}

bool LocationManager::IsValidLocationIndex(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_locations.size();
}

// Null when no receiver is set. The pointer is good only until that place is deleted.
const Location* LocationManager::ReceiverLocation() const
{
    return IsValidLocationIndex(m_receiverLocationId) ? m_locations[static_cast<size_t>(m_receiverLocationId)]
                                                      : nullptr;
}

// With three places, receiver 2 and selection 1, removing index 1 leaves receiver 1 and selection
// -1.
bool LocationManager::RemoveLocation(int index)
{
    if (!IsValidLocationIndex(index))
        return false;
    // An index that names no location stays as it is: it still names none afterwards.
    auto follow = [this, index](int32_t& id) {
        if (!IsValidLocationIndex(id))
            return;
        if (id == index)
            id = -1;
        else if (id > index)
            --id;
    };
    // Both indices must be adjusted before the erase, because the check inside uses the current
    // count. With three places and index 2, erasing place 0 first would make 2 look invalid, and
    // it would not move down to 1.
    follow(m_receiverLocationId);
    follow(m_selectedLocation);
    delete m_locations[static_cast<size_t>(index)];
    m_locations.erase(m_locations.begin() + index);
    m_locationsChanged = true;
    return true;
}

// Leaves null entries behind and the count unchanged, so the caller has to clear the vector
// afterwards, as the destructor does.
void LocationManager::DeleteLocations()
{
    for (auto*& location : m_locations)
    {
        delete location;
        location = nullptr;
    }
}

namespace
{
// Made where it is used: the store may be loaded during static start-up.
ConfigList LocationList()
{
    return ConfigList("/Ring");
}
} // namespace

// The key's spelling is part of the file format; changing it would lose the receiver stored in
// existing files.
ConfigTable LocationManager::StoreRows()
{
    return {ConfigRow::Int("RecieverLocationID", m_receiverLocationId, "-1")};
}

ConfigTable LocationManager::LocationRows(Location& location)
{
    return {
        ConfigRow::Text("Name", location.m_name, "", kName).ReportedWithGroup(),
        ConfigRow::Text("Comment", location.m_comment, "", kComment).ReportedWithGroup(),
        ConfigRow::Bool("Visible", location.m_visible, "1").ReportedWithGroup(),
        ConfigRow::Double("Latitude", location.m_latitude, "0")
            .Range(-90, 90)
            .Edited(ConfigParse::LeadingNumber, ConfigFormat::Fixed)
            .ReportedWithGroup(),
        ConfigRow::Double("Longitude", location.m_longitude, "0")
            .Range(-180, 180)
            .Edited(ConfigParse::LeadingNumber, ConfigFormat::Fixed)
            .ReportedWithGroup(),
    };
}

// The rows need single values to bind to, but a Location keeps its rings in three vectors, so
// StoredRing carries one ring between them.
ConfigTable LocationManager::RingRows(StoredRing& ring)
{
    return {
        ConfigRow::Float("Range", ring.m_range, "0").ReportedWithGroup(),
        ConfigRow::Float("MinimumZoom", ring.m_minimumZoom, "0").ReportedWithGroup(),
        ConfigRow::Float("MaximumZoom", ring.m_maximumZoom, "1000000").ReportedWithGroup(),
    };
}

void LocationManager::SaveLocations()
{
    LogMessage("RingSaved");
    if (!m_config)
        return;
    // The rows use plain keys such as "Name", so these callbacks depend on ConfigList having
    // entered the right group first.
    LocationList().Save(m_config, StoreRows(), m_locations.size(), [this](size_t i) {
        Location& location = *m_locations[i];
        LocationRows(location).Save(m_config);
        ConfigList::SaveNested(m_config, static_cast<size_t>(location.GetRingCount()), [this, &location](size_t j) {
            const int ring = static_cast<int>(j);
            StoredRing stored{location.GetRange(ring), location.GetMinimumZoom(ring), location.GetMaximumZoom(ring)};
            RingRows(stored).Save(m_config);
        });
    });
    m_config->Flush(false);
}

// Appends to the store without clearing it, so it expects an empty one; otherwise the stored
// receiver index would count from the wrong place.
void LocationManager::LoadLocations()
{
    LogMessage("RingLoaded");
    if (m_config)
    {
        // The stored receiver index counts the location groups in their order; the
        // places left out must not shift it onto another place.
        int position = 0;
        int leftOutBefore = 0;
        bool receiverLeftOut = false;
        LocationList().Load(m_config, StoreRows(), [&] {
            if (!LoadLocation())
            {
                // The index must keep its stored value during the whole walk, since each group's
                // position is compared with it. The correction comes afterwards.
                if (position == m_receiverLocationId)
                    receiverLeftOut = true;
                else if (position < m_receiverLocationId)
                    ++leftOutBefore;
            }
            ++position;
        });
        // With stored index 3 and group 1 left out, leftOutBefore is 1 and the receiver becomes 2.
        // The original number is kept for the log lines.
        const int32_t stored = m_receiverLocationId;
        if (receiverLeftOut)
        {
            LogMessage(wxString::Format("Config: RecieverLocationID %d names a location left out, using none", stored));
            m_receiverLocationId = -1;
        }
        else if (stored > 0)
            m_receiverLocationId = stored - leftOutBefore;
        // An index that names no location means none; keep it from being written back.
        if (m_receiverLocationId != -1 && !IsValidLocationIndex(m_receiverLocationId))
        {
            LogMessage(wxString::Format("Config: RecieverLocationID %d names no location, using none", stored));
            m_receiverLocationId = -1;
        }
    }
    m_locationsChanged = true;
}

bool LocationManager::LoadLocation()
{
    // Reads into a temporary, so a rejected place never enters the store.
    Location entry(wxString(), 0, 0, 0, wxString(), true);
    ConfigTable rows = LocationRows(entry);
    rows.SetDefaults();
    // A position that is there but is no place on the globe (junk, "nan", beyond the
    // poles) would put the place at 0, 0 and be saved there: the place is left out.
    bool placed = true;
    // Loaded row by row because the outcome of the two position keys is needed; a bad name or
    // comment does not reject the place.
    for (const ConfigRow& row : rows)
    {
        const ConfigRead read = row.Load(m_config);
        const wxString key = row.Key();
        if ((key == "Latitude" || key == "Longitude") && (read == ConfigRead::Junk || read == ConfigRead::OutOfRange))
            placed = false;
    }
    if (!placed)
    {
        const wxString name = entry.m_name.empty() ? wxString() : " (" + entry.m_name + ")";
        LogMessage("Config: " + m_config->GetPath() + name + " has no place on the globe, left out");
        return false;
    }
    // The place must be in the store before its rings are read, as LoadRing finds it by index.
    int index = AddLocation(entry.m_name, entry.m_latitude, entry.m_longitude, 0, entry.m_comment, entry.m_visible);
    ConfigList::LoadNested(m_config, [this, index] { LoadRing(index); });
    LogMessage(m_config->GetPath() + " , " + FormatF(entry.m_latitude) + " - " + FormatF(entry.m_longitude));
    return true;
}

void LocationManager::LoadRing(int index)
{
    if (!IsValidLocationIndex(index))
        return;
    StoredRing ring;
    ConfigTable rows = RingRows(ring);
    // Set first so that a key missing from the group keeps its default: a ring without MaximumZoom
    // gets 1000000.
    rows.SetDefaults();
    rows.Load(m_config);
    m_locations[static_cast<size_t>(index)]->AddRing(ring.m_range, ring.m_minimumZoom, ring.m_maximumZoom);
}
