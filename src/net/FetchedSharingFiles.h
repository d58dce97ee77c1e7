// FetchedSharingFiles: the names of the shared files fetched lately, with the time of each fetch.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Kept for the whole run and touched only by the one running sharing cycle.
class FetchedSharingFiles
{
public:
    // A fetched name is fetched again only after this many seconds.
    static constexpr int64_t kRetentionSeconds = 1800;

    // Drops, in one pass, every name fetched more than kRetentionSeconds before now.
    void DropExpired(int64_t now);
    bool Contains(const std::string& name) const;
    void Add(const std::string& name, int64_t now);
    size_t Count() const { return m_names.size(); }
    void Clear();

private:
    // Parallel: entry i of m_times is when name i was fetched.
    std::vector<std::string> m_names;
    std::vector<int32_t> m_times;
};
