// The program's title, version and product number, and the texts built from them.
#include "app/ProgramIdentity.h"

wxString VersionLogLine()
{
    return wxString::Format("%s Version %d.%d.%d.%d", kProgramTitle, kVersionMajor, kVersionMinor, kVersionRevision,
                            kVersionBuild);
}

wxString BuildLogLine(const char* date, const char* time)
{
    return wxString::Format("Build %s %s", date, time);
}

wxString SplashVersionText()
{
    return wxString::Format("Version %d.%d.%d.%d", kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild);
}
