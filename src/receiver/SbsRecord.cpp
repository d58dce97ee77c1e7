// SbsRecord: the scratch record from which one "MSG," line is composed, with its clear and format operations.
#include "receiver/SbsRecord.h"

#include <cstdio>
#include <cstring>
#include <sys/time.h>

void ClearSbsRecord(SbsRecord& r)
{
    r.m_text[0] = '\0';
    r.m_type = 0;
    r.m_hex[0] = '\0';
    r.m_callsign[0] = '\0';
    r.m_altitude[0] = '\0';
    r.m_groundSpeed[0] = '\0';
    r.m_track[0] = '\0';
    r.m_latitude[0] = '\0';
    r.m_longitude[0] = '\0';
    r.m_verticalRate[0] = '\0';
    r.m_squawk[0] = '\0';
    r.m_alert[0] = '\0';
    r.m_emergency[0] = '\0';
    r.m_spi[0] = '\0';
    r.m_onGround[0] = '\0';
    r.m_extra[0] = '\0';
}

namespace
{
// The characters of a slot that reach the line.
constexpr size_t LineCut(MsgField field)
{
    switch (field)
    {
    case MsgField::HexIdent: return 6;
    case MsgField::Alert:
    case MsgField::Emergency:
    case MsgField::Spi:
    case MsgField::IsOnGround: return 4;
    default: return 10; // the transmission type, the other texts and the extra
    }
}

// Appends texts to a buffer of fixed size; the buffer is zero-terminated throughout.
class LineWriter
{
public:
    LineWriter(char* out, size_t size) : m_out(out), m_left(size - 1) { *m_out = '\0'; }

    // At most limit characters of text. Fields are short: a plain loop beats the
    // library calls here.
    void Add(const char* text, size_t limit = SIZE_MAX)
    {
        for (size_t i = 0; i < limit && text[i] != '\0' && m_left > 0; ++i, --m_left)
            *m_out++ = text[i];
        *m_out = '\0';
    }
    void Add(char c)
    {
        if (m_left > 0)
        {
            *m_out++ = c;
            --m_left;
        }
        *m_out = '\0';
    }

private:
    char* m_out;
    size_t m_left;
};
} // namespace

std::span<char> SbsRecord::Slot(MsgField field)
{
    switch (field)
    {
    case MsgField::HexIdent: return m_hex;
    case MsgField::Callsign: return m_callsign;
    case MsgField::Altitude: return m_altitude;
    case MsgField::GroundSpeed: return m_groundSpeed;
    case MsgField::Track: return m_track;
    case MsgField::Latitude: return m_latitude;
    case MsgField::Longitude: return m_longitude;
    case MsgField::VerticalRate: return m_verticalRate;
    case MsgField::Squawk: return m_squawk;
    case MsgField::Alert: return m_alert;
    case MsgField::Emergency: return m_emergency;
    case MsgField::Spi: return m_spi;
    case MsgField::IsOnGround: return m_onGround;
    case MsgField::Extra: return m_extra;
    default: return {};
    }
}

void FormatSbsLineAt(SbsRecord& r, const std::tm& t, int ms)
{
    char type[16];
    std::snprintf(type, sizeof type, "%d", r.m_type);
    // The receiver sends no time: the one reading of the local clock is both the
    // generated and the logged date and time.
    char date[48];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    char time[64];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", t.tm_hour, t.tm_min, t.tm_sec, ms);

    LineWriter line(r.m_text, sizeof r.m_text);
    for (int number = 1; number <= kMsgLineFieldCount; ++number)
    {
        const MsgField field = static_cast<MsgField>(number);
        if (field != MsgField::MessageType)
            line.Add(',');
        switch (field)
        {
        case MsgField::MessageType: line.Add("MSG"); break;
        case MsgField::TransmissionType: line.Add(type, LineCut(field)); break;
        case MsgField::SessionId:
        case MsgField::AircraftId:
        case MsgField::FlightId: line.Add("0"); break;
        case MsgField::DateGenerated:
        case MsgField::DateLogged: line.Add(date); break;
        case MsgField::TimeGenerated:
        case MsgField::TimeLogged: line.Add(time); break;
        default: line.Add(r.Slot(field).data(), LineCut(field)); break;
        }
    }
    line.Add("\r\n");
}

void FormatSbsLine(SbsRecord& r)
{
    // One reading of the clock per line; the broken-down time is kept for the
    // rest of the second, as lines come in bursts.
    static thread_local time_t cachedSecond = -1;
    static thread_local std::tm cachedLocal{};
    timeval now;
    gettimeofday(&now, nullptr);
    if (now.tv_sec != cachedSecond)
    {
        time_t seconds = now.tv_sec;
        localtime_r(&seconds, &cachedLocal);
        cachedSecond = now.tv_sec;
    }
    FormatSbsLineAt(r, cachedLocal, static_cast<int>(now.tv_usec / 1000));
}

void FeedCopyOfSbsLine(const char* text, char* out, int outSize)
{
    if (outSize < 3)
    {
        if (outSize > 0)
            out[0] = '\0';
        return;
    }
    const char* lastComma = std::strrchr(text, ',');
    size_t keep = lastComma != nullptr ? static_cast<size_t>(lastComma - text) : std::strlen(text);
    if (keep > static_cast<size_t>(outSize) - 3)
        keep = static_cast<size_t>(outSize) - 3;
    std::memcpy(out, text, keep);
    out[keep] = '\r';
    out[keep + 1] = '\n';
    out[keep + 2] = '\0';
}
