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

    // Says goodbye to the server and closes the connection (the destructor does it
    // too); Cancel() ends a wait here as well.
    void Close();

    // From any thread: ends a wait on the server at once instead of after the
    // time-out (a stalled server must not hold the program's close up). The
    // control connection and the data connection of a transfer are shut down,
    // so the blocked wait or write sees its end; every later call fails.
    void Cancel();

private:
    // The connection's sockets as Cancel() reaches them: duplicates of the
    // framework's descriptors, made and closed by the worker under m_cancelMutex.
    // Cancel() only shuts them down (under the same lock), so it can never touch a
    // number that the framework has closed and another open has taken since.
    void KeepControlSocket();
    void KeepDataSocket();
    void ForgetDataSocket();
    // During the login the framework's descriptor is all there is: the one in it now
    // is pinned by a duplicate and shut down only when it is still the connection
    // to the server.
    void CancelLogin();

    std::mutex m_cancelMutex;
    bool m_cancelled = false;
    bool m_loggingIn = false; // inside the framework's connect and login
    wxString m_peerHost;      // the server's address and port while logging in
    unsigned short m_peerPort = 0;
    int m_controlSocket = -1;
    int m_dataSocket = -1;
    wxFTP m_ftp;
    std::unique_ptr<wxOutputStream> m_out;
    int m_lastError = wxPROTO_NOERR;
};
