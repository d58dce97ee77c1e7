// Test support: letting the framework deliver events for a while, or until a condition holds.
#pragma once
#include <wx/evtloop.h>
#include <wx/timer.h>

// Lets the framework deliver events (timer ticks, paints, idle events) for a while.
inline void RunEventsFor(int milliseconds)
{
    wxEventLoop loop;
    wxEventLoopActivator activator(&loop);
    wxTimer stop;
    stop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(milliseconds);
    loop.Run();
}

// Runs events until the condition holds, at most the given time.
template <typename Condition>
bool RunEventsUntil(Condition condition, int milliseconds, int step = 50)
{
    for (int waited = 0; waited < milliseconds && !condition(); waited += step)
        RunEventsFor(step);
    return condition();
}
