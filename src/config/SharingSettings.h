// Position-sharing settings and the hand-over state of the sharing worker.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>
#include "config/ConfigTable.h"

class wxFileConfig;
class AircraftRecord;

class SharingSettings
{
public:
    SharingSettings() { SharingRows().SetDefaults(); }
    // The four stored members, in the order of load and save.
    ConfigTable SharingRows();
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
    bool SharingEnabled{};
    double SharingReviecerLatitude{};
    double SharingReviecerLongitude{};
    std::atomic<int32_t> m_sharingProgress{0}; // percent
    wxString SharingTempRecieverID;
};
