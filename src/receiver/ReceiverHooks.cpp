// ReceiverHooks: what the receiver link asks of the program around it (ending it, messages, waits).
#include "receiver/ReceiverHooks.h"

#include <cstdlib>
#include <wx/utils.h>
#include "log/ProgramLog.h"

namespace
{
ReceiverHooks MakeDefaultHooks()
{
    ReceiverHooks hooks;
    hooks.m_endProgram = [](int exitCode) {
        LogMessage(wxString::Format("Ending the program, exit code %d", exitCode));
        std::exit(exitCode);
    };
    hooks.m_showMessage = [](const wxString&, const wxString& text) { LogMessage(text); };
    hooks.m_yield = [] {};
    hooks.m_settleAfterReopen = [] {
        for (int i = 0; i < 6; ++i)
        {
            wxSleep(1);
            if (GetReceiverHooks().m_yield)
                GetReceiverHooks().m_yield();
        }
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
    GetReceiverHooks() = MakeDefaultHooks();
}

void EndProgramThroughHook(int exitCode)
{
    auto& hook = GetReceiverHooks().m_endProgram;
    if (hook)
        hook(exitCode);
    else
        std::exit(exitCode);
}
