// ConfigFile: the settings file config.ini, which is never replaced when it may not be written.
#include "config/ConfigFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <unistd.h>

#include "log/ProgramLog.h"

ConfigFileInput::ConfigFileInput(const wxString& path)
    : m_fileText(path, ConfigFile::kMaxLineBytes, ConfigFile::kMaxFileBytes), m_textStream(m_fileText.Text().data(), m_fileText.Text().size())
{}

ConfigFile::ConfigFile(const wxString& path)
    : ConfigFileInput(path), wxFileConfig(m_textStream, m_textConversion), m_path(path)
{
    SetStyle(wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    // The framework's own save at destruction would pass by the check below.
    DisableAutoSave();
    if (m_fileText.LeftOut() > 0)
        LogMessage("Config: " + m_path +
                   wxString::Format(": %zu line(s) longer than %zu bytes left out (the first is line %zu)",
                                    m_fileText.LeftOut(), kMaxLineBytes, m_fileText.FirstLeftOut()));
    if (m_fileText.Cut())
        LogMessage("Config: " + m_path +
                   wxString::Format(": larger than %zu bytes, read up to line %zu; the settings after it keep "
                                    "their defaults",
                                    kMaxFileBytes, m_fileText.FirstNotRead()));
    m_keepWholeFile = m_fileText.Partial();
    if (!m_keepWholeFile)
        m_written = CurrentText();
    SetProblem(WhyNotWritable());
}

ConfigFile::~ConfigFile()
{
    Flush();
}

bool ConfigFile::Flush(bool /*currentOnly: there is one file, written whole*/)
{
    if (m_deferred > 0)
        return true;
    const wxString why = WhyNotWritable();
    if (!why.empty())
    {
        SetProblem(why);
        return false;
    }
    const wxString failure = WriteIfChanged();
    SetProblem(failure);
    return failure.empty();
}

std::string ConfigFile::CurrentText()
{
    wxMemoryOutputStream out;
    Save(out, m_textConversion);
    std::string text(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

wxString ConfigFile::WriteIfChanged()
{
    std::string text = CurrentText();
    if (m_written && *m_written == text)
        return wxString();
    if (m_keepWholeFile && !KeepWholeFile())
        return "it was read only in part and no copy of it could be kept";
    // A new file beside the old one, renamed over it, as the framework writes it.
    wxTempFileOutputStream out(m_path);
    if (!out.IsOk())
    {
        wxLogError("can't open user configuration file.");
        return "it could not be written";
    }
    if (!out.WriteAll(text.data(), text.size()) || !out.Commit())
    {
        wxLogError("Failed to update user configuration file.");
        return "it could not be written";
    }
    m_written = std::move(text);
    return wxString();
}

bool ConfigFile::KeepWholeFile()
{
    if (!wxFileName::FileExists(m_path))
    {
        m_keepWholeFile = false; // gone meanwhile: nothing left to lose
        return true;
    }
    // A name not taken yet, so that no earlier copy is replaced.
    constexpr int kCopyNames = 10;
    for (int n = 1; n <= kCopyNames; ++n)
    {
        const wxString copy = m_path + (n == 1 ? wxString(".bak") : wxString::Format(".bak%d", n));
        if (wxFileName::Exists(copy, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            continue;
        wxLogNull quiet; // a failure is logged below, once, as the settings' save problem
        if (!wxCopyFile(m_path, copy, false))
            break;
        LogMessage("Config: " + m_path + " was read only in part; the whole file is kept as " + copy +
                   " before the settings are saved");
        m_keepWholeFile = false;
        return true;
    }
    return false;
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
