// FramePacing: when the globe draws its next frame: only when something asked for one, no sooner than a thirtieth of a second after the last, and for traffic alone no sooner than the last frame took.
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
//
// A frame asked for by the traffic alone (aircraft moved, came or went) also waits,
// after the last frame ended, as long as that frame took to draw: at thousands of
// aircraft on a software renderer a frame takes tens of milliseconds, and traffic
// that changes with every poll would keep the window's thread drawing without a
// pause. Then at most half of that thread's time goes to traffic frames, and on a
// loaded machine it keeps the share of the processor that lets it answer promptly.
// Input, a resize or a changed setting asks for its frame as before.
class FramePacer
{
public:
    static constexpr int64_t kMinimumIntervalMs = 33;

    void Request()
    {
        m_pending = true;
        m_trafficOnly = false;
    }
    // A frame for the traffic's changes only.
    void RequestForTraffic()
    {
        m_trafficOnly = m_trafficOnly || !m_pending;
        m_pending = true;
    }
    bool IsPending() const { return m_pending; }
    // How long a pending frame must still wait at the given time; 0 when it may be
    // drawn now (or when none is pending).
    int64_t WaitBefore(int64_t nowMs) const;
    // A frame begins: the request is taken, and the next frame waits from now.
    // Requests made while it is drawn ask for another.
    void Begin(int64_t nowMs);
    // The frame begun last has ended at nowMs, after drawingMs of drawing (its turns,
    // not the loop's other work between them).
    void Ended(int64_t nowMs, int64_t drawingMs);

private:
    bool m_pending = false;
    bool m_trafficOnly = false;
    std::optional<int64_t> m_lastStart;
    std::optional<int64_t> m_trafficDue; // the last frame's end plus its drawing
};
