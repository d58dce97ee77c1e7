// Failed framework asserts in tests: log them and count them, never open a dialog.
#pragma once
#include <wx/debug.h>
#include <atomic>

#include "log/ProgramLog.h"

inline std::atomic<int> g_testAssertCount{0};

inline void InstallLoggingAssertHandler()
{
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
            ++g_testAssertCount;
            LogMessage(wxString::Format("Assert failed: %s:%d %s (%s) %s", file, line, func, cond, msg));
        });
}
