// ReceiverLineConverter: turns one tagged receiver line into an "MSG," record and its feed copy.
#pragma once
#include "receiver/SbsRecord.h"

constexpr int kTagLineConsidered = 200; // characters of a line that are split
constexpr int kTagFieldCount = 40;      // fields stored per line
constexpr int kTagFieldLength = 90;     // characters stored per field

// What a line turned out to be.
enum class ReceiverLineKind
{
    Record,      // a well-formed tag of a record type: m_record.m_text holds the line
    Unconverted, // queue the line as it came (no known tag, or a Mode-A/C reply)
    Corrupted    // a known tag without its "*00" marker: log it, then queue as it came
};

class ReceiverLineConverter
{
public:
    ReceiverLineConverter();

    // Splits and converts one zero-terminated line. For Record, m_record holds the
    // composed line and HasFeedCopy says whether the feed gets a copy; for
    // Corrupted, CorruptedTag names the tag ("$!KVZTIC", ...).
    ReceiverLineKind Convert(const char* line);
    // The same, dated with a given local time (tests and benchmarks).
    ReceiverLineKind ConvertAt(const char* line, const std::tm& local, int milliseconds);

    bool HasFeedCopy() const { return m_feedCopy; }
    const char* CorruptedTag() const { return m_corruptedTag; }
    // The feed copy of the last record (22 fields and "\r\n").
    void FeedCopy(char* out, int outSize) const { FeedCopyOfSbsLine(m_record.m_text, out, outSize); }

    // Stores the field that starts at position into slot (at most 90 characters,
    // zero-terminated) and moves position behind its comma. Only the first
    // 200 characters of the line count. 0 when a field was stored, -1 when none is left.
    static int NextField(const char* line, int& position, char* slot);

    SbsRecord m_record;
    char m_fields[kTagFieldCount][kTagFieldLength + 1];
    int m_fieldCount;

private:
    ReceiverLineKind Classify(const char* line);

    bool m_feedCopy;
    char m_corruptedTag[12];
};
