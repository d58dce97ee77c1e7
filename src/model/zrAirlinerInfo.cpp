// The airline of a callsign by the longest airline code that starts it, with its logo.
#include "model/zrAirlinerInfo.h"

#include <algorithm>

#include "log/ProgramLog.h"
#include "model/PictureLoader.h"
#include "model/ReferenceText.h"

namespace
{
// Callsigns are looked at no further than this many characters.
constexpr size_t kMaxCodeLength = 9;
} // namespace

zrAirlinerInfo::zrAirlinerInfo(const wxString& folder)
{
    LogMessage("Loading Airliners Info");
    LoadEntries(folder);
}

zrAirlinerInfo::~zrAirlinerInfo()
{
    LogMessage("End Of zrAirlinerInfo");
    for (AirlinerEntry& entry : m_entries)
    {
        DeletePicture(entry.m_logo);
        entry.m_logo = nullptr;
    }
    m_entries.clear();
}

void zrAirlinerInfo::LoadEntries(const wxString& folder)
{
    wxArrayString lines;
    if (!ReferenceText::ReadLines(folder + "Airliners.csv", lines))
        return;
    m_entries.reserve(lines.size());
    for (const wxString& line : lines)
    {
        wxArrayString fields = ReferenceText::SplitFields(line, 4);
        AirlinerEntry entry;
        entry.m_code = fields[0];
        entry.m_name = fields[1];
        entry.m_logo = LoadPictureFile(folder, entry.m_code, ".bmp");
        m_entries.push_back(entry);
    }
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const AirlinerEntry& a, const AirlinerEntry& b) {
        return a.m_code.length() > b.m_code.length();
    });
}

int zrAirlinerInfo::FindAirliner(wxString callsign) const
{
    const size_t length = callsign.length();
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const wxString& code = m_entries[i].m_code;
        if (code.empty())
            return static_cast<int>(i);
        if (code.length() < length && code.length() <= kMaxCodeLength && callsign.compare(0, code.length(), code) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

AirlinerEntry zrAirlinerInfo::GetAirliner(wxString callsign) const
{
    AirlinerEntry result;
    int index = FindAirliner(callsign);
    if (index >= 0)
    {
        result.m_name = m_entries[static_cast<size_t>(index)].m_name;
        result.m_logo = m_entries[static_cast<size_t>(index)].m_logo;
    }
    return result;
}
