// SbsRecord: the scratch record from which one "MSG," line is composed, with its clear and format operations.
#pragma once
#include <ctime>
#include <span>

#include "receiver/MsgField.h"

struct SbsRecord
{
    char m_text[1000];
    int m_type;
    char m_hex[20];
    char m_callsign[20];
    char m_altitude[20];
    char m_groundSpeed[20];
    char m_track[20];
    char m_latitude[20];
    char m_longitude[20];
    char m_verticalRate[20];
    char m_squawk[20];
    char m_alert[4];
    char m_emergency[4];
    char m_spi[4];
    char m_onGround[4];
    char m_extra[30];

    // The text slot that holds a field of the line: HexIdent and Callsign to Extra.
    // Empty for the fields that the line makes itself (kind, type, ids, clock).
    std::span<char> Slot(MsgField field);
};

// Every text slot empty, the type 0.
void ClearSbsRecord(SbsRecord& record);
// Composes the 23-field "MSG," line, ending "\r\n", into m_text, dated with the
// local clock now.
void FormatSbsLine(SbsRecord& record);
// The same with a given local time and millisecond (tests and benchmarks).
void FormatSbsLineAt(SbsRecord& record, const std::tm& local, int milliseconds);
// The feed copy of a composed line: without its last comma and what follows,
// then "\r\n". Written into out (of outSize bytes), always zero-terminated.
void FeedCopyOfSbsLine(const char* text, char* out, int outSize);
