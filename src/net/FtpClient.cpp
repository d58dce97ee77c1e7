// FtpClient: the narrow FTP client the screenshot uploader needs, over the framework's wxFTP.
#include "net/FtpClient.h"

#include <wx/sckaddr.h>
#include <wx/socket.h>

#include <sys/socket.h>

namespace
{

constexpr unsigned short kFtpPort = 21;
constexpr size_t kWriteChunk = 64 * 1024;

// "host:port" -> host and port; a text without a numeric port after its only colon
// is all host.
void SplitServer(const wxString& server, wxString& host, unsigned short& port)
{
    host = server;
    port = kFtpPort;
    const int colon = server.Find(':', true);
    if (colon == wxNOT_FOUND || server.Find(':') != colon)
        return;
    unsigned long number = 0;
    if (server.Mid(colon + 1).ToULong(&number) && number > 0 && number <= 65535)
    {
        host = server.Left(colon);
        port = static_cast<unsigned short>(number);
    }
}

} // namespace

FtpClient::FtpClient(int timeoutSeconds)
{
    // Blocking waits, bounded by the time-out: the only mode that works off the GUI thread.
    m_ftp.SetFlags(wxSOCKET_BLOCK);
    m_ftp.SetTimeout(timeoutSeconds);
}

FtpClient::~FtpClient()
{
    m_out.reset();
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_cancelled = true;
    m_ftp.Close();
}

void FtpClient::Cancel()
{
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    if (m_cancelled)
        return;
    m_cancelled = true;
    // Shutting the socket down (never closing it) leaves the descriptor to its
    // owner, the waiting thread, which then closes it as after any lost connection.
    const int socket = static_cast<int>(m_ftp.GetSocket());
    if (socket >= 0)
        shutdown(socket, SHUT_RDWR);
}

bool FtpClient::Connect(const wxString& server, const wxString& user, const wxString& password)
{
    {
        std::lock_guard<std::mutex> lock(m_cancelMutex);
        if (m_cancelled)
        {
            m_lastError = wxPROTO_CONNERR;
            return false;
        }
    }
    m_ftp.SetUser(user);
    m_ftp.SetPassword(password);
    wxString host;
    unsigned short port = kFtpPort;
    SplitServer(server, host, port);
    wxIPV4address address;
    if (host.empty() || !address.Hostname(host) || !address.Service(port))
    {
        m_lastError = wxPROTO_CONNERR;
        return false;
    }
    if (m_ftp.Connect(address, true))
    {
        m_lastError = wxPROTO_NOERR;
        return true;
    }
    m_lastError = m_ftp.GetError();
    return false;
}

bool FtpClient::OpenForWriting(const wxString& remotePath, int attempts, const std::atomic<bool>& stop)
{
    // Pictures are bytes: a text-mode transfer would rewrite their line ends.
    m_ftp.SetBinary();
    m_out.reset();
    for (int attempt = 0; attempt < attempts && !m_out && !stop; ++attempt)
    {
        m_out.reset(m_ftp.GetOutputStream(remotePath));
        if (m_out && !m_out->IsOk())
            m_out.reset();
    }
    return m_out != nullptr;
}

FtpClient::StoreResult FtpClient::WriteAndClose(const std::string& bytes, const std::atomic<bool>& stop,
                                                wxString& failure)
{
    if (!m_out)
    {
        failure = "the remote file is not open";
        return StoreResult::Failed;
    }
    bool complete = true;
    for (size_t done = 0; done < bytes.size();)
    {
        if (stop)
        {
            complete = false;
            break;
        }
        const size_t chunk = std::min(kWriteChunk, bytes.size() - done);
        m_out->Write(bytes.data() + done, chunk);
        if (m_out->LastWrite() != chunk)
        {
            complete = false;
            break;
        }
        done += chunk;
    }
    // Closing the stream ends the data connection and reads the server's final reply
    // (or gives up after the time-out); only a 2xx reply means the file is there.
    m_out.reset();
    const wxString reply = m_ftp.GetLastResult().Strip(wxString::both);
    if (stop && !complete)
        return StoreResult::Stopped;
    if (!complete || !reply.StartsWith("2"))
    {
        failure = !complete       ? wxString("the connection broke off during the write")
                  : reply.empty() ? wxString("no reply from the server")
                                  : reply;
        return StoreResult::Failed;
    }
    return StoreResult::Stored;
}
