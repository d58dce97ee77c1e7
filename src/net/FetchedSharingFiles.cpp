// FetchedSharingFiles: the names of the shared files fetched lately, with the time of each fetch.
#include "net/FetchedSharingFiles.h"

#include <algorithm>

// Closes the gaps in place and in order, moving both lists alike so that their indexes still
// match.
void FetchedSharingFiles::DropExpired(int64_t now)
{
    size_t kept = 0;
    for (size_t i = 0; i < m_names.size(); ++i)
    {
        // An age of exactly 1800 seconds stays; 1801 goes.
        if (now - m_times[i] > kRetentionSeconds)
            continue;
        // Skips moving a string onto itself, which could lose its text.
        if (kept != i)
        {
            m_names[kept] = std::move(m_names[i]);
            m_times[kept] = m_times[i];
        }
        ++kept;
    }
    m_names.resize(kept);
    m_times.resize(kept);
}

bool FetchedSharingFiles::Contains(const std::string& name) const
{
    // Ages are not looked at here, so DropExpired has to run first.
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

void FetchedSharingFiles::Add(const std::string& name, int64_t now)
{
    m_names.push_back(name);
    m_times.push_back(static_cast<int32_t>(now));
}

void FetchedSharingFiles::Clear()
{
    m_names.clear();
    m_times.clear();
}
