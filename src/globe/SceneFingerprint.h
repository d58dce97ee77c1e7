// SceneFingerprint: a 64-bit digest of what the globe shows (the aircraft of both lists, the settings it draws with), so that a frame is drawn only when it would differ from the last.
#pragma once
#include <wx/string.h>
#include <cstdint>
#include <vector>

class GlobalConfig;
class zrAircraftAttribute;
class zrAircraftRecordList;

// Two fingerprints that differ mean the scene has changed; equal ones mean it has
// not, short of a collision of the 64-bit digest.
class SceneFingerprint
{
public:
    void Add(uint64_t value);
    void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
    void Add(int32_t value) { Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 0)); }
    // The value's bits: 0.0 and -0.0 differ, as do two numbers that are not numbers.
    void Add(double value);
    void Add(float value) { Add(static_cast<double>(value)); }
    void Add(const wxString& text);
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }

    // Every record of the list in its order: every cell by its kind (a trail by its
    // points and its limit), and whether the aircraft shows as old at `now` (seconds
    // since 1970) with the hide time-out in seconds, which changes with time alone.
    void AddTraffic(const zrAircraftRecordList& list, int64_t now, int32_t hideTimeout);
    // Everything the globe reads from the settings: every stored setting, the
    // selection, the waypoint, the network toggles, the locations with their rings,
    // the outline entries and their reload request, the airports and the low-spec switch.
    void AddSettings(GlobalConfig& config);

    uint64_t Value() const { return m_value; }

private:
    // A light running digest: one value into the lane.
    static uint64_t Absorb(uint64_t lane, uint64_t value);
    static uint64_t TextLane(const wxString& text);
    // The cell by its kind (a trail by its points and its limit) into the lane.
    static uint64_t CellLane(uint64_t lane, const zrAircraftAttribute& cell);

    uint64_t m_value = 14695981039346656037ull;
    // Each record's lane and whether it is old, read before they are mixed in.
    struct RecordLane
    {
        uint64_t cells = 0;
        bool old = false;
    };
    std::vector<RecordLane> m_records;
};
