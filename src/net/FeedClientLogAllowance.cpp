// FeedClientLogAllowance: how much log text all feed clients together may cause per minute.
#include "net/FeedClientLogAllowance.h"

void FeedClientLogAllowance::Renew(int64_t nowMs)
{
    if (m_windowStart != INT64_MIN && nowMs >= m_windowStart && nowMs - m_windowStart < kWindowMs)
        return;
    m_windowStart = nowMs;
    m_usedBytes = 0;
}

bool FeedClientLogAllowance::Take(size_t bytes, int64_t nowMs)
{
    // A report still owed belongs to the window it came from: the caller logs it
    // first (TakeDroppedReport), so a new window never starts with old counts.
    if (m_droppedLines == 0)
        Renew(nowMs);
    if (m_droppedLines == 0 && m_usedBytes + bytes <= m_bytesPerWindow)
    {
        m_usedBytes += bytes;
        return true;
    }
    ++m_droppedLines;
    m_droppedBytes += bytes;
    return false;
}

std::string FeedClientLogAllowance::TakeDroppedReport(int64_t nowMs, bool force)
{
    if (m_droppedLines == 0)
        return {};
    const bool ended = nowMs < m_windowStart || nowMs - m_windowStart >= kWindowMs;
    if (!ended && !force)
        return {};
    std::string report = "zrDatabaseServerBackEnd: " + std::to_string(m_droppedLines) + " lines (" +
                         std::to_string(m_droppedBytes) +
                         " bytes) about feed clients were not logged: their log allowance was used up";
    m_droppedLines = 0;
    m_droppedBytes = 0;
    Renew(nowMs);
    return report;
}
