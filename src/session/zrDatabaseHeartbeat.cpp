// zrDatabase's share of the heartbeat: the lists' upkeep, counts and lookups, the port name and the feed.
#include "session/zrDatabase.h"

#include "db/SQLiteDatabase.h"
#include "model/Trail.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "net/zrDatabaseServerBackEnd.h"
#include "receiver/ConnectionStatusText.h"
#include "receiver/zrUsbReader.h"

namespace
{
// The Registration text of the list's record with the address; empty when the
// record has no such cell, none when the list does not hold the address.
template <class List>
std::optional<wxString> RegistrationIn(List* list, const zrAircraftAttribute& hex)
{
    if (list == nullptr)
        return std::nullopt;
    const AircraftRecord* record = list->GetSingleRecordByAttribute(list->GetColumnPosition(colHex), hex);
    if (record == nullptr)
        return std::nullopt;
    const int position = list->GetColumnPosition(colRegistration);
    if (position < 0 || static_cast<size_t>(position) >= record->GetCount())
        return wxString();
    return (*record)[position].GetAsString();
}
} // namespace

wxString zrDatabase::FlightLogWriteProblem() const
{
    return g_database != nullptr ? g_database->GetWriteProblem() : wxString();
}

wxString zrDatabase::ReceiverPortName() const
{
    const auto* reader = dynamic_cast<const zrUsbReader*>(m_reader);
    return FormatPortName(reader != nullptr ? reader->m_comNumber : 0);
}

void zrDatabase::ClearAircraftList()
{
    // No Flights row is left without its end when its aircraft is gone.
    if (m_aircraftList != nullptr)
        m_aircraftList->RemoveAllClosingFlights();
}

void zrDatabase::ReloadColumnOrder()
{
    if (m_aircraftList != nullptr)
        m_aircraftList->GetColumns().LoadColumnOrder();
}

void zrDatabase::MaintainLiveList()
{
    if (m_aircraftList != nullptr)
        m_aircraftList->DoMaintainance();
}

void zrDatabase::SaveAllAircraft()
{
    // The rows are taken now; writing them starts at the next tick.
    if (m_aircraftList != nullptr)
        m_aircraftList->StartSavingAllAircraft();
}

bool zrDatabase::AircraftLeftToSave() const
{
    return m_aircraftList != nullptr && m_aircraftList->AircraftLeftToSave();
}

void zrDatabase::SaveAircraftLeft()
{
    if (m_aircraftList != nullptr)
        m_aircraftList->SaveAircraftWithin(m_saveBudget);
}

int zrDatabase::CountLiveAircraft() const
{
    return m_aircraftList != nullptr ? static_cast<int>(m_aircraftList->GetCount()) : 0;
}

int zrDatabase::CountPositionedAircraft() const
{
    return m_aircraftList != nullptr ? m_aircraftList->CountNonEmpty(m_aircraftList->GetColumnPosition(colLongitude))
                                     : 0;
}

void zrDatabase::FillNetworkFromHexDatabase()
{
    if (m_networkList != nullptr)
        m_networkList->FillFromHexDatabase();
}

void zrDatabase::AddNetworkRecord(const AircraftRecord& record)
{
    if (m_networkList != nullptr)
        m_networkList->AddOrUpdateRecord(record);
}

void zrDatabase::UpdateNetworkTrails()
{
    if (m_networkList != nullptr)
        m_networkList->UpdateTrails();
}

void zrDatabase::MaintainNetworkList()
{
    if (m_networkList != nullptr)
        m_networkList->DoMaintainance();
}

int zrDatabase::CountNetworkAircraft() const
{
    return m_networkList != nullptr ? static_cast<int>(m_networkList->GetCount()) : 0;
}

std::optional<wxString> zrDatabase::FindRegistration(const wxString& hex) const
{
    const zrAircraftAttribute key(hex, true);
    if (std::optional<wxString> live = RegistrationIn(m_aircraftList, key))
        return live;
    return RegistrationIn(m_networkList, key);
}

void zrDatabase::SendFeedLine(const wxString& line)
{
    if (m_serverBackEnd != nullptr)
        m_serverBackEnd->SendToAll(line);
}

void zrDatabase::ServiceFeed()
{
    if (m_serverBackEnd != nullptr)
        m_serverBackEnd->Service();
}
