// ModeACRowList: the session's Mode-A/C rows, in the order their codes were first heard, found by code.
#include "model/ModeACRowList.h"

#include <algorithm>

// Matches each reply to its rows through a hash map from star-free code to row positions; a match
// rewrites those rows in place, otherwise a row is appended and indexed. Dropping old rows shifts
// the positions, so expiry rebuilds the map, and so does a lookup whose rows no longer carry the
// code.
size_t ModeACRowList::CodeHash::operator()(const wxString& code) const
{
    // FNV-1a over the characters.
    size_t hash = 14695981039346656037ull;
    const wxStringCharType* chars = code.wx_str();
    for (size_t i = 0; i < code.length(); ++i)
    {
        hash ^= static_cast<size_t>(chars[i]);
        hash *= 1099511628211ull;
    }
    return hash;
}

void ModeACRowList::Reindex()
{
    m_byCode.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_byCode[m_rows[i].GetCode()].push_back(i);
}

bool ModeACRowList::RowsHold(const std::vector<size_t>& rows, const wxString& code) const
{
    for (size_t row : rows)
        if (row >= m_rows.size() || !m_rows[row].HasCode(code))
            return false;
    return true;
}

void ModeACRowList::ApplyMessage(const ReceiverMessage& message, time_t now)
{
    if (!ModeACRow::IsModeACMessage(message))
        return;
    // The flag is needed because m_textsFor starts at 0, which is itself a possible time.
    if (!m_textsValid || now != m_textsFor)
    {
        m_clockText = ModeACRow::ClockText(now);
        m_secondsText = ModeACRow::SecondsText(now);
        m_textsFor = now;
        m_textsValid = true;
    }
    const wxString& code = message[4];
    const bool flagged = IsTag(message[5], "1");
    const wxString& distance = message[7];

    auto found = m_byCode.find(code);
    if (found != m_byCode.end() && !RowsHold(found->second, code))
    {
        // Rebuilding clears the map, which ends the old iterator, and the code may now have no
        // rows, so it is looked up again.
        Reindex();
        found = m_byCode.find(code);
    }
    if (found != m_byCode.end())
    {
        for (size_t row : found->second)
            m_rows[row].Refresh(code, flagged, distance, m_clockText, m_secondsText);
        return;
    }
    m_rows.emplace_back();
    ModeACRow& row = m_rows.back();
    row.Refresh(code, flagged, distance, m_clockText, m_secondsText);
    // A code that holds a "*" itself names the row by the code without it.
    m_byCode[row.GetCode()].push_back(m_rows.size() - 1);
}

void ModeACRowList::ExpireRows(time_t now)
{
    const auto expired = [now](const ModeACRow& row) {
        // Strictly more: a row refreshed at 1000 stays at 1120 and goes at 1121.
        return static_cast<long long>(now) - row.GetLastSeenSeconds() > ModeACRow::kExpirySeconds;
    };
    const auto kept = std::remove_if(m_rows.begin(), m_rows.end(), expired);
    // Nothing was dropped, so no position moved and the index still fits.
    if (kept == m_rows.end())
        return;
    m_rows.erase(kept, m_rows.end());
    Reindex();
}
