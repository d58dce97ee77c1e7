// The airline of a callsign by the longest airline code that starts it, with its logo.
#include "model/zrAirlinerInfo.h"

#include <algorithm>

#include "log/ProgramLog.h"
#include "model/AirlineCodeIndex.h"
#include "model/PictureLoader.h"
#include "model/ReferenceFile.h"
#include "model/ReferenceText.h"
#include "model/SharedReferenceTable.h"

// The entries longest code first, their logos (owned here) and the table of their codes.
struct AirlineTable
{
    AirlineTable() = default;
    AirlineTable(const AirlineTable&) = delete;
    AirlineTable& operator=(const AirlineTable&) = delete;
    ~AirlineTable()
    {
        for (AirlinerEntry& entry : m_entries)
        {
            DeletePicture(entry.m_logo);
            entry.m_logo = nullptr;
        }
    }

    std::vector<AirlinerEntry> m_entries;
    AirlineCodeIndex m_index;
};

namespace
{
// A code that some callsign can begin with: one to nine characters, none of them a
// blank or a control character.
bool IsUsableCode(const wxString& code)
{
    if (code.empty() || code.length() > AirlineCodeIndex::kMaxCodeLength)
        return false;
    for (wxUniChar c : code)
        if (c.GetValue() <= ' ' || c.GetValue() == 0x7F)
            return false;
    return true;
}

std::shared_ptr<AirlineTable> LoadAirlines(const wxString& folder)
{
    auto table = std::make_shared<AirlineTable>();
    ReferenceFile file(folder + "Airliners.csv", {zrAirlinerInfo::kMaxFileBytes, zrAirlinerInfo::kMaxRows});
    table->m_entries.reserve(file.Lines().size());
    for (const wxString& line : file.Lines())
    {
        wxArrayString fields = ReferenceText::SplitFields(line, 4);
        AirlinerEntry entry;
        entry.m_code = fields[0];
        entry.m_name = fields[1];
        entry.m_logo = LoadPictureFile(folder, entry.m_code, ".bmp");
        // Every line is an entry (an empty one matches every callsign); a line with no
        // usable code or no name is still one, but the file is not what it should be.
        if (!line.empty() && (!IsUsableCode(entry.m_code) || line.Find(',') == wxNOT_FOUND))
            file.CountBadRow();
        table->m_entries.push_back(entry);
    }
    std::stable_sort(
        table->m_entries.begin(), table->m_entries.end(),
        [](const AirlinerEntry& a, const AirlinerEntry& b) { return a.m_code.length() > b.m_code.length(); });
    table->m_index = AirlineCodeIndex(table->m_entries);
    file.Report();
    return table;
}
} // namespace

zrAirlinerInfo::zrAirlinerInfo(const wxString& folder)
{
    LogMessage("Loading Airliners Info");
    m_table =
        SharedReferenceTable<AirlineTable>::Get(folder + "Airliners.csv", [&folder] { return LoadAirlines(folder); });
}

zrAirlinerInfo::~zrAirlinerInfo()
{
    LogMessage("End Of zrAirlinerInfo");
    m_table.reset();
}

size_t zrAirlinerInfo::GetEntryCount() const
{
    return m_table->m_entries.size();
}

const AirlinerEntry& zrAirlinerInfo::GetEntry(size_t index) const
{
    return m_table->m_entries[index];
}

int zrAirlinerInfo::FindAirliner(const wxString& callsign) const
{
    return m_table->m_index.Find(callsign);
}

AirlinerEntry zrAirlinerInfo::GetAirliner(const wxString& callsign) const
{
    AirlinerEntry result;
    int index = FindAirliner(callsign);
    if (index >= 0)
    {
        result.m_name = m_table->m_entries[static_cast<size_t>(index)].m_name;
        result.m_logo = m_table->m_entries[static_cast<size_t>(index)].m_logo;
    }
    return result;
}
