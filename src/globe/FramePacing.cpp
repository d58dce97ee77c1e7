// FramePacing: the globe's frame stopwatch and what the idle loop does after each idle event.
#include "globe/FramePacing.h"

#include <wx/datetime.h>

double SecondsWithinMinute()
{
    const wxDateTime now = wxDateTime::UNow();
    return now.GetSecond() + now.GetMillisecond() / 1000.0;
}

FrameStopwatch::FrameStopwatch(Clock clock) : m_clock(std::move(clock)) {}

void FrameStopwatch::Restart()
{
    m_frameStart = m_clock();
}

double FrameStopwatch::Read()
{
    const double elapsed = m_clock() - m_frameStart;
    if (elapsed < 0)
    {
        Restart();
        return 0;
    }
    return elapsed;
}

IdlePause PauseAfterIdle(GlobeVisibility visibility, double frameSeconds)
{
    switch (visibility)
    {
    case GlobeVisibility::Drawn: return IdlePause{frameSeconds * 1000.0 < 1000.0 / 30.0 ? 5 : 0, true};
    case GlobeVisibility::ParentHidden: return IdlePause{500, true};
    case GlobeVisibility::NotVisible: break;
    }
    return IdlePause{0, false};
}
