// SharingHandOver: the sharing worker's records and flags handed to the heartbeat timer under one lock.
#include "net/SharingHandOver.h"

#include <iterator>
#include <mutex>

#include "config/SharingSettings.h"

// Passes records from the sharing worker to the timer through fields of SharingSettings, each step
// under the same mutex. The worker calls BeginCycle, Append for each parsed file, then
// FinishCycle; the timer then alternates TakeRecords and MergeDone until nothing waits. The object
// holds only a reference, so separate instances on both threads work on the same state.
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
    // Set even when the cycle brought no records; TakeRecords then succeeds with an empty list and
    // MergeDone clears the flag.
    m_settings.m_networkRecordsReady = true;
    m_settings.m_sharingThreadBusy = false;
}

bool SharingHandOver::AwaitingMerge() const
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    return m_settings.m_networkRecordsReady.load();
}

bool SharingHandOver::TakeRecords(std::vector<std::shared_ptr<AircraftRecord>>& records, size_t most)
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    if (!m_settings.m_networkRecordsReady || m_settings.m_sharingThreadBusy)
        return false;
    std::vector<std::shared_ptr<AircraftRecord>>& waiting = m_settings.m_incomingNetworkRecords;
    // With 250 records waiting and most at 100, successive calls give 100, 100 and 50; only the
    // last comes through this branch.
    if (waiting.size() <= most)
    {
        records.swap(waiting);
        waiting.clear();
        // The memory of a large cycle goes with it.
        waiting.shrink_to_fit();
        return true;
    }
    records.assign(std::make_move_iterator(waiting.begin()),
                   std::make_move_iterator(waiting.begin() + static_cast<std::ptrdiff_t>(most)));
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(most));
    return true;
}

void SharingHandOver::MergeDone()
{
    std::lock_guard<std::mutex> lock(m_settings.m_incomingNetworkRecordsMutex);
    // While a remainder waits the flag stays set, so TakeRecords continues and AwaitingMerge holds
    // back the next cycle.
    if (m_settings.m_incomingNetworkRecords.empty())
        m_settings.m_networkRecordsReady = false;
}
