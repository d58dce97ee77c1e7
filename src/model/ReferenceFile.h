// ReferenceFile: one reference text file read once within named limits, with what was wrong with it.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <vector>

// What a reference file may cost at most. A real file stays far below both; a file of
// junk (binary data, a runaway export) is read only up to them.
struct ReferenceFileLimits
{
    size_t m_maxBytes; // the bytes read; a longer file is read up to its last line end within them
    size_t m_maxRows;  // the lines taken
};

// The lines of a text file whatever their ends (LF, CR LF, CR) and encoding (a
// byte-order mark selects it; otherwise UTF-8, or Latin-1 when the bytes are no
// UTF-8), as the framework's text file reads them. The loader that makes rows of the
// lines counts those it cannot make sense of; Report then logs one line for the file
// and tells the user, when anything was wrong with it. A missing file is no fault
// (the lookups find nothing), so it is not reported.
class ReferenceFile
{
public:
    // path: as the user knows it ("hex/Countries.csv"), relative to the working directory.
    ReferenceFile(const wxString& path, const ReferenceFileLimits& limits);

    bool Exists() const { return m_exists; }
    // The file was read (an empty file included).
    bool IsRead() const { return m_read; }
    const std::vector<wxString>& Lines() const { return m_lines; }

    // The loader could not read one of the lines as a row.
    void CountBadRow() { ++m_badRows; }
    size_t BadRows() const { return m_badRows; }
    // The file went on past the byte or the row limit.
    bool IsCut() const { return m_cutAtBytes || m_cutAtRows; }

    // "<path>: <what was wrong>", or empty when nothing was.
    wxString Problem() const;
    // When there is a problem: logs it and hands it on to be told to the user once.
    void Report() const;

private:
    void Read(const ReferenceFileLimits& limits);
    void SplitLines(const wxString& text, size_t maxRows);

    wxString m_path;
    bool m_exists = false;
    bool m_read = false;
    bool m_cutAtBytes = false;
    bool m_cutAtRows = false;
    size_t m_maxBytes = 0;
    size_t m_maxRows = 0;
    size_t m_badRows = 0;
    std::vector<wxString> m_lines;
};
