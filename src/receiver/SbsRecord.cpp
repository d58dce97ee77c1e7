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

void FormatSbsLineAt(SbsRecord& r, const std::tm& t, int ms)
{
    char type[16];
    std::snprintf(type, sizeof type, "%d", r.m_type);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d,%02d:%02d:%02d.%03d,",
                  t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, ms);
    std::snprintf(r.m_text, sizeof r.m_text,
                  "MSG,%.10s,0,0,%.6s,0,%s%s"
                  "%.10s,%.10s,%.10s,%.10s,%.10s,%.10s,%.10s,%.10s,"
                  "%.4s,%.4s,%.4s,%.4s,%.10s\r\n",
                  type, r.m_hex, stamp, stamp,
                  r.m_callsign, r.m_altitude, r.m_groundSpeed, r.m_track,
                  r.m_latitude, r.m_longitude, r.m_verticalRate, r.m_squawk,
                  r.m_alert, r.m_emergency, r.m_spi, r.m_onGround, r.m_extra);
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
