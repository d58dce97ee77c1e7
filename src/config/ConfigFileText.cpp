// ConfigFileText: the bytes of config.ini as the settings object reads them, lines too long for any setting left out.
#include "config/ConfigFileText.h"

#include <cstdio>
#include <memory>

ConfigFileText::ConfigFileText(const wxString& path, size_t maxLineBytes, size_t maxFileBytes)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.fn_str(), "rb"), fclose);
    if (!file)
        return;
    // Read in blocks; a line is taken once its end is seen, so a line past the limit
    // costs no more memory than the limit.
    std::string line;
    size_t lineNumber = 1;
    bool skipping = false;  // the current line is past the limit
    bool afterCr = false;   // the last byte was a CR, which a LF may follow
    bool crLeftOut = false; // ... and it ended a line left out
    char block[64 * 1024];
    size_t taken = 0; // bytes of the file looked at
    while (!m_cut)
    {
        const size_t got = fread(block, 1, sizeof block, file.get());
        if (got == 0)
            break;
        for (size_t i = 0; i < got; ++i)
        {
            if (taken++ == maxFileBytes)
            {
                // There is more than the limit: the line under way is not read whole.
                m_cut = true;
                m_firstNotRead = lineNumber;
                break;
            }
            const char c = block[i];
            if (c == '\n' && afterCr)
            {
                // The LF of a CR LF: it belongs to the line just ended.
                afterCr = false;
                if (!crLeftOut)
                    m_text.push_back(c);
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n')
            {
                crLeftOut = skipping;
                if (!skipping)
                {
                    m_text += line;
                    m_text.push_back(c);
                }
                line.clear();
                skipping = false;
                ++lineNumber;
                continue;
            }
            if (skipping)
                continue;
            line.push_back(c);
            if (line.size() > maxLineBytes)
            {
                if (m_leftOut++ == 0)
                    m_firstLeftOut = lineNumber;
                skipping = true;
                std::string().swap(line);
            }
        }
    }
    if (!skipping && !m_cut)
        m_text += line;
}
