// PortOpenFailures: the reader's "Port COMn Failed to Open" lines, each said once per run of failures with its count.
#pragma once
#include <map>
#include <wx/string.h>

#include "log/RepeatedFailureLog.h"
#include "receiver/PortOpenProblem.h"

// While the receiver is unplugged every reconnection probes all the ports, and
// each failed open would log its line again, many times a second. Each port's
// failures form a run of their own: the first is logged, the repeats are
// counted, and the run ends (logging its count) when that port opens, or when
// the reader goes.
// A device that is there but may not be opened is kept, with its reason, until
// the port opens or is found without a device, for the question that asks the
// user for the port.
class PortOpenFailures
{
public:
    void Failure(int comNumber, const wxString& message);
    // After "Failed to Open": logs "Port <name> <problem>" once per run when the
    // device is there, and keeps the problem; forgets it when there is none.
    void Refused(int comNumber, const char* portName, const PortOpenProblem& problem);
    void Opened(int comNumber);
    // The advice for every device kept, in port order, blank lines between them;
    // past kNoteProblemsMax the rest are counted. Empty when none is kept.
    wxString Note() const;

    static constexpr size_t kNoteProblemsMax = 3;

private:
    std::map<int, RepeatedFailureLog> m_runs;
    std::map<int, PortOpenProblem> m_problems;
};
