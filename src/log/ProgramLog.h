// The program-wide log: a time-stamped line into the log file beside the
// executable and into the ring of the 100 newest lines shown by the log pane.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

constexpr int kLogRingLines = 100;
constexpr int kLogLineBytes = 505; // 504 characters and the terminating zero

// Line 0 is the newest line. Read it only while holding g_logMutex.
extern char g_logLines[kLogRingLines][kLogLineBytes];
// Full path of "SkyloomLog.txt" in the executable's directory.
extern char g_logFilePath[4096];
// 1 after every line; the heartbeat timer clears it when it repaints the pane.
extern std::atomic<int32_t> g_logChanged;
// Serialises the ring, the file and the changed flag between threads.
extern std::mutex g_logMutex;

// Prepares the ring and truncates the log file, writing its three-line banner.
void OpenLogFile();
// The same with another file; tests give each process a file of its own.
void OpenLogFileAt(const std::string& path);
// "<directory of the executable>/SkyloomLog.txt".
std::string DefaultLogFilePath();

void LogMessage(const char* text);
void LogMessage(wxString text);

// The time stamp of a log line: local time as "%m/%d/%y %H:%M:%S".
wxString FormatLogTimestamp(time_t when);
