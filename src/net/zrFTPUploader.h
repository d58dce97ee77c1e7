// zrFTPUploader: one screenshot upload by FTP on its own thread; at most one runs, and its owner stops and joins it.
#pragma once
#include <atomic>
#include <mutex>

#include "net/FtpUploadTarget.h"
#include "log/WorkerThread.h"

// Set while an upload runs.
extern std::atomic<bool> g_ftpUploadRunning;

class zrFTPUploader : public WorkerThread
{
public:
    static constexpr int kTimeoutSeconds = 15;
    static constexpr int kOpenAttempts = 3;

    // Starts the upload when none runs ("Already Uploading" otherwise) and every text
    // is free of line breaks and NUL (otherwise the upload is refused with a log line
    // naming the field). The target is copied; the encoder runs on the new thread.
    zrFTPUploader(FtpUploadTarget target, PictureEncoder encode, int timeoutSeconds = kTimeoutSeconds);
    // Stops and joins the upload.
    ~zrFTPUploader();

    // Stop() asks the upload to stop at its next step (each wait ends within the
    // time-out) and joins it.

    static bool IsUploadRunning() { return g_ftpUploadRunning.load(); }

private:
    void Entry();
    // Cancels the running connection, so a stalled server cannot hold the close up.
    void OnStopRequested() override;
    bool Connect(class FtpClient& client);
    void Upload(class FtpClient& client, const std::string& picture);

    FtpUploadTarget m_target;
    PictureEncoder m_encode;
    int m_timeoutSeconds;
    std::mutex m_clientMutex;
    class FtpClient* m_client = nullptr; // the running upload's connection, while it lives
};
