// CommandExchange: sends a receiver command and reads the lines that arrive until one answers it.
#include "receiver/CommandExchange.h"

#include <wx/utils.h>
#include "receiver/SerialLink.h"

namespace
{
// The pause while no line is waiting.
constexpr unsigned long kIdlePauseMs = 2;
} // namespace

bool AwaitCommandAnswer(SerialLink& link, const std::string& command, const std::function<void()>& beforeAttempt,
                        const std::function<LineVerdict(const char* line)>& examine)
{
    using Clock = std::chrono::steady_clock;
    // What waited before the first command is older than any answer to it.
    link.DrainInput();
    for (int attempt = 0; attempt < kCommandAttempts && !link.StopRequested(); ++attempt)
    {
        if (beforeAttempt)
            beforeAttempt();
        link.WriteFramed(command.data(), static_cast<int>(command.size()));
        const Clock::time_point end = Clock::now() + kCommandAnswerWait;
        bool answered = false;
        // Bounded by the wait: every round looks at the clock.
        for (;;)
        {
            const bool line = link.ReadLine();
            if (line)
            {
                const LineVerdict verdict = examine(link.m_line);
                if (verdict == LineVerdict::Done)
                    return true;
                answered = answered || verdict == LineVerdict::Answered;
            }
            else if (answered || !link.IsReceiving() || link.StopRequested())
                break;
            if (Clock::now() >= end)
                break;
            if (!line)
                wxMilliSleep(kIdlePauseMs);
        }
    }
    return false;
}
