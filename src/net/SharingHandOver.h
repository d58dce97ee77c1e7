// SharingHandOver: the sharing worker's records and flags handed to the heartbeat timer under one lock.
#pragma once
#include <cstddef>
#include <cstdint>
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
    // Records the timer merges per fast cycle. Each merge looks its aircraft up
    // in the live and network lists, some tens of microseconds with lists of a
    // thousand rows, and the window must not wait more than a few milliseconds;
    // a cycle's records (SharingCycleOptions::maxCycleRecords) are merged within
    // the ten seconds before the next cycle is due.
    static constexpr size_t kMergedRecordsPerFastCycle = 100;

    explicit SharingHandOver(SharingSettings& settings) : m_settings(settings) {}

    // Worker side.
    void BeginCycle();
    void Append(std::vector<AircraftRecord>&& records);
    // The last act of a cycle: ready set and busy cleared in one step.
    void FinishCycle();

    // True while the records of the last cycle wait for the timer's merge; a new
    // cycle would write into them, so none starts meanwhile.
    bool AwaitingMerge() const;

    // Timer side: when a finished cycle's records wait, takes the first `most` of
    // them, in order. The caller merges them and then calls MergeDone, which lets
    // the next cycle start once no record of this one waits.
    bool TakeRecords(std::vector<std::shared_ptr<AircraftRecord>>& records, size_t most = SIZE_MAX);
    void MergeDone();

private:
    SharingSettings& m_settings;
};
