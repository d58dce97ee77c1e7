// ConfigFile: the settings file config.ini, which is never replaced when it may not be written.
#pragma once
#include <wx/convauto.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/string.h>

#include <optional>
#include <string>

#include "config/ConfigFileText.h"

// What the settings file object is built from: the file's text, lines too long for any
// setting left out, and the conversion that reads it, kept so that the file is written
// back in the encoding it was read in. A base, so that both exist before the object.
class ConfigFileInput
{
protected:
    explicit ConfigFileInput(const wxString& path);

    wxConvAuto m_textConversion;
    ConfigFileText m_fileText;
    wxMemoryInputStream m_textStream; // over m_fileText's text
};

// The framework's file object writes a new file beside the old one and renames it
// over the old one, so a read-only config.ini would be replaced all the same. This
// one writes only where it may, and keeps why it cannot; the cause is known from the
// start, before any save, and each new cause is logged once.
//
// The object is built from the file's text rather than the file (see ConfigFileText),
// so it writes the file itself: the whole text at once, and only when it differs from
// what the file holds.
class ConfigFile : private ConfigFileInput, public wxFileConfig
{
public:
    // No line of the file is longer than this: the longest stored text (the pane
    // layout) in characters of up to four bytes, with its key. Longer lines are left out.
    static constexpr size_t kMaxLineBytes = 4 * 65536 + 1024;
    // No more of the file than this is read. The framework's settings object costs
    // far more than the file's size in time and memory (a file of 10 MB in 200,000 short
    // lines: 8 s and 150 MB), and a real config.ini, with its longest texts (the pane
    // layout, the column lists) and dozens of places, stays below a few hundred
    // kilobytes; settings after the limit keep their defaults.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // path: the absolute path of the file (it need not exist yet).
    explicit ConfigFile(const wxString& path);
    // Saves what is left unsaved, where it may.
    ~ConfigFile() override;

    bool Flush(bool currentOnly = false) override;

    // "<path>: <cause>" while the file cannot be saved; empty while it can.
    const wxString& GetSaveProblem() const { return m_problem; }

    // While one lives, Flush writes nothing: the caller flushes once when it is done,
    // so that a sequence of section saves rewrites the file once, not once per section.
    class DeferredFlushes
    {
    public:
        explicit DeferredFlushes(ConfigFile* file) : m_file(file)
        {
            if (m_file)
                ++m_file->m_deferred;
        }
        ~DeferredFlushes()
        {
            if (m_file)
                --m_file->m_deferred;
        }
        DeferredFlushes(const DeferredFlushes&) = delete;
        DeferredFlushes& operator=(const DeferredFlushes&) = delete;

    private:
        ConfigFile* m_file;
    };

private:
    // Why the file may not be written now; empty when it may.
    wxString WhyNotWritable() const;
    void SetProblem(const wxString& cause);
    // The text a write would give the file now.
    std::string CurrentText();
    // Writes the file when its text changed; why it could not be written, or empty.
    wxString WriteIfChanged();
    // Before the first write over a file read only in part: a copy of the file as it
    // is, beside it, so that what was not read is not lost. False when none could be made.
    bool KeepWholeFile();

    wxString m_path;
    wxString m_problem;
    int m_deferred = 0;
    // What the file holds as this object last read or wrote it; none when that is not
    // known (lines were left out), so that the next flush writes it.
    std::optional<std::string> m_written;
    // The file holds what was not read; it is copied before it is first written.
    bool m_keepWholeFile = false;
};
