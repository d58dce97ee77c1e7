// ReceiverHooks: what the receiver link asks of the program around it (ending it, messages, waits).
#pragma once
#include <functional>
#include <wx/string.h>

// The core cannot show windows, and a test must be able to stop a fatal end;
// the session fills these in. Every hook has a working default.
struct ReceiverHooks
{
    // Ends the program with an exit code. The default logs and calls exit();
    // the session first closes its open flights and the session row. When a
    // hook returns, the caller reports failure instead of going on.
    std::function<void(int exitCode)> m_endProgram;
    // A message box (caption, text); the default logs the text.
    std::function<void(const wxString& caption, const wxString& text)> m_showMessage;
    // Lets the framework process pending events with user input disabled
    // (wxSafeYield in the program); the default does nothing.
    std::function<void()> m_yield;
    // The wait after a reopened port before its firmware is asked for; the
    // default waits six times one second, yielding after each.
    std::function<void()> m_settleAfterReopen;
};

// The program-wide hooks.
ReceiverHooks& GetReceiverHooks();
// Puts back the defaults (tests).
void ResetReceiverHooks();
// Ends the program through the hook; returns only when the hook returns.
void EndProgramThroughHook(int exitCode);
