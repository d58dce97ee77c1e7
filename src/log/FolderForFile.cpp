// Making the folder that a file is about to be written into, with a log line when it cannot be made.
#include "log/FolderForFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "log/ProgramLog.h"

namespace
{

bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool MakeFolderForFile(const wxString& filePath)
{
    const std::string path(filePath.fn_str());
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true; // the working folder or the root
    const std::string folder = path.substr(0, slash);
    if (IsFolder(folder))
        return true;
    // Each folder on the way, from the top down.
    for (std::string::size_type end = path.find('/', 1); end != std::string::npos && end <= slash;
         end = path.find('/', end + 1))
    {
        const std::string step = path.substr(0, end);
        if (step.empty() || step.back() == '/' || IsFolder(step))
            continue;
        if (mkdir(step.c_str(), 0777) != 0 && !(errno == EEXIST && IsFolder(step)))
        {
            const int error = errno;
            LogMessage(wxString::Format("Cannot make the folder \"%s\": %s", wxString(step.c_str(), wxConvFile),
                                        strerror(error)));
            return false;
        }
    }
    return true;
}
