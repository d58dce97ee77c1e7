// ReferenceDataProblems: reference files that could not be read as they should, kept for the user to be told once.
#include "model/ReferenceDataProblems.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

namespace ReferenceDataProblems
{
void Report(const wxString& problem)
{
    LogMessage("Reference data: " + problem);
    Keep(problem);
}

void Keep(const wxString& problem)
{
    if (g_globalConfig && g_globalConfig->m_referenceDataProblems.Index(problem) == wxNOT_FOUND)
        g_globalConfig->m_referenceDataProblems.Add(problem);
}
} // namespace ReferenceDataProblems
