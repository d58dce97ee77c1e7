// FeedClientLogAllowance: how much log text all feed clients together may cause per minute.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Any host that reaches the feed port can make the program log: its input, and
// its connecting and leaving. Counted per connection, a host that reconnects
// grows the log without end, so the allowance is shared by every client and
// renews each window. What goes beyond it is counted, and the first line after
// the window names what was dropped.
class FeedClientLogAllowance
{
public:
    static constexpr int64_t kWindowMs = 60 * 1000;

    explicit FeedClientLogAllowance(size_t bytesPerWindow) : m_bytesPerWindow(bytesPerWindow) {}

    // Whether a line of this many bytes may be logged at nowMs. A refused line is
    // counted as dropped.
    bool Take(size_t bytes, int64_t nowMs);
    // The line that reports the lines dropped in a window that has ended (or, with
    // force, in the current one), once; empty when there is nothing to report.
    std::string TakeDroppedReport(int64_t nowMs, bool force = false);

private:
    void Renew(int64_t nowMs);

    size_t m_bytesPerWindow;
    int64_t m_windowStart = INT64_MIN;
    size_t m_usedBytes = 0;
    size_t m_droppedLines = 0;
    size_t m_droppedBytes = 0;
};
