// PortOpenFailures: the reader's "Port COMn Failed to Open" lines, each said once per run of failures with its count.
#pragma once
#include <map>
#include <wx/string.h>

#include "log/RepeatedFailureLog.h"

// While the receiver is unplugged every reconnection probes all the ports, and
// each failed open would log its line again, many times a second. Each port's
// failures form a run of their own: the first is logged, the repeats are
// counted, and the run ends (logging its count) when that port opens, or when
// the reader goes.
class PortOpenFailures
{
public:
    void Failure(int comNumber, const wxString& message);
    void Opened(int comNumber);

private:
    std::map<int, RepeatedFailureLog> m_runs;
};
