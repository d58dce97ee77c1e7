// Failed framework asserts go to the program log and the program goes on; no dialog opens.
#include "app/AssertLogging.h"

#include <wx/debug.h>

#include "log/ProgramLog.h"

namespace
{

void LogFailedAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    LogMessage(FormatFailedAssert(file, line, function, condition, message));
}

} // namespace

wxString FormatFailedAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    wxString text = wxString::Format("Assert failed: %s(%d) in %s: %s", file, line, function, condition);
    if (!message.empty())
        text += " - " + message;
    return text;
}

void InstallAssertLogging()
{
    wxSetAssertHandler(LogFailedAssert);
}
