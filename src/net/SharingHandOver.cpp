// SharingHandOver: the sharing worker's records and flags handed to the heartbeat timer under one lock.
#include "net/SharingHandOver.h"

#include <mutex>

#include "config/SharingSettings.h"

void SharingHandOver::BeginCycle()
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    m_settings.m_sharingThreadBusy = true;
}

void SharingHandOver::Append(std::vector<AircraftRecord>&& records)
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    for (AircraftRecord& record : records)
        m_settings.m_incomingNetworkRecords.push_back(std::make_shared<AircraftRecord>(std::move(record)));
    records.clear();
}

void SharingHandOver::FinishCycle()
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    m_settings.m_networkRecordsReady = true;
    m_settings.m_sharingThreadBusy = false;
}

bool SharingHandOver::AwaitingMerge() const
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    return m_settings.m_networkRecordsReady.load();
}

bool SharingHandOver::TakeRecords(std::vector<std::shared_ptr<AircraftRecord>>& records)
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    if (!m_settings.m_networkRecordsReady || m_settings.m_sharingThreadBusy)
        return false;
    records.swap(m_settings.m_incomingNetworkRecords);
    m_settings.m_incomingNetworkRecords.clear();
    return true;
}

void SharingHandOver::MergeDone()
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    m_settings.m_networkRecordsReady = false;
}
