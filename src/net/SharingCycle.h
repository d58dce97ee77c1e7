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
    // A cycle must stay small whatever the server sends: a station sees hundreds
    // of aircraft, not hundreds of thousands, and every record it hands over is
    // merged on the window's thread.
    // The reply that lists the shared files, in bytes.
    size_t maxListBytes = 256 * 1024;
    // Names taken from the list; the rest wait for a later cycle.
    size_t maxListedNames = 256;
    // Each fetched file as it comes (packed).
    size_t maxFileBytes = 4 * 1024 * 1024;
    // The fetched files of one cycle together: they are all held until parsed.
    // Names past this wait for a later cycle.
    size_t maxCycleFileBytes = 16 * 1024 * 1024;
    // Each file once unpacked; maxFileLines lines of a hundred-odd bytes are far less.
    size_t maxUnpackedBytes = 1024 * 1024;
    // Lines read from one file, and records taken from it; a station that shares
    // more aircraft than this is no real station.
    size_t maxFileLines = 1000;
    size_t maxFileRecords = 500;
    // Records handed over by one cycle: the window's thread merges them a slice
    // per fast cycle (SharingHandOver::kMergedRecordsPerFastCycle), all of them
    // before the next cycle is due.
    size_t maxCycleRecords = 1000;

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
    size_t m_fetchedBytes = 0;  // of this cycle's files, as fetched
    size_t m_handedRecords = 0; // records this cycle has handed over
};
