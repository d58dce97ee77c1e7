// SbsRecord: the scratch record from which one "MSG," line is composed, with its clear and format operations.
#include "receiver/SbsRecord.h"

#include <algorithm>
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

// Appends texts to a buffer of fixed size; the text is zero-terminated when the
// writer goes.
class LineWriter
{
public:
    LineWriter(char* out, size_t size) : m_out(out), m_left(size - 1) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter() { *m_out = '\0'; }

    // At most limit characters of text. Fields are short: a plain loop beats the
    // library calls here.
    void Add(const char* text, size_t limit = SIZE_MAX)
    {
        const size_t most = std::min(limit, m_left);
        size_t i = 0;
        while (i < most && text[i] != '\0')
        {
            m_out[i] = text[i];
            ++i;
        }
        m_out += i;
        m_left -= i;
    }
    // All of a text whose length is known (what fits of it).
    void AddKnown(const char* text, size_t length)
    {
        const size_t n = std::min(length, m_left);
        std::memcpy(m_out, text, n);
        m_out += n;
        m_left -= n;
    }
    void Add(char c)
    {
        if (m_left > 0)
        {
            *m_out++ = c;
            --m_left;
        }
    }

private:
    char* m_out;
    size_t m_left;
};

// Every line is dated, and the C library's formatting cost more than the rest of the
// line together. These write what "%0<digits>d" writes for a number in the range
// they take, and refuse any other (the caller then formats it the usual way).
constexpr int kMaxFastDigits = 4;

// Writes value with at least digits digits (zeros in front) and a terminating zero;
// false for a negative value or one of more than four digits.
bool WriteNumber(char* out, int value, int digits)
{
    if (value < 0 || value > 9999 || digits > kMaxFastDigits)
        return false;
    char reversed[kMaxFastDigits];
    int count = 0;
    do
    {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count < digits)
        reversed[count++] = '0';
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    out[count] = '\0';
    return true;
}

// Writes the digits of a number below 10^digits, zeros in front, without a terminator.
bool WriteFixed(char*& out, int value, int digits)
{
    int limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    if (value < 0 || value >= limit)
        return false;
    for (int i = digits - 1; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += digits;
    return true;
}

// "%04d/%02d/%02d" of the date, for years 0 to 9999.
bool WriteDate(char* out, const std::tm& t)
{
    char* p = out;
    if (!WriteFixed(p, t.tm_year + 1900, 4))
        return false;
    *p++ = '/';
    if (!WriteFixed(p, t.tm_mon + 1, 2))
        return false;
    *p++ = '/';
    if (!WriteFixed(p, t.tm_mday, 2))
        return false;
    *p = '\0';
    return true;
}

// "%02d:%02d:%02d.%03d" of the time of day and the millisecond.
bool WriteTime(char* out, const std::tm& t, int ms)
{
    char* p = out;
    if (!WriteFixed(p, t.tm_hour, 2))
        return false;
    *p++ = ':';
    if (!WriteFixed(p, t.tm_min, 2))
        return false;
    *p++ = ':';
    if (!WriteFixed(p, t.tm_sec, 2))
        return false;
    *p++ = '.';
    if (!WriteFixed(p, ms, 3))
        return false;
    *p = '\0';
    return true;
}

// The date and time texts of one instant, as "%04d/%02d/%02d" and "%02d:%02d:%02d.%03d"
// write them.
struct ClockTexts
{
    bool Holds(const std::tm& t, int ms) const
    {
        return m_valid && t.tm_year == m_year && t.tm_mon == m_month && t.tm_mday == m_day && t.tm_hour == m_hour &&
               t.tm_min == m_minute && t.tm_sec == m_second && ms == m_ms;
    }
    void Write(const std::tm& t, int ms)
    {
        if (!WriteDate(m_date, t))
            std::snprintf(m_date, sizeof m_date, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        if (!WriteTime(m_time, t, ms))
            std::snprintf(m_time, sizeof m_time, "%02d:%02d:%02d.%03d", t.tm_hour, t.tm_min, t.tm_sec, ms);
        m_dateLength = std::strlen(m_date);
        m_timeLength = std::strlen(m_time);
        m_year = t.tm_year;
        m_month = t.tm_mon;
        m_day = t.tm_mday;
        m_hour = t.tm_hour;
        m_minute = t.tm_min;
        m_second = t.tm_sec;
        m_ms = ms;
        m_valid = true;
    }

    bool m_valid = false;
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0, m_ms = 0;
    char m_date[48] = {};
    char m_time[64] = {};
    size_t m_dateLength = 0;
    size_t m_timeLength = 0;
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
    if (!WriteNumber(type, r.m_type, 1))
        std::snprintf(type, sizeof type, "%d", r.m_type);
    // The receiver sends no time: the one reading of the local clock is both the
    // generated and the logged date and time. Lines come in bursts within the same
    // millisecond: the texts of the last one are kept.
    thread_local ClockTexts last;
    if (!last.Holds(t, ms))
        last.Write(t, ms);

    LineWriter line(r.m_text, sizeof r.m_text);
    // The line is complete when the writer goes, at the end of this function. Its
    // fields in their order: the kind, the type, the session and aircraft ids, the
    // address, the flight id, the clock twice, then the texts of the record.
    line.AddKnown("MSG,", 4);
    line.Add(type, LineCut(MsgField::TransmissionType));
    line.AddKnown(",0,0,", 5);
    line.Add(r.m_hex, LineCut(MsgField::HexIdent));
    line.AddKnown(",0,", 3);
    for (int twice = 0; twice < 2; ++twice)
    {
        if (twice)
            line.Add(',');
        line.AddKnown(last.m_date, last.m_dateLength);
        line.Add(',');
        line.AddKnown(last.m_time, last.m_timeLength);
    }
    for (int number = static_cast<int>(MsgField::Callsign); number <= kMsgLineFieldCount; ++number)
    {
        const MsgField field = static_cast<MsgField>(number);
        line.Add(',');
        line.Add(r.Slot(field).data(), LineCut(field));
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
