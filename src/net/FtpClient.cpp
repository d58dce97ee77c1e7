// FtpClient: the narrow FTP client the screenshot uploader needs, over the framework's wxFTP.
#include "net/FtpClient.h"

#include <wx/sckaddr.h>
#include <wx/sckstrm.h>
#include <wx/socket.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The framework keeps a transfer's data connection in the stream it hands out, where
// only classes derived from the stream's base can name it.
struct StreamSocket : wxSocketOutputStream
{
    static wxSocketBase* Of(wxOutputStream& stream)
    {
        auto* socketStream = dynamic_cast<wxSocketOutputStream*>(&stream);
        return socketStream != nullptr ? socketStream->*(&StreamSocket::m_o_socket) : nullptr;
    }
};

int Duplicate(wxSOCKET_T socket)
{
    return socket == wxSOCKET_T(-1) ? -1 : fcntl(static_cast<int>(socket), F_DUPFD_CLOEXEC, 0);
}

void CloseDuplicate(int& socket)
{
    if (socket >= 0)
        close(socket);
    socket = -1;
}

// Whether the descriptor is a TCP connection to host (dotted IPv4) and port.
bool IsConnectionTo(int socket, const wxString& host, unsigned short port)
{
    sockaddr_in peer{};
    socklen_t length = sizeof(peer);
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET)
        return false;
    char text[INET_ADDRSTRLEN] = {};
    return ntohs(peer.sin_port) == port && inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text)) != nullptr &&
           host == text;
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
    Close();
}

void FtpClient::Close()
{
    ForgetDataSocket();
    m_out.reset();
    // Says goodbye to the server; the control socket kept for Cancel() still ends
    // a stalled reply here.
    m_ftp.Close();
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_cancelled = true;
    CloseDuplicate(m_controlSocket);
}

void FtpClient::Cancel()
{
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    if (m_cancelled)
        return;
    m_cancelled = true;
    // Shut down, never closed: the waiting thread's call returns at once and the
    // thread closes its own descriptors as after any lost connection.
    if (m_controlSocket >= 0)
        shutdown(m_controlSocket, SHUT_RDWR);
    else if (m_loggingIn)
        CancelLogin();
    if (m_dataSocket >= 0)
        shutdown(m_dataSocket, SHUT_RDWR);
}

void FtpClient::CancelLogin()
{
    // The framework may close its descriptor at any moment of the login, and another
    // thread's open may take the number at once: the duplicate holds whatever the
    // number is now, and it is shut down only when it is the connection to the server.
    const int pinned = Duplicate(m_ftp.GetSocket());
    if (pinned < 0)
        return;
    if (IsConnectionTo(pinned, m_peerHost, m_peerPort))
        shutdown(pinned, SHUT_RDWR);
    close(pinned);
}

void FtpClient::KeepControlSocket()
{
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_loggingIn = false;
    CloseDuplicate(m_controlSocket);
    m_controlSocket = Duplicate(m_ftp.GetSocket());
    if (m_cancelled && m_controlSocket >= 0)
        shutdown(m_controlSocket, SHUT_RDWR);
}

void FtpClient::KeepDataSocket()
{
    wxSocketBase* data = m_out ? StreamSocket::Of(*m_out) : nullptr;
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    CloseDuplicate(m_dataSocket);
    if (data != nullptr)
        m_dataSocket = Duplicate(data->GetSocket());
    if (m_cancelled && m_dataSocket >= 0)
        shutdown(m_dataSocket, SHUT_RDWR);
}

void FtpClient::ForgetDataSocket()
{
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    CloseDuplicate(m_dataSocket);
}

bool FtpClient::Connect(const wxString& server, const wxString& user, const wxString& password)
{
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
    {
        std::lock_guard<std::mutex> lock(m_cancelMutex);
        if (m_cancelled)
        {
            m_lastError = wxPROTO_CONNERR;
            return false;
        }
        m_loggingIn = true;
        m_peerHost = address.IPAddress();
        m_peerPort = port;
    }
    if (m_ftp.Connect(address, true))
    {
        KeepControlSocket();
        m_lastError = wxPROTO_NOERR;
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(m_cancelMutex);
        m_loggingIn = false;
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
    if (m_out)
        KeepDataSocket();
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
    // The server sees the end only once every descriptor of the connection is
    // closed, the one kept for Cancel() first.
    ForgetDataSocket();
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
