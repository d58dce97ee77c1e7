// ReceiverHooks: what the receiver link asks of the program around it (messages, waits).
#pragma once
#include <chrono>
#include <functional>
#include <wx/string.h>

// The core cannot show windows or wait for the framework; the session and the
// window code fill these in. Every hook has a working default. The link's fatal
// ends go through EndProgram (log/ProgramEnd.h), directly or after a message.
struct ReceiverHooks
{
    // A message box (caption, text); the default logs the text.
    std::function<void(const wxString& caption, const wxString& text)> m_showMessage;
    // Tells the user why the program must end (caption, text), then ends it with
    // the exit code (EndProgram). The default shows the message through
    // m_showMessage and ends at once; the window opens the message after the
    // timer tick that met the failure has returned, so ticks, the feed and the
    // recording go on until the user closes it.
    std::function<void(const wxString& caption, const wxString& text, int exitCode)> m_endWithMessage;
    // Lets the framework process pending events with user input disabled
    // (wxSafeYield in the program); the default does nothing.
    std::function<void()> m_yield;
    // Sleeps for the time, or less when told to stop (false then).
    using Pause = std::function<bool(std::chrono::milliseconds time)>;
    // The wait after a reconnection reopened the port, before its firmware is asked
    // for; it runs on the reconnection's own thread and waits only with pause. The
    // default waits six times one second.
    std::function<void(const Pause& pause)> m_settleAfterReopen;
};

// The program-wide hooks.
ReceiverHooks& GetReceiverHooks();
// Puts back the defaults (tests).
void ResetReceiverHooks();
