// PortOpenFailures: the reader's "Port COMn Failed to Open" lines, each said once per run of failures with its count.
#include "receiver/PortOpenFailures.h"

void PortOpenFailures::Failure(int comNumber, const wxString& message)
{
    m_runs[comNumber].Failure(message);
}

void PortOpenFailures::Opened(int comNumber)
{
    auto run = m_runs.find(comNumber);
    if (run != m_runs.end())
        run->second.EndRun();
}
