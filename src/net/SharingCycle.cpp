// SharingCycle: one position-sharing exchange, run on the worker: post the upload file, fetch the listed files, parse them.
#include "net/SharingCycle.h"

#include <wx/log.h>

#include <algorithm>

#include <sys/stat.h>

#include "config/SharingSettings.h"
#include "log/ProgramLog.h"
#include "model/Clock.h"
#include "net/FetchedSharingFiles.h"
#include "net/ServiceEndpoints.h"
#include "net/SharedFileList.h"
#include "net/SharedFileRecords.h"
#include "net/SharedFileUnpacker.h"
#include "net/SharingHandOver.h"
#include "net/SharingUploadFile.h"

namespace
{

// Runs one exchange from start to finish on the calling thread. The reply to the upload names the
// shared files; unknown names are downloaded into m_files, then each file is unpacked, parsed and
// appended to the hand-over under SharingSettings. Downloading and parsing are separate passes
// over m_newFiles, each with its own limit per cycle. Failures are logged and leave less to hand
// over, but the cycle still runs on to FinishCycle, which releases the records to the timer.
void Log(const char* text)
{
    LogMessage(text);
}

// Takes one character per byte, so text from the server needs no valid encoding to be logged.
void Log(const std::string& text)
{
    LogMessage(wxString::From8BitData(text.data(), text.size()));
}

// True for a regular file only; a directory of that name counts as missing.
bool FileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Sets only the address and the path; the limits and time-outs keep the initial values given in
// the struct.
SharingCycleOptions SharingCycleOptions::Defaults()
{
    SharingCycleOptions options;
    options.serverAddress = GetServiceEndpoint(ServiceEndpoint::Sharing);
    options.uploadPath = kSharingUploadPath;
    return options;
}

// Only options is owned. settings, fetched and stop are held by reference and must outlive the
// cycle.
SharingCycle::SharingCycle(SharingSettings& settings, FetchedSharingFiles& fetched, SharingCycleOptions options,
                           const std::atomic<bool>& stop)
    : m_settings(settings), m_fetched(fetched), m_options(std::move(options)), m_stop(stop)
{}

// Both kinds of request go through here, so each gets the time-outs and the stop flag; only the
// size cap differs between the list and a file.
void SharingCycle::PrepareClient(HttpClient& client, size_t maxReplyBytes) const
{
    client.SetConnectTimeout(m_options.connectTimeoutMs);
    client.SetTotalTimeout(m_options.totalTimeoutMs);
    client.SetMaxReplyBytes(maxReplyBytes);
    client.SetCancelFlag(&m_stop);
}

void SharingCycle::Run()
{
    // The framework's own error messages are no business of the user here; the log
    // lines below are the report.
    wxLogNull quiet;
    SharingHandOver handOver(m_settings);
    // Busy is set before anything is appended, so TakeRecords gives out nothing of a half-finished
    // cycle.
    handOver.BeginCycle();

    Log("Pelorix: Upload Settings");
    Log("Pelorix: Requesting file list");
    std::vector<std::string> names = UploadPositions();
    if (names.size() > m_options.maxListedNames)
    {
        LogMessage(wxString::Format("Pelorix: The list names %zu files, only the first %zu are taken", names.size(),
                                    m_options.maxListedNames));
        names.resize(m_options.maxListedNames);
    }

    Log("Pelorix: Cleaning up already downloaded list");
    // Done before the loop, so that a name whose entry has expired can be fetched again in this
    // same cycle.
    m_fetched.DropExpired(Clock::Now());

    Log("Pelorix: Starting to download files");
    for (size_t i = 0; i < names.size() && !m_stop; ++i)
    {
        const std::string& name = names[i];
        // A percentage of the names already passed: the second of four names shows 25. The cast to
        // double keeps the division from yielding 0.
        m_settings.m_sharingProgress = static_cast<int32_t>(static_cast<double>(i) / names.size() * 100.0);
        if (!IsAcceptableSharedFileName(name))
        {
            Log("Pelorix: Refused file name \"" + PrintableSharedFileName(name) + "\"");
            continue;
        }
        Log(name);
        // Also skips a name listed twice in one reply, because the first occurrence is added
        // before its download.
        if (m_fetched.Contains(name))
            continue;
        // Looks at the bytes held before the next download, so the total may pass the limit by up
        // to one file.
        if (m_fetchedBytes >= m_options.maxCycleFileBytes)
        {
            // Not marked as fetched: a later cycle takes them.
            LogMessage(wxString::Format("Pelorix: This cycle's files hold %zu bytes, the other names wait for a "
                                        "later cycle",
                                        m_fetchedBytes));
            break;
        }
        // Counts as fetched from here on, whether the download works or not.
        m_fetched.Add(name, Clock::Now());
        // Holds only this cycle's names; the parsing and clean-up loops below walk this list, not
        // the server's.
        m_newFiles.push_back(name);
        Log("Pelorix: Downloading ^^");
        DownloadFile(name);
        Log("Pelorix: Downloaded");
    }
    m_settings.m_sharingProgress = 0;
    Log("Pelorix: Deleting m_http");

    Log("Pelorix: Checking to see if i can handle GZIP");
    if (!CanUnpackGzip())
    {
        Log("Pelorix: Cannot handle GZIP");
    }
    else
    {
        Log("Pelorix: Start working through downloaded files");
        for (const std::string& name : m_newFiles)
        {
            // Leaves only the parsing loop: files already parsed keep their records, and the
            // clean-up and FinishCycle still follow.
            if (m_stop)
                break;
            // This also guards the subtraction in ParseFile, which is unsigned and would wrap if
            // more records than the limit had been handed over.
            if (m_handedRecords >= m_options.maxCycleRecords)
            {
                LogMessage(wxString::Format("Pelorix: This cycle has handed over %zu records, the other files are "
                                            "not read",
                                            m_handedRecords));
                break;
            }
            ParseFile(name);
        }
    }

    for (const std::string& name : m_newFiles)
    {
        Log("Pelorix: Removing memory file");
        m_files.erase(name);
    }
    // Must come after the last Append: from here on the timer may take the records, and no new
    // cycle starts until they are merged.
    handOver.FinishCycle();
}

// One request does both jobs: it posts the positions and its reply is the file list. A missing
// upload file or a failed request gives an empty list, so Run downloads nothing.
std::vector<std::string> SharingCycle::UploadPositions()
{
    if (!FileExists(m_options.uploadPath))
    {
        Log("Pelorix: Upload file doesnt exist");
        return {};
    }
    Log("Pelorix: Setting up httpbuilder");
    HttpClient client;
    PrepareClient(client, m_options.maxListBytes);
    Log("Pelorix: Setting up download");
    const HttpResult result = client.PostMultipart(m_options.serverAddress + "/up/up.php",
                                                   {HttpFormPart::File("file", m_options.uploadPath)});
    if (!result.Ok())
        Log("Pelorix: Upload failed: " + result.error);
    Log("Pelorix: download finished");
    std::vector<std::string> names = result.Ok() ? ParseSharedFileList(result.body) : std::vector<std::string>();
    Log("Pelorix: Removing file from to download list");
    return names;
}

void SharingCycle::DownloadFile(const std::string& name)
{
    Log("Pelorix: Create httbbuilder");
    HttpClient client;
    Log("Pelorix: Init content types");
    PrepareClient(client, m_options.maxFileBytes);
    Log("Pelorix: Download");
    // Only names that passed IsAcceptableSharedFileName get here; escaping keeps
    // every other byte of them from changing the request.
    HttpResult result = client.Get(m_options.serverAddress + "/down/" + HttpClient::Escape(name));
    Log("Pelorix: Download");
    if (!result.Ok())
        Log("Pelorix: Download failed: " + result.error);

    Log("Pelorix: Check memory fs clear");
    if (m_files.erase(name) != 0)
        Log("Downloader Cleaned up virtual file system");
    Log("Pelorix: Add to memory fs");
    // Creates the entry even when the download failed. It then stays empty, adds 0 to
    // m_fetchedBytes, and ParseFile later reports it as giving no output.
    std::string& stored = m_files[name];
    if (result.Ok())
        stored = std::move(result.body);
    m_fetchedBytes += stored.size();
    Log("Pelorix: delete httpbuilder");
}

void SharingCycle::ParseFile(const std::string& name)
{
    Log("Pelorix: " + name);
    Log("Pelorix: Opening memory file");
    const auto file = m_files.find(name);
    if (file == m_files.end())
        return;
    Log("Pelorix: Getting stream");
    Log("Pelorix: Creating Zlib Stream");
    Log("Pelorix: Creating Memory Stream");
    // Only a corrupt file returns early below. One that is too large or empty goes on with empty
    // text and so yields no records.
    UnpackedSharedFile unpacked = UnpackSharedFile(file->second, m_options.maxUnpackedBytes);
    // The packed bytes are of no more use: their memory goes now, not at the cycle's end.
    std::string().swap(file->second);
    if (unpacked.status == UnpackedSharedFile::Status::Corrupt)
    {
        Log("Pelorix: Input/Output Stream Error");
        return;
    }
    Log("Pelorix: Checking i can read");
    if (unpacked.status == UnpackedSharedFile::Status::TooLarge)
        LogMessage(wxString::Format("Pelorix: Unpacked file larger than %zu bytes, stopped there and dropped it",
                                    m_options.maxUnpackedBytes));
    else if (unpacked.status == UnpackedSharedFile::Status::Nothing)
        Log("Pelorix: Could not read output stream");
    else
        Log("Pelorix: Copying from Zlib to memory");

    Log("Pelorix: Creating working string");
    Log("Pelorix: String ok");
    Log("Pelorix: Splitting String");
    // The tighter of the two limits holds. With the defaults and files of 400 records each, the
    // first two get room for 500 and are taken whole, the third gets 1000 - 800 = 200 and is cut,
    // and Run reads no fourth.
    const size_t room = std::min(m_options.maxFileRecords, m_options.maxCycleRecords - m_handedRecords);
    bool cut = false;
    std::vector<AircraftRecord> records =
        ParseSharedFileText(unpacked.text, Clock::Now(), m_options.maxFileLines, room, &cut);
    std::string().swap(unpacked.text);
    if (cut)
        LogMessage(wxString::Format("Pelorix: File holds more than %zu records or %zu lines, the rest is dropped", room,
                                    m_options.maxFileLines));
    // Counted before the call below, which moves the records away and empties the vector.
    m_handedRecords += records.size();
    SharingHandOver(m_settings).Append(std::move(records));
    Log("Pelorix: End Splitting String");
    Log("Pelorix: Closing");
    Log("Pelorix: Deleting GZIP");
    Log("Pelorix: Deleting positionsfile");
    Log("Pelorix: Deleting outputpositions");
    Log("Pelorix: Deleting Wholefile");
}
