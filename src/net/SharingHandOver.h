// SharingHandOver: the sharing worker's records and flags handed to the heartbeat timer under one lock.
#pragma once
#include <memory>
#include <vector>

#include "model/AircraftRecord.h"

class SharingSettings;

// Every change of m_incomingNetworkRecords, m_sharingThreadBusy and
// m_networkRecordsReady goes through here, under m_incomingNetworkRecordsMutex, so
// the timer never sees the flags ahead of the records.
class SharingHandOver
{
public:
    explicit SharingHandOver(SharingSettings& settings) : m_settings(settings) {}

    // Worker side.
    void BeginCycle();
    void Append(std::vector<AircraftRecord>&& records);
    // The last act of a cycle: ready set and busy cleared in one step.
    void FinishCycle();

    // True while the records of the last cycle wait for the timer's merge; a new
    // cycle would write into them, so none starts meanwhile.
    bool AwaitingMerge() const;

    // Timer side: when a finished cycle's records wait, takes them all. The caller
    // merges them and then calls MergeDone, which lets the next cycle start.
    bool TakeRecords(std::vector<std::shared_ptr<AircraftRecord>>& records);
    void MergeDone();

private:
    SharingSettings& m_settings;
};
