// NetworkWorkers: the main window's sharing worker and FTP uploader, at most one of each, stopped and joined before the window goes.
#include "net/NetworkWorkers.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "model/zrAircraftList.h"
#include "net/PelorixThread.h"
#include "net/SharingUploadFile.h"
#include "net/zrFTPUploader.h"

const char* const kCannotShareText =
    "Cannot share, Upload problem. You must be able to share at least one aircraft to use the network feature";

NetworkWorkers::NetworkWorkers()
    : m_ftpTimeoutSeconds(zrFTPUploader::kTimeoutSeconds),
      m_joinAtEnd(EndStepOrder::JoinWorkers, "join the network workers", [this] { StopAll(); })
{}

NetworkWorkers::~NetworkWorkers()
{
    StopAll();
}

bool NetworkWorkers::RunSharingStep(const zrAircraftList* liveList, GlobalConfig& config, SharingCycleOptions options)
{
    if (!liveList || liveList->GetCount() == 0 || PelorixThread::IsCycleRunning(config))
    {
        LogMessage(kCannotShareText);
        return false;
    }
    // The cycle started last has ended (it ran no longer than its flag said); join it.
    m_sharing.reset();
    if (!WriteSharingUploadFile(options.uploadPath,
                                BuildSharingUploadText(config.m_sharingReceiverId, config.SharingReviecerLatitude,
                                                       config.SharingReviecerLongitude, liveList->BuildUploadText())))
    {
        // An older file may still lie there: posting it would share stale positions
        // as current ones.
        LogMessage("Pelorix: The upload file could not be written, nothing is shared this cycle");
        return false;
    }
    auto worker = std::make_unique<PelorixThread>(config, std::move(options));
    if (!worker->Started())
        return false;
    m_sharing = std::move(worker);
    return true;
}

bool NetworkWorkers::StartFtpUpload(FtpUploadTarget target, PictureEncoder encode)
{
    auto uploader = std::make_unique<zrFTPUploader>(std::move(target), std::move(encode), m_ftpTimeoutSeconds);
    if (!uploader->Started())
        return false;            // the running upload, if any, goes on untouched
    m_ftp = std::move(uploader); // joins the finished one it replaces
    return true;
}

void NetworkWorkers::StopAll()
{
    if (m_sharing)
        m_sharing->Stop();
    if (m_ftp)
        m_ftp->Stop();
}

bool NetworkWorkers::IsSharingFinished() const
{
    return !m_sharing || m_sharing->Finished();
}

bool NetworkWorkers::IsFtpFinished() const
{
    return !m_ftp || m_ftp->Finished();
}
