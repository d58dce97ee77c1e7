// AirlineCodeIndex: the airline codes by their text, so that a callsign's prefixes are looked up rather than every code scanned.
#include "model/AirlineCodeIndex.h"

#include <algorithm>

AirlineCodeIndex::AirlineCodeIndex(const std::vector<AirlinerEntry>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const wxString& code = entries[i].m_code;
        if (code.empty())
        {
            if (m_emptyCode < 0)
                m_emptyCode = static_cast<int>(i);
        }
        else if (code.length() <= kMaxCodeLength)
            m_codes.emplace(code.ToStdWstring(), static_cast<int>(i)); // the first of equal codes stays
    }
}

int AirlineCodeIndex::Find(const wxString& callsign) const
{
    const size_t length = callsign.length();
    if (length > 1 && !m_codes.empty())
    {
        const std::wstring_view text(callsign.wc_str(), std::min(length - 1, kMaxCodeLength));
        for (size_t prefix = text.size(); prefix > 0; --prefix)
        {
            auto found = m_codes.find(text.substr(0, prefix));
            if (found != m_codes.end())
                return found->second;
        }
    }
    return m_emptyCode;
}
