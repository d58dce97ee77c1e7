// RepeatedFailureLog: writes each failure of a run once to the program log and counts its repeats.
#pragma once
#include <wx/string.h>

#include <chrono>
#include <utility>
#include <vector>

// A fault that every statement meets (a flight log that cannot be written) would
// otherwise write one line per statement. Each distinct message of a run is logged
// when it first comes; its repeats are counted, and the end of the run (the work
// succeeds again, or the log goes away) logs how many more times each came. No
// failure goes unmentioned.
//
// Some faults come and go while they last: a full disk still takes a write that fits
// in room the file already has, and refuses the next one that needs more. A log made
// with a quiet time ends its run only at a success that comes at least that long
// after the run's last failure, so that one spell is one run.
class RepeatedFailureLog
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = TimePoint (*)();

    explicit RepeatedFailureLog(std::chrono::milliseconds quiet = std::chrono::milliseconds::zero(),
                                Now now = &std::chrono::steady_clock::now);
    ~RepeatedFailureLog();
    RepeatedFailureLog(const RepeatedFailureLog&) = delete;
    RepeatedFailureLog& operator=(const RepeatedFailureLog&) = delete;

    void Failure(const wxString& message);
    // The work succeeded: ends the run unless a failure came within the quiet time.
    void Success();
    // Logs "<message> (<n> more times)" for every message that came again.
    void EndRun();
    bool InRun() const { return !m_run.empty(); }

private:
    static constexpr size_t kTrackedMessages = 16;
    // Each message of the run with the number of its repeats, in first-seen order.
    std::vector<std::pair<wxString, unsigned>> m_run;
    std::chrono::milliseconds m_quiet;
    Now m_now;
    TimePoint m_lastFailure{};
};
