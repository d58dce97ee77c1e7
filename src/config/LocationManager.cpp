// The location store: saved places with their rings, the receiver location and the waypoint.
#include "config/LocationManager.h"

#include <wx/fileconf.h>
#include <limits>
#include <type_traits>

#include "log/ProgramLog.h"
#include "config/ConfigValues.h"

using namespace ConfigValues;

LocationManager::~LocationManager()
{
    DeleteLocations();
    m_locations.clear();
}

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

const Location* LocationManager::ReceiverLocation() const
{
    return IsValidLocationIndex(m_receiverLocationId) ? m_locations[static_cast<size_t>(m_receiverLocationId)]
                                                      : nullptr;
}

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
    follow(m_receiverLocationId);
    follow(m_selectedLocation);
    delete m_locations[static_cast<size_t>(index)];
    m_locations.erase(m_locations.begin() + index);
    m_locationsChanged = true;
    return true;
}

void LocationManager::DeleteLocations()
{
    for (auto*& location : m_locations)
    {
        delete location;
        location = nullptr;
    }
}

void LocationManager::SaveLocations()
{
    LogMessage("RingSaved");
    if (!m_config)
        return;
    m_config->DeleteGroup("/Ring");
    WriteInt(m_config, "/Ring/RecieverLocationID", m_receiverLocationId);
    for (size_t i = 0; i < m_locations.size(); ++i)
    {
        const Location* location = m_locations[i];
        wxString group = wxString::Format("/Ring/%d/", static_cast<int>(i));
        WriteText(m_config, group + "Name", location->m_name);
        WriteText(m_config, group + "Comment", location->m_comment);
        WriteBool(m_config, group + "Visible", location->m_visible);
        WriteDouble(m_config, group + "Latitude", location->m_latitude);
        WriteDouble(m_config, group + "Longitude", location->m_longitude);
        for (int j = 0; j < location->GetRingCount(); ++j)
        {
            wxString ring = group + wxString::Format("%d/", j);
            WriteDouble(m_config, ring + "Range", location->GetRange(j));
            WriteDouble(m_config, ring + "MinimumZoom", location->GetMinimumZoom(j));
            WriteDouble(m_config, ring + "MaximumZoom", location->GetMaximumZoom(j));
        }
    }
    m_config->Flush(false);
}

void LocationManager::LoadLocations()
{
    LogMessage("RingLoaded");
    if (m_config)
    {
        m_config->SetPath("/Ring/");
        int32_t id = -1;
        ConfigRead read = ReadInt32(m_config, "RecieverLocationID", id);
        if (read == ConfigRead::Ok)
            m_receiverLocationId = id;
        else if (read == ConfigRead::Junk)
            LogSkipped("RecieverLocationID");
        // Only groups that still exist when they are entered are read, so a
        // hand-edited file cannot make the walk leave "/Ring".
        for (const wxString& name : SubGroupsInNumericOrder(m_config))
        {
            m_config->SetPath(name);
            LoadLocation();
            m_config->SetPath("/Ring");
        }
        m_config->SetPath("/");
        // An index that names no location means none; keep it from being written back.
        if (m_receiverLocationId != -1 && !IsValidLocationIndex(m_receiverLocationId))
        {
            LogMessage(
                wxString::Format("Config: RecieverLocationID %d names no location, using none", m_receiverLocationId));
            m_receiverLocationId = -1;
        }
    }
    m_locationsChanged = true;
}

namespace
{
// A numeric key of a hand-edited group: its default when missing, not a finite
// number (ring values, kept in single precision, also when beyond it) or outside the
// values it may hold.
template <class Number>
Number ReadNumber(wxFileConfig* config, const char* key, Number fallback,
                  double minimum = -std::numeric_limits<double>::infinity(),
                  double maximum = std::numeric_limits<double>::infinity())
{
    Number value = fallback;
    ConfigRead read;
    if constexpr (std::is_same_v<Number, float>)
        read = ReadFloat(config, key, value);
    else
        read = ReadDouble(config, key, value);
    if (read == ConfigRead::Junk)
        LogSkipped(config->GetPath() + "/" + key);
    if (read == ConfigRead::Ok && (value < minimum || value > maximum))
    {
        LogOutOfRange(config->GetPath() + "/" + key, minimum, maximum);
        read = ConfigRead::OutOfRange;
    }
    return read == ConfigRead::Ok ? value : fallback;
}
} // namespace

void LocationManager::LoadLocation()
{
    wxString name, comment;
    ReadText(m_config, "Name", name);
    ReadText(m_config, "Comment", comment);
    int32_t visible = 1;
    if (ReadInt32(m_config, "Visible", visible) == ConfigRead::Junk)
    {
        LogSkipped(m_config->GetPath() + "/Visible");
        visible = 1;
    }
    double latitude = ReadNumber(m_config, "Latitude", 0.0, -90, 90);
    double longitude = ReadNumber(m_config, "Longitude", 0.0, -180, 180);
    int index = AddLocation(name, latitude, longitude, 0, comment, visible != 0);
    wxString group = m_config->GetPath();
    for (const wxString& ring : SubGroupsInNumericOrder(m_config))
    {
        m_config->SetPath(ring);
        LoadRing(index);
        m_config->SetPath(group);
    }
    LogMessage(group + " , " + FormatF(latitude) + " - " + FormatF(longitude));
}

void LocationManager::LoadRing(int index)
{
    if (!IsValidLocationIndex(index))
        return;
    float range = ReadNumber(m_config, "Range", 0.0f);
    float minimumZoom = ReadNumber(m_config, "MinimumZoom", 0.0f);
    float maximumZoom = ReadNumber(m_config, "MaximumZoom", 1000000.0f);
    m_locations[static_cast<size_t>(index)]->AddRing(range, minimumZoom, maximumZoom);
}
