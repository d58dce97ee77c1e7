// ReferenceFile: one reference text file read once within named limits, with what was wrong with it.
#include "model/ReferenceFile.h"

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <vector>

#include "model/ReferenceDataProblems.h"

namespace
{
constexpr size_t kReadBlockBytes = 64 * 1024;
} // namespace

ReferenceFile::ReferenceFile(const wxString& path, const ReferenceFileLimits& limits)
    : m_path(path), m_maxBytes(limits.m_maxBytes), m_maxRows(limits.m_maxRows)
{
    Read(limits);
}

void ReferenceFile::Read(const ReferenceFileLimits& limits)
{
    // The framework's own messages about the file would open dialogs; what matters is reported here.
    wxLogNull quiet;
    m_exists = wxFileName::FileExists(m_path);
    if (!m_exists)
        return;
    wxFile file;
    if (!file.Open(m_path, wxFile::read))
        return;

    // One byte past the limit tells a file that goes on from one that ends there.
    std::vector<char> bytes;
    const size_t wanted = limits.m_maxBytes + 1;
    while (bytes.size() < wanted)
    {
        const size_t at = bytes.size();
        bytes.resize(std::min(wanted, at + kReadBlockBytes));
        const ssize_t got = file.Read(bytes.data() + at, bytes.size() - at);
        if (got == wxInvalidOffset)
            return;
        bytes.resize(at + static_cast<size_t>(got));
        if (got == 0)
            break;
    }
    size_t count = bytes.size();
    if (count > limits.m_maxBytes)
    {
        // Cut after the last line end within the limit, so that no line (and no
        // character of a multi-byte encoding) is taken in part.
        m_cutAtBytes = true;
        count = limits.m_maxBytes;
        while (count > 0 && bytes[count - 1] != '\n' && bytes[count - 1] != '\r')
            --count;
    }
    m_read = true;
    if (count == 0)
        return;
    const wxString text(bytes.data(), wxConvAuto(), count);
    std::vector<char>().swap(bytes);
    if (text.empty())
    {
        m_read = false; // no encoding reads it
        return;
    }
    SplitLines(text, limits.m_maxRows);
}

void ReferenceFile::SplitLines(const wxString& text, size_t maxRows)
{
    // The line ends of the framework's text file: LF, CR LF or a CR alone; a last line
    // without an end still counts, a final line end adds no empty line.
    wxString::const_iterator lineStart = text.begin();
    const wxString::const_iterator end = text.end();
    for (wxString::const_iterator p = lineStart; p != end; ++p)
    {
        const wxUniChar c = *p;
        if (c != '\r' && c != '\n')
            continue;
        if (m_lines.size() == maxRows)
        {
            m_cutAtRows = true;
            return;
        }
        m_lines.emplace_back(lineStart, p);
        if (c == '\r' && p + 1 != end && *(p + 1) == '\n')
            ++p;
        lineStart = p + 1;
    }
    if (lineStart == end)
        return;
    if (m_lines.size() == maxRows)
        m_cutAtRows = true;
    else
        m_lines.emplace_back(lineStart, end);
}

wxString ReferenceFile::Problem() const
{
    if (!m_exists)
        return wxString();
    if (!m_read)
        return m_path + ": the file cannot be read";
    wxString what;
    auto add = [&what](const wxString& part) { what += (what.empty() ? "" : "; ") + part; };
    if (m_badRows > 0)
        add(wxString::Format("%zu of %zu rows could not be read", m_badRows, m_lines.size()));
    if (m_cutAtBytes)
        add(wxString::Format("only its first %zu bytes were read, the most such a file may hold", m_maxBytes));
    if (m_cutAtRows)
        add(wxString::Format("only its first %zu rows were read, the most such a file may hold", m_maxRows));
    return what.empty() ? wxString() : m_path + ": " + what;
}

void ReferenceFile::Report() const
{
    const wxString problem = Problem();
    if (!problem.empty())
        ReferenceDataProblems::Report(problem);
}
