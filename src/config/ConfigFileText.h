// ConfigFileText: the bytes of config.ini as the settings object reads them, lines too long for any setting left out.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <string>

// The framework's settings file takes time far beyond linear in the length of a line,
// both to read it and to write it back (a line of 10 MB: tens of seconds for each),
// so a damaged or hand-edited file with a runaway line would stall the start and
// every save. No setting is stored in a line that long, so such a line is read no
// further than its limit and left out; the next save writes the file without it.
// Many short lines cost as much, so the file as a whole is read no further than its
// own limit: the lines after it are not read (the last one read only in part goes too).
class ConfigFileText
{
public:
    // path: the file; a missing or unreadable file gives no text.
    ConfigFileText(const wxString& path, size_t maxLineBytes, size_t maxFileBytes);

    // The file's bytes without the lines left out (each with its line end).
    const std::string& Text() const { return m_text; }
    // How many lines were left out, and the number (from 1) of the first.
    size_t LeftOut() const { return m_leftOut; }
    size_t FirstLeftOut() const { return m_firstLeftOut; }
    // Whether the file goes on past its limit, and the number (from 1) of the first
    // line not read whole.
    bool Cut() const { return m_cut; }
    size_t FirstNotRead() const { return m_firstNotRead; }
    // Whether the text lacks something the file holds (lines left out, or a cut).
    bool Partial() const { return m_leftOut > 0 || m_cut; }

private:
    std::string m_text;
    size_t m_leftOut = 0;
    size_t m_firstLeftOut = 0;
    bool m_cut = false;
    size_t m_firstNotRead = 0;
};
