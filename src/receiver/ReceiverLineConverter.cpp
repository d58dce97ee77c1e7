// ReceiverLineConverter: turns one tagged receiver line into an "MSG," record and its feed copy.
#include "receiver/ReceiverLineConverter.h"

#include <cctype>
#include <cstring>

namespace
{
// Where a tag's field goes in the record.
enum Slot
{
    kExtra,
    kHex,
    kCallsign,
    kAltitude,
    kGroundSpeed,
    kTrack,
    kLatitude,
    kLongitude,
    kVerticalRate,
    kSquawk,
    kAlert,
    kEmergency,
    kSpi,
    kOnGround
};

struct FieldCopy
{
    int field;
    Slot slot;
};

struct TagEntry
{
    const char* tag;
    int markerField;
    int type;       // 0: queued as it came
    bool feedCopy;
    FieldCopy copies[10];
    int copyCount;
};

const TagEntry kTags[] = {
    {"$!KVZTIC", 8, 1, true, {{1, kExtra}, {4, kHex}, {7, kCallsign}}, 3},
    {"$!KVZTPS", 14, 2, false,
     {{1, kExtra}, {4, kHex}, {5, kGroundSpeed}, {6, kTrack}, {7, kLatitude}, {8, kLongitude},
      {9, kAlert}, {10, kEmergency}, {11, kSpi}, {13, kOnGround}}, 10},
    {"$!KVZTPA", 13, 3, true,
     {{1, kExtra}, {4, kHex}, {5, kAltitude}, {6, kLatitude}, {7, kLongitude}, {8, kAlert},
      {9, kEmergency}, {10, kSpi}, {11, kOnGround}}, 9},
    {"$!KVZTVE", 8, 4, true, {{4, kHex}, {5, kGroundSpeed}, {6, kTrack}, {7, kVerticalRate}}, 4},
    {"$!KVZTSA", 13, 5, true,
     {{1, kExtra}, {4, kHex}, {5, kAltitude}, {8, kAlert}, {10, kSpi}, {11, kOnGround}}, 6},
    {"$!KVZTSI", 14, 6, true,
     {{1, kExtra}, {4, kHex}, {5, kAltitude}, {9, kSquawk}, {10, kAlert}, {11, kEmergency},
      {12, kSpi}, {13, kOnGround}}, 8},
    {"$!KVZTAL", 7, 8, true, {{1, kExtra}, {4, kHex}}, 2},
    {"$!KVZTAC", 8, 0, false, {}, 0},
};

// Copies at most limit characters of a field into a slot of slotSize bytes.
void CopyLimited(char* slot, size_t slotSize, const char* field, size_t limit)
{
    if (limit > slotSize - 1)
        limit = slotSize - 1;
    size_t n = strnlen(field, limit);
    std::memcpy(slot, field, n);
    slot[n] = '\0';
}
} // namespace

ReceiverLineConverter::ReceiverLineConverter() : m_fieldCount(0), m_feedCopy(false)
{
    ClearSbsRecord(m_record);
    for (auto& f : m_fields)
        f[0] = '\0';
    m_corruptedTag[0] = '\0';
}

int ReceiverLineConverter::NextField(const char* line, int& position, char* slot)
{
    slot[0] = '\0';
    if (position < 0 || position >= kTagLineConsidered || line[position] == '\0')
        return -1;
    // The caller has made sure that position lies inside the line.
    int p = position;
    int stored = 0;
    while (p < kTagLineConsidered && line[p] != '\0' && line[p] != ',')
    {
        if (stored < kTagFieldLength)
            slot[stored++] = line[p];
        ++p;
    }
    slot[stored] = '\0';
    if (p < kTagLineConsidered && line[p] == ',')
        ++p;
    position = p;
    return 0;
}

ReceiverLineKind ReceiverLineConverter::Classify(const char* line)
{
    m_feedCopy = false;
    m_corruptedTag[0] = '\0';
    // Slots are cleared per line, so nothing of an earlier line can satisfy a
    // tag or marker test.
    for (int i = 0; i < m_fieldCount; ++i)
        m_fields[i][0] = '\0';
    m_fieldCount = 0;
    int position = 0;
    char scratch[kTagFieldLength + 1];
    for (int guard = 0; guard <= kTagLineConsidered; ++guard)
    {
        char* slot = m_fieldCount < kTagFieldCount ? m_fields[m_fieldCount] : scratch;
        if (NextField(line, position, slot) != 0)
            break;
        if (m_fieldCount < kTagFieldCount)
            ++m_fieldCount;
    }

    for (const TagEntry& entry : kTags)
    {
        if (std::strncmp(m_fields[0], entry.tag, 8) != 0)
            continue;
        if (std::strncmp(m_fields[entry.markerField], "*00", 3) != 0)
        {
            std::strcpy(m_corruptedTag, entry.tag);
            return ReceiverLineKind::Corrupted;
        }
        if (entry.type == 0)
            return ReceiverLineKind::Unconverted;
        SbsRecord& r = m_record;
        ClearSbsRecord(r);
        r.m_type = entry.type;
        for (int i = 0; i < entry.copyCount; ++i)
        {
            const char* field = m_fields[entry.copies[i].field];
            switch (entry.copies[i].slot)
            {
            case kExtra: CopyLimited(r.m_extra, sizeof r.m_extra, field, 20); break;
            case kHex:
                CopyLimited(r.m_hex, sizeof r.m_hex, field, 10);
                for (char* c = r.m_hex; *c; ++c)
                    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
                break;
            case kCallsign: CopyLimited(r.m_callsign, sizeof r.m_callsign, field, 10); break;
            case kAltitude: CopyLimited(r.m_altitude, sizeof r.m_altitude, field, 10); break;
            case kGroundSpeed: CopyLimited(r.m_groundSpeed, sizeof r.m_groundSpeed, field, 10); break;
            case kTrack: CopyLimited(r.m_track, sizeof r.m_track, field, 10); break;
            case kLatitude: CopyLimited(r.m_latitude, sizeof r.m_latitude, field, 10); break;
            case kLongitude: CopyLimited(r.m_longitude, sizeof r.m_longitude, field, 10); break;
            case kVerticalRate: CopyLimited(r.m_verticalRate, sizeof r.m_verticalRate, field, 10); break;
            case kSquawk: CopyLimited(r.m_squawk, sizeof r.m_squawk, field, 19); break;
            case kAlert: CopyLimited(r.m_alert, sizeof r.m_alert, field, 2); break;
            case kEmergency: CopyLimited(r.m_emergency, sizeof r.m_emergency, field, 2); break;
            case kSpi: CopyLimited(r.m_spi, sizeof r.m_spi, field, 2); break;
            case kOnGround: CopyLimited(r.m_onGround, sizeof r.m_onGround, field, 2); break;
            }
        }
        m_feedCopy = entry.feedCopy;
        return ReceiverLineKind::Record;
    }
    return ReceiverLineKind::Unconverted;
}

ReceiverLineKind ReceiverLineConverter::Convert(const char* line)
{
    ReceiverLineKind kind = Classify(line);
    if (kind == ReceiverLineKind::Record)
        FormatSbsLine(m_record);
    return kind;
}

ReceiverLineKind ReceiverLineConverter::ConvertAt(const char* line, const std::tm& local, int milliseconds)
{
    ReceiverLineKind kind = Classify(line);
    if (kind == ReceiverLineKind::Record)
        FormatSbsLineAt(m_record, local, milliseconds);
    return kind;
}
