// ReceiverHooks: what the receiver link asks of the program around it (messages, waits).
#include "receiver/ReceiverHooks.h"

#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"

namespace
{
ReceiverHooks MakeDefaultHooks()
{
    ReceiverHooks hooks;
    hooks.m_showMessage = [](const wxString&, const wxString& text) { LogMessage(text); };
    hooks.m_endWithMessage = [](const wxString& caption, const wxString& text, int exitCode) {
        // The hook is looked up when the message is due, so a replaced m_showMessage also serves
        // this default.
        GetReceiverHooks().m_showMessage(caption, text);
        EndProgram(exitCode);
    };
    hooks.m_yield = [] {};
    hooks.m_settleAfterReopen = [](const ReceiverHooks::Pause& pause) {
        // A pause that returns false ends the wait at once.
        for (int i = 0; i < 6 && pause(std::chrono::seconds(1)); ++i)
        {}
    };
    return hooks;
}
} // namespace

ReceiverHooks& GetReceiverHooks()
{
    static ReceiverHooks hooks = MakeDefaultHooks();
    return hooks;
}

void ResetReceiverHooks()
{
    // Assigning into the same object keeps references from GetReceiverHooks valid.
    GetReceiverHooks() = MakeDefaultHooks();
}
