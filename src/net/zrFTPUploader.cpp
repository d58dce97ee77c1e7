// zrFTPUploader: one screenshot upload by FTP on its own thread; at most one runs, and its owner stops and joins it.
#include "net/zrFTPUploader.h"

#include <wx/log.h>
#include <wx/socket.h>

#include "log/ProgramLog.h"
#include "net/FtpClient.h"

std::atomic<bool> g_ftpUploadRunning{false};

namespace
{

const char* const kRetryText =
    "check the login is correct and output directory already exists.\nWill try again at next scheduled time.";

// A line break would end the FTP command early and start another one of the server's choosing.
bool HoldsCommandBreak(const wxString& text)
{
    return text.find_first_of(wxString("\r\n", 2) + wxString(wxUniChar(0))) != wxString::npos;
}

// The name of the first field that holds a line break or NUL; null when none does.
const char* FieldWithCommandBreak(const FtpUploadTarget& target)
{
    if (HoldsCommandBreak(target.server))
        return "server address";
    if (HoldsCommandBreak(target.user))
        return "user name";
    if (HoldsCommandBreak(target.password))
        return "password";
    if (HoldsCommandBreak(target.directory))
        return "directory";
    if (HoldsCommandBreak(target.fileName))
        return "file name";
    return nullptr;
}

wxString LoginErrorText(int code)
{
    switch (code)
    {
    case wxPROTO_NETERR: return "A generic network error occurred.";
    case wxPROTO_PROTERR: return "An error occurred during negotiation. ";
    case wxPROTO_CONNERR: return "The client failed to connect the server. ";
    case wxPROTO_INVVAL: return "Internal network invalid value.";
    case wxPROTO_STREAMING: return "Someone tried to send a command during a transfer.";
    default: return wxString("Connecting failed, ") + kRetryText;
    }
}

} // namespace

zrFTPUploader::zrFTPUploader(FtpUploadTarget target, PictureEncoder encode, int timeoutSeconds)
    : m_target(std::move(target)), m_encode(std::move(encode)), m_timeoutSeconds(timeoutSeconds)
{
    if (const char* field = FieldWithCommandBreak(m_target))
    {
        LogMessage(wxString::Format("FTP: Upload refused: the %s holds a line break or NUL", field));
        return;
    }
    bool idle = false;
    if (!g_ftpUploadRunning.compare_exchange_strong(idle, true))
    {
        LogMessage("Already Uploading");
        return;
    }
    // Sockets must be set up on the main thread before a worker may use them.
    if (!wxSocketBase::IsInitialized())
        wxSocketBase::Initialize();
    Start([this] { Entry(); }, g_ftpUploadRunning);
}

zrFTPUploader::~zrFTPUploader()
{
    Stop();
}

void zrFTPUploader::Entry()
{
    wxLogNull quiet;
    // Encoded first, so that a picture that does not encode sends nothing and never
    // replaces a good file on the server with an empty one.
    std::string picture;
    if (!m_encode || !m_encode(picture) || picture.empty())
    {
        LogMessage("FTP: The picture could not be encoded; nothing was uploaded");
        return;
    }
    FtpClient client(m_timeoutSeconds);
    {
        std::lock_guard<std::mutex> lock(m_clientMutex);
        m_client = &client;
    }
    // Gone from m_client before the client itself goes, and only once it has said
    // goodbye: a server that stalls the goodbye is cancelled like any other wait.
    struct Forget
    {
        zrFTPUploader& uploader;
        FtpClient& client;
        ~Forget()
        {
            client.Close();
            std::lock_guard<std::mutex> lock(uploader.m_clientMutex);
            uploader.m_client = nullptr;
        }
    } forget{*this, client};
    if (StopFlag())
        client.Cancel();
    LogMessage("FTP: Creating connection");
    const bool connected = Connect(client);
    LogMessage("FTP: Connection Created");
    if (!connected)
    {
        LogMessage(StopFlag() ? "FTP: Upload stopped, the program is closing" : "FTP: Could not connect");
        return;
    }
    if (StopFlag())
        return;
    LogMessage("FTP: Uploading");
    Upload(client, picture);
}

void zrFTPUploader::OnStopRequested()
{
    std::lock_guard<std::mutex> lock(m_clientMutex);
    if (m_client)
        m_client->Cancel();
}

bool zrFTPUploader::Connect(FtpClient& client)
{
    if (client.Connect(m_target.server, m_target.user, m_target.password))
        return true;
    LogMessage("FTP: " + LoginErrorText(client.LastError()));
    return false;
}

void zrFTPUploader::Upload(FtpClient& client, const std::string& picture)
{
    const wxString remotePath = m_target.directory + m_target.fileName;
    if (!client.OpenForWriting(remotePath, kOpenAttempts, StopFlag()))
    {
        if (StopFlag())
        {
            LogMessage("FTP: Upload stopped, the program is closing");
            return;
        }
        LogMessage(wxString("FTP: Failed uploading, ") + kRetryText);
        LogMessage("FTP: Uploading Failed");
        return;
    }
    wxString failure;
    LogMessage("Starting FTP write");
    switch (client.WriteAndClose(picture, StopFlag(), failure))
    {
    case FtpClient::StoreResult::Stored:
        LogMessage("Completed FTP write");
        LogMessage("FTP: Uploading Completed");
        break;
    case FtpClient::StoreResult::Failed:
        LogMessage("FTP: Failed FTP write: " + failure);
        LogMessage("FTP: Uploading Failed");
        break;
    case FtpClient::StoreResult::Stopped: LogMessage("FTP: Upload stopped, the program is closing"); break;
    }
}
