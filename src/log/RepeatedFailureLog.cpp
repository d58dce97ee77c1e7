// RepeatedFailureLog: writes each failure of a run once to the program log and counts its repeats.
#include "log/RepeatedFailureLog.h"

#include "log/ProgramLog.h"

RepeatedFailureLog::RepeatedFailureLog(std::chrono::milliseconds quiet, Now now) : m_quiet(quiet), m_now(now) {}

RepeatedFailureLog::~RepeatedFailureLog()
{
    EndRun();
}

void RepeatedFailureLog::Failure(const wxString& message)
{
    if (m_quiet > std::chrono::milliseconds::zero())
        m_lastFailure = m_now();
    for (auto& [known, repeats] : m_run)
        if (known == message)
        {
            ++repeats;
            return;
        }
    // A run of many different failures is no flood of one: past a few, each is logged.
    if (m_run.size() < kTrackedMessages)
        m_run.emplace_back(message, 0);
    LogMessage(message);
}

void RepeatedFailureLog::Success()
{
    if (m_run.empty())
        return;
    if (m_quiet > std::chrono::milliseconds::zero() && m_now() - m_lastFailure < m_quiet)
        return;
    EndRun();
}

void RepeatedFailureLog::EndRun()
{
    for (const auto& [message, repeats] : m_run)
        if (repeats > 0)
            LogMessage(wxString::Format("%s (%u more %s)", message, repeats, repeats == 1 ? "time" : "times"));
    m_run.clear();
}
