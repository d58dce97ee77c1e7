// RepeatedFailureLog: writes each failure of a run once to the program log and counts its repeats.
#pragma once
#include <wx/string.h>

#include <utility>
#include <vector>

// A fault that every statement meets (a flight log that cannot be written) would
// otherwise write one line per statement. Each distinct message of a run is logged
// when it first comes; its repeats are counted, and the end of the run (the work
// succeeds again, or the log goes away) logs how many more times each came. No
// failure goes unmentioned.
class RepeatedFailureLog
{
public:
    RepeatedFailureLog() = default;
    ~RepeatedFailureLog();
    RepeatedFailureLog(const RepeatedFailureLog&) = delete;
    RepeatedFailureLog& operator=(const RepeatedFailureLog&) = delete;

    void Failure(const wxString& message);
    // Logs "<message> (<n> more times)" for every message that came again.
    void EndRun();
    bool InRun() const { return !m_run.empty(); }

private:
    static constexpr size_t kTrackedMessages = 16;
    // Each message of the run with the number of its repeats, in first-seen order.
    std::vector<std::pair<wxString, unsigned>> m_run;
};
