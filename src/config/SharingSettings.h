// Position-sharing settings and the hand-over state of the sharing worker.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class wxFileConfig;
class AircraftRecord;

class SharingSettings
{
public:
    void Load();
    // Writes the four keys (no flush).
    void Save();

    wxFileConfig* m_config = nullptr;
    // Filled by the sharing worker, emptied by the heartbeat timer; guard with
    // m_incomingNetworkRecordsMutex.
    std::vector<std::shared_ptr<AircraftRecord>> m_incomingNetworkRecords;
    std::mutex m_incomingNetworkRecordsMutex;
    std::atomic<bool> m_sharingThreadBusy{false};
    std::atomic<bool> m_networkRecordsReady{false};
    bool m_networkTrails = false;
    bool m_networkLabels = false;
    bool SharingEnabled = false;
    double SharingReviecerLatitude = 0;
    double SharingReviecerLongitude = 0;
    std::atomic<int32_t> m_sharingProgress{0}; // percent
    wxString SharingTempRecieverID;
};
