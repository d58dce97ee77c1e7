// FramePacing: when the globe draws its next frame: only when something asked for one, and no sooner than a thirtieth of a second after the last.
#include "globe/FramePacing.h"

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
    if (elapsed < 0 || elapsed >= kMinimumIntervalMs)
        return 0;
    return kMinimumIntervalMs - elapsed;
}

void FramePacer::Begin(int64_t nowMs)
{
    m_pending = false;
    m_lastStart = nowMs;
}
