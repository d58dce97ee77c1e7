// FramePacing: the globe's frame stopwatch and what the idle loop does after each idle event.
#pragma once
#include <functional>

// Seconds within the current minute of the local clock; the stopwatch's clock.
double SecondsWithinMinute();

class FrameStopwatch
{
public:
    using Clock = std::function<double()>;
    explicit FrameStopwatch(Clock clock = SecondsWithinMinute);

    void Restart();
    // Seconds since the last restart; a reading across a minute boundary (negative)
    // restarts the stopwatch and reads 0.
    double Read();

private:
    Clock m_clock;
    double m_frameStart = 0;
};

// What the globe's view looked like to one idle event.
enum class GlobeVisibility
{
    Drawn,        // a frame was drawn
    ParentHidden, // the main window is hidden
    NotVisible,   // no frame: the window is minimised or the globe's pane is hidden
};

struct IdlePause
{
    int sleepMilliseconds; // how long the GUI thread sleeps now
    bool requestMore;      // whether idle events keep coming while nothing else happens
};

// After a drawn frame: 5 ms of sleep when it took less than a thirtieth of a second,
// none otherwise, and more idle events. A hidden main window: 500 ms and more idle
// events. Nothing to draw: no sleep and no more idle events, so the loop waits for
// the next event (the heartbeat's tick, a restore) instead of spinning.
IdlePause PauseAfterIdle(GlobeVisibility visibility, double frameSeconds);
