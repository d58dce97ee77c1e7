// ConfigFile: the settings file config.ini, which is never replaced when it may not be written.
#include "config/ConfigFile.h"

#include <wx/filename.h>

#include <fcntl.h>
#include <unistd.h>

#include "log/ProgramLog.h"

ConfigFile::ConfigFile(const wxString& path)
    : wxFileConfig(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH),
      m_path(path)
{
    // The framework's own save at destruction would pass by the check below.
    DisableAutoSave();
    SetProblem(WhyNotWritable());
}

ConfigFile::~ConfigFile()
{
    Flush();
}

bool ConfigFile::Flush(bool currentOnly)
{
    const wxString why = WhyNotWritable();
    if (!why.empty())
    {
        SetProblem(why);
        return false;
    }
    const bool written = wxFileConfig::Flush(currentOnly);
    SetProblem(written ? wxString() : wxString("it could not be written"));
    return written;
}

wxString ConfigFile::WhyNotWritable() const
{
    // With the process's own rights, as the writes will have.
    auto mayWrite = [](const wxString& name, int mode) {
        return faccessat(AT_FDCWD, name.fn_str(), mode, AT_EACCESS) == 0;
    };
    if (mayWrite(m_path, F_OK) && !mayWrite(m_path, W_OK))
        return "the file is read-only";
    // The new text goes to a file beside it first, which then takes its place.
    // The converted text lives in the string: keep the string while it is used.
    const wxString folder = wxFileName(m_path).GetPath();
    if (!mayWrite(folder, W_OK | X_OK))
        return "its folder is read-only";
    return wxString();
}

void ConfigFile::SetProblem(const wxString& cause)
{
    const wxString problem = cause.empty() ? wxString() : m_path + ": " + cause;
    if (problem == m_problem)
        return;
    if (!problem.empty())
        LogMessage("Config: the settings cannot be saved, " + problem);
    else
        LogMessage("Config: the settings can be saved again, " + m_path);
    m_problem = problem;
}
