// FramePacing: when the globe draws its next frame: only when something asked for one, and no sooner than a thirtieth of a second after the last.
#pragma once
#include <cstdint>
#include <optional>

// Milliseconds of a clock that never goes back (the pacer's clock).
int64_t MonotonicMilliseconds();

// The globe draws a frame only when what it shows has changed: each change asks for
// a frame, and any number of requests before it is drawn make one frame. A frame
// follows the one before no sooner than kMinimumIntervalMs after that one began,
// so that a drag or a held key costs at most 30 frames a second, plenty on a
// software renderer. Nothing asked for means no frame and no wake-up.
class FramePacer
{
public:
    static constexpr int64_t kMinimumIntervalMs = 33;

    void Request() { m_pending = true; }
    bool IsPending() const { return m_pending; }
    // How long a pending frame must still wait at the given time; 0 when it may be
    // drawn now (or when none is pending).
    int64_t WaitBefore(int64_t nowMs) const;
    // A frame begins: the request is taken, and the next frame waits from now.
    // Requests made while it is drawn ask for another.
    void Begin(int64_t nowMs);

private:
    bool m_pending = false;
    std::optional<int64_t> m_lastStart;
};
