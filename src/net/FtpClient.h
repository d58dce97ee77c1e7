// FtpClient: the narrow FTP client the screenshot uploader needs, over the framework's wxFTP.
#pragma once
#include <wx/protocol/ftp.h>
#include <wx/string.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

// One connection, used from one thread (blocking sockets, so it works off the GUI
// thread). Every wait on the server is bounded by the socket time-out.
class FtpClient
{
public:
    enum class StoreResult
    {
        Stored,  // the server confirmed the whole file
        Failed,  // the bytes did not all go, or the server refused the file
        Stopped, // the owner asked the upload to stop
    };

    explicit FtpClient(int timeoutSeconds);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connects to "host" or "host:port" (the FTP port when none is given) and logs in.
    bool Connect(const wxString& server, const wxString& user, const wxString& password);
    // The framework's protocol error code (wxProtocolError) of the last failure.
    int LastError() const { return m_lastError; }

    // Opens the remote file for writing in binary mode, in up to `attempts` tries.
    bool OpenForWriting(const wxString& remotePath, int attempts, const std::atomic<bool>& stop);
    // Writes the bytes to the opened file and closes it; Stored only when the server's
    // final reply is a success. failure describes a Failed result (the server's reply,
    // never a credential).
    StoreResult WriteAndClose(const std::string& bytes, const std::atomic<bool>& stop, wxString& failure);

    // From any thread: ends a wait on the server at once instead of after the
    // time-out (a stalled server must not hold the program's close up). The
    // control connection is shut down, so the blocked wait sees its end; every
    // later call fails.
    void Cancel();

private:
    std::mutex m_cancelMutex; // Cancel() against the connection's close
    bool m_cancelled = false;
    wxFTP m_ftp;
    std::unique_ptr<wxOutputStream> m_out;
    int m_lastError = wxPROTO_NOERR;
};
