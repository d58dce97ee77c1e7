// FramePacing: when the globe draws its next frame: only when something asked for one, no sooner than a thirtieth of a second after the last, and for traffic alone no sooner than the last frame took.
#include "globe/FramePacing.h"

#include <algorithm>
#include <chrono>

int64_t MonotonicMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t FramePacer::WaitBefore(int64_t nowMs) const
{
    if (!m_pending || !m_lastStart)
        return 0;
    const int64_t elapsed = nowMs - *m_lastStart;
    // A clock read before the last start (another clock in a test) waits for nothing.
    if (elapsed < 0)
        return 0;
    int64_t wait = elapsed >= kMinimumIntervalMs ? 0 : kMinimumIntervalMs - elapsed;
    if (m_trafficOnly && m_trafficDue && *m_trafficDue > nowMs)
        wait = std::max(wait, *m_trafficDue - nowMs);
    return wait;
}

void FramePacer::Begin(int64_t nowMs)
{
    m_pending = false;
    m_trafficOnly = false;
    m_lastStart = nowMs;
    m_trafficDue.reset();
}

void FramePacer::Ended(int64_t nowMs, int64_t drawingMs)
{
    m_trafficDue = nowMs + std::max<int64_t>(drawingMs, 0);
}
