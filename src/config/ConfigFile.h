// ConfigFile: the settings file config.ini, which is never replaced when it may not be written.
#pragma once
#include <wx/fileconf.h>
#include <wx/string.h>

// The framework's file object writes a new file beside the old one and renames it
// over the old one, so a read-only config.ini would be replaced all the same. This
// one writes only where it may, and keeps why it cannot; the cause is known from the
// start, before any save, and each new cause is logged once.
class ConfigFile : public wxFileConfig
{
public:
    // path: the absolute path of the file (it need not exist yet).
    explicit ConfigFile(const wxString& path);
    // Saves what is left unsaved, where it may.
    ~ConfigFile() override;

    bool Flush(bool currentOnly = false) override;

    // "<path>: <cause>" while the file cannot be saved; empty while it can.
    const wxString& GetSaveProblem() const { return m_problem; }

private:
    // Why the file may not be written now; empty when it may.
    wxString WhyNotWritable() const;
    void SetProblem(const wxString& cause);

    wxString m_path;
    wxString m_problem;
};
