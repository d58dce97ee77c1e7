// SharingCycle: one position-sharing exchange, run on the worker: post the upload file, fetch the listed files, parse them.
#pragma once
#include <atomic>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "net/HttpClient.h"

class FetchedSharingFiles;
class SharingSettings;

struct SharingCycleOptions
{
    // The sharing server's base address; "/up/up.php" and "/down/" follow it.
    std::string serverAddress;
    std::string uploadPath;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 60000;
    // Caps: the name list, each fetched file, and each file once unpacked.
    size_t maxListBytes = 256 * 1024;
    size_t maxFileBytes = 4 * 1024 * 1024;
    size_t maxUnpackedBytes = 16 * 1024 * 1024;

    // SKYLOOM_SHARING_URL (or the built-in address) and "pelorix/PlanePosition.txt".
    static SharingCycleOptions Defaults();
};

class SharingCycle
{
public:
    // The records go to settings' hand-over; the fetched-name memory outlives the
    // cycle. stop ends the cycle early: running requests are cancelled, nothing new
    // is fetched, and the cycle still ends with its hand-over.
    SharingCycle(SharingSettings& settings, FetchedSharingFiles& fetched, SharingCycleOptions options,
                 const std::atomic<bool>& stop);

    void Run();

private:
    std::vector<std::string> UploadPositions();
    void DownloadFile(const std::string& name);
    void ParseFile(const std::string& name);
    void PrepareClient(HttpClient& client, size_t maxReplyBytes) const;

    SharingSettings& m_settings;
    FetchedSharingFiles& m_fetched;
    SharingCycleOptions m_options;
    const std::atomic<bool>& m_stop;
    // This cycle's fetched files, by listed name; dropped at its end.
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_newFiles;
};
