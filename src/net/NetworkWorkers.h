// NetworkWorkers: the main window's sharing worker and FTP uploader, at most one of each, stopped and joined before the window goes.
#pragma once
#include <memory>

#include "log/EndStep.h"
#include "net/FtpUploadTarget.h"
#include "net/SharingCycle.h"

class GlobalConfig;
class PelorixThread;
class zrAircraftList;
class zrFTPUploader;

extern const char* const kCannotShareText;

// Used on the GUI thread. While an object lives, every end of the program (a fatal
// end from deep inside included) stops and joins its workers before GlobalConfig,
// which they write into, is deleted.
class NetworkWorkers
{
public:
    NetworkWorkers();
    // Stops and joins both workers.
    ~NetworkWorkers();
    NetworkWorkers(const NetworkWorkers&) = delete;
    NetworkWorkers& operator=(const NetworkWorkers&) = delete;

    // The sharing step: with aircraft in the live list and no cycle running (nor its
    // records waiting to be merged), writes the upload file and starts a cycle; else
    // logs kCannotShareText and leaves the file alone. When the file cannot be
    // written, no cycle starts (with a log line). True when a cycle started.
    bool RunSharingStep(const zrAircraftList* liveList, GlobalConfig& config,
                        SharingCycleOptions options = SharingCycleOptions::Defaults());

    // Starts an upload ("Already Uploading" while one runs). True when it started.
    bool StartFtpUpload(FtpUploadTarget target, PictureEncoder encode);
    // Socket time-out of the uploads started from now on (15 s unless changed).
    void SetFtpTimeout(int seconds) { m_ftpTimeoutSeconds = seconds; }

    // Stops both workers (requests are cancelled, each FTP wait ends within its
    // time-out) and joins them. Safe to call more than once.
    void StopAll();

    bool IsSharingFinished() const;
    bool IsFtpFinished() const;

private:
    std::unique_ptr<PelorixThread> m_sharing;
    std::unique_ptr<zrFTPUploader> m_ftp;
    int m_ftpTimeoutSeconds;
    EndStep m_joinAtEnd;
};
