// ReceiverLineConverter: turns one tagged receiver line into an "MSG," record and its feed copy.
#include "receiver/ReceiverLineConverter.h"

#include <cctype>
#include <cstring>

namespace
{
using F = MsgField;

// A field of the tag line and the field of the "MSG," record that it fills.
struct FieldCopy
{
    // Counted from 0, where field 0 is the tag itself.
    int tagField;
    MsgField field;
};

// One row per known tag: how Classify recognises the line, checks that it is complete and fills
// the record from it.
struct TagEntry
{
    const char* tag;
    // The field that must begin with "*00"; a line cut short or with shifted fields fails this
    // test.
    int markerField;
    int type; // 0: queued as it came
    bool feedCopy;
    // Room for the longest list, the ten copies of "$!KVZTPS".
    FieldCopy copies[10];
    // Must equal the number of copies listed: a smaller count drops the last ones, a larger one
    // would copy from the zeroed entries, whose tagField 0 is the tag.
    int copyCount;
};

// Each tag has exactly 8 characters, the length Classify compares. In
// "$!KVZTIC,1,2,3,4ca1b2,5,6,ABC123,*00" field 4 fills HexIdent, field 7 Callsign, and field 8 is
// the marker.
const TagEntry kTags[] = {
    {"$!KVZTIC", 8, 1, true, {{1, F::Extra}, {4, F::HexIdent}, {7, F::Callsign}}, 3},
    {"$!KVZTPS",
     14,
     2,
     false,
     {{1, F::Extra},
      {4, F::HexIdent},
      {5, F::GroundSpeed},
      {6, F::Track},
      {7, F::Latitude},
      {8, F::Longitude},
      {9, F::Alert},
      {10, F::Emergency},
      {11, F::Spi},
      {13, F::IsOnGround}},
     10},
    {"$!KVZTPA",
     13,
     3,
     true,
     {{1, F::Extra},
      {4, F::HexIdent},
      {5, F::Altitude},
      {6, F::Latitude},
      {7, F::Longitude},
      {8, F::Alert},
      {9, F::Emergency},
      {10, F::Spi},
      {11, F::IsOnGround}},
     9},
    {"$!KVZTVE", 8, 4, true, {{4, F::HexIdent}, {5, F::GroundSpeed}, {6, F::Track}, {7, F::VerticalRate}}, 4},
    {"$!KVZTSA",
     13,
     5,
     true,
     {{1, F::Extra}, {4, F::HexIdent}, {5, F::Altitude}, {8, F::Alert}, {10, F::Spi}, {11, F::IsOnGround}},
     6},
    {"$!KVZTSI",
     14,
     6,
     true,
     {{1, F::Extra},
      {4, F::HexIdent},
      {5, F::Altitude},
      {9, F::Squawk},
      {10, F::Alert},
      {11, F::Emergency},
      {12, F::Spi},
      {13, F::IsOnGround}},
     8},
    {"$!KVZTAL", 7, 8, true, {{1, F::Extra}, {4, F::HexIdent}}, 2},
    {"$!KVZTAC", 8, 0, false, {}, 0},
};

// The characters of a tag field that the record takes (the line cuts some further).
constexpr size_t CopyLimit(MsgField field)
{
    switch (field)
    {
    case F::Extra: return 20;
    case F::Squawk: return 19;
    case F::Alert:
    case F::Emergency:
    case F::Spi:
    case F::IsOnGround: return 2;
    default: return 10; // the address and the other texts
    }
}

// Copies at most limit characters of a field into a slot, zero-terminated.
void CopyLimited(std::span<char> slot, const char* field, size_t limit)
{
    // An empty slot has no room even for the zero, and size() - 1 would wrap to a huge limit.
    if (slot.empty())
        return;
    if (limit > slot.size() - 1)
        limit = slot.size() - 1;
    size_t n = strnlen(field, limit);
    std::memcpy(slot.data(), field, n);
    slot[n] = '\0';
}
} // namespace

ReceiverLineConverter::ReceiverLineConverter() : m_fieldCount(0), m_feedCopy(false)
{
    ClearSbsRecord(m_record);
    // All slots must start out empty, because Classify clears only those the previous line used
    // yet may test a marker slot beyond them.
    for (auto& f : m_fields)
        f[0] = '\0';
    m_corruptedTag[0] = '\0';
}

int ReceiverLineConverter::NextField(const char* line, int& position, char* slot)
{
    slot[0] = '\0';
    // A comma at the very end opens no further field: "a,b," yields two fields, while "a,,b"
    // yields three with an empty one between.
    if (position < 0 || position >= kTagLineConsidered || line[position] == '\0')
        return -1;
    // The caller has made sure that position lies inside the line.
    int p = position;
    int stored = 0;
    while (p < kTagLineConsidered && line[p] != '\0' && line[p] != ',')
    {
        // Characters past the limit are skipped, not stored, so position still reaches the next
        // comma and the later fields keep their numbers.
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
    // Every stored field moves position by at least one character, so 200 characters give at most
    // 200 fields and the loop ends by its break.
    for (int guard = 0; guard <= kTagLineConsidered; ++guard)
    {
        // Fields past the fortieth go to scratch, so m_fields is not overrun.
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
        // Only three characters are compared, so a line end behind the marker does not matter. A
        // missing field is an empty slot and fails.
        if (std::strncmp(m_fields[entry.markerField], "*00", 3) != 0)
        {
            std::strcpy(m_corruptedTag, entry.tag);
            return ReceiverLineKind::Corrupted;
        }
        // Tested after the marker, so a damaged line of this kind is still reported as Corrupted.
        if (entry.type == 0)
            return ReceiverLineKind::Unconverted;
        SbsRecord& r = m_record;
        // Without this, fields that the new type does not fill would keep the values of an earlier
        // record.
        ClearSbsRecord(r);
        r.m_type = entry.type;
        for (int i = 0; i < entry.copyCount; ++i)
        {
            const FieldCopy& copy = entry.copies[i];
            std::span<char> slot = r.Slot(copy.field);
            CopyLimited(slot, m_fields[copy.tagField], CopyLimit(copy.field));
            // The address is brought to upper case in place, relying on the zero CopyLimited
            // wrote. The cast to unsigned char is needed because toupper is undefined for negative
            // values.
            if (copy.field == F::HexIdent)
                for (char* c = slot.data(); *c; ++c)
                    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
        m_feedCopy = entry.feedCopy;
        return ReceiverLineKind::Record;
    }
    return ReceiverLineKind::Unconverted;
}

ReceiverLineKind ReceiverLineConverter::Convert(const char* line)
{
    ReceiverLineKind kind = Classify(line);
    // Only a Record has filled m_record anew; for the other kinds it still holds the previous
    // record and must not be used for this line.
    if (kind == ReceiverLineKind::Record)
        FormatSbsLine(m_record);
    return kind;
}

ReceiverLineKind ReceiverLineConverter::ConvertAt(const char* line, const std::tm& local, int milliseconds)
{
    ReceiverLineKind kind = Classify(line);
    // The text is composed last because it is built from the type and fields that Classify has
    // just set.
    if (kind == ReceiverLineKind::Record)
        FormatSbsLineAt(m_record, local, milliseconds);
    return kind;
}
