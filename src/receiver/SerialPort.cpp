// SerialPort: the receiver's serial device over POSIX termios (raw 8N1, 115200, no flow control).
#include "receiver/SerialPort.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

SerialPort::~SerialPort()
{
    CloseDevice();
}

bool SerialPort::IsValidComPattern(const std::string& pattern)
{
    int conversions = 0;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] != '%')
            continue;
        if (i + 1 >= pattern.size())
            return false;
        char next = pattern[i + 1];
        if (next == 'd')
            ++conversions;
        else if (next != '%')
            return false;
        ++i;
    }
    return conversions == 1;
}

std::string SerialPort::DevicePathForCom(int n)
{
    if (n < 1)
        return std::string();
    const char* pattern = std::getenv("SKYLOOM_COM_PATTERN");
    if (pattern == nullptr || *pattern == '\0')
        return "/dev/ttyACM" + std::to_string(n - 1);
    std::string text(pattern);
    if (!IsValidComPattern(text))
        return std::string();
    // Substituted by hand: the pattern comes from the environment and never
    // reaches a printf format.
    std::string path;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%')
        {
            path += text[i + 1] == 'd' ? std::to_string(n) : std::string("%");
            ++i;
        }
        else
            path += text[i];
    }
    return path;
}

std::string SerialPort::DevicePathForName(const char* deviceName)
{
    if (deviceName == nullptr)
        return std::string();
    static const char kPrefix[] = "//./com";
    const size_t prefixLength = sizeof(kPrefix) - 1;
    if (strncasecmp(deviceName, kPrefix, prefixLength) == 0)
    {
        const char* digits = deviceName + prefixLength;
        if (*digits < '0' || *digits > '9')
            return std::string();
        long n = 0;
        for (const char* p = digits; *p; ++p)
        {
            if (*p < '0' || *p > '9' || n > 1000000)
                return std::string();
            n = n * 10 + (*p - '0');
        }
        return DevicePathForCom(static_cast<int>(n));
    }
    return std::string(deviceName);
}

int SerialPort::OpenDevice(const char* deviceName)
{
    CloseDevice();
    m_failure = SerialOpenFailure();
    std::string path = DevicePathForName(deviceName);
    if (path.empty())
        return -1;
    m_failure.m_device = path;
    // A device in use is not even opened: on the receiver an open can already
    // toggle DTR, which resets it.
    if (!m_lock.Acquire(path))
    {
        m_failure.m_kind = SerialOpenFailure::Kind::LockFile;
        m_failure.m_lockRefusal = m_lock.Refusal();
        m_failure.m_lockFile = m_lock.RefusalFile();
        m_failure.m_staleLock = m_lock.RefusalIsStale();
        return -1;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        // Refused by the system or held exclusively by another program: the
        // device is there, and the user can mend it. Any other failure (ENOENT
        // above all) means there is no device to use.
        m_failure.m_error = errno;
        if (errno == EACCES || errno == EPERM)
            m_failure.m_kind = SerialOpenFailure::Kind::Permission;
        else if (errno == EBUSY)
            m_failure.m_kind = SerialOpenFailure::Kind::Busy;
        m_lock.Release();
        return -1;
    }
    // Programs that lock the descriptor rather than a lock file (and copies of
    // this one without a writable lock folder) are kept out here.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        m_failure.m_error = errno;
        if (errno == EWOULDBLOCK)
            m_failure.m_kind = SerialOpenFailure::Kind::Locked;
        ::close(fd);
        m_lock.Release();
        return -1;
    }
    // Further opens of the terminal fail while it is ours (except for
    // programs with administrator rights, which the locks above still stop).
    ::ioctl(fd, TIOCEXCL);
    termios tio;
    bool configured = tcgetattr(fd, &tio) == 0;
    if (configured)
    {
        cfmakeraw(&tio);
        tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY);
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        cfsetispeed(&tio, B115200);
        cfsetospeed(&tio, B115200);
        configured = tcsetattr(fd, TCSANOW, &tio) == 0;
    }
    m_fd = fd;
    m_gone = false;
    if (!configured)
    {
        CloseDevice();
        return -1;
    }
    return 0;
}

bool SerialPort::HasGone()
{
    if (m_fd < 0)
        return true;
    if (m_gone)
        return true;
    pollfd p{m_fd, 0, 0};
    int r = ::poll(&p, 1, 0);
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        m_gone = true;
    return m_gone;
}

int SerialPort::Read(char* buffer, int count)
{
    if (m_fd < 0 || buffer == nullptr || count <= 0)
        return -1;
    ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(count));
    if (n > 0)
        return static_cast<int>(n);
    if (n == 0)
        return 0;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    if (errno == EIO)
        m_gone = true;
    return -1;
}

int SerialPort::WaitForInput(int wakeFd, int timeoutMs)
{
    if (m_fd < 0 || m_gone)
        return -1;
    pollfd p[2] = {{m_fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int r = ::poll(p, wakeFd >= 0 ? 2 : 1, timeoutMs);
    if (r < 0)
        return errno == EINTR ? 0 : -1;
    // A hung-up terminal (a receiver unplugged, the far end of a pseudo-terminal
    // closed) also reports input, and its reads then give nothing without end: the
    // hang-up is looked at first, or a reader would wait on it and read nothing forever.
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL))
    {
        m_gone = true;
        return -1;
    }
    if (p[0].revents & POLLIN)
        return 1;
    return 0;
}

void SerialPort::DiscardInput()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

int SerialPort::Writev(const char* buffer, int count, int timeoutMs)
{
    if (m_fd < 0 || buffer == nullptr || count < 0)
        return -1;
    int written = 0;
    // Bounded by the time-out: each wait gives the device up to the time left.
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (written < count)
    {
        ssize_t n = ::write(m_fd, buffer + written, static_cast<size_t>(count - written));
        if (n > 0)
        {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            if (errno == EIO)
                m_gone = true;
            return written > 0 ? written : -1;
        }
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        long elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed >= timeoutMs)
            break;
        pollfd p{m_fd, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(timeoutMs - elapsed));
    }
    return written;
}

void SerialPort::SetDtr()
{
    if (m_fd < 0)
        return;
    int bits = TIOCM_DTR;
    ::ioctl(m_fd, TIOCMBIS, &bits); // ENOTTY: no modem lines, nothing to do
}

void SerialPort::ClrDtr()
{
    if (m_fd < 0)
        return;
    int bits = TIOCM_DTR;
    ::ioctl(m_fd, TIOCMBIC, &bits);
}

int SerialPort::GetLineState()
{
    if (HasGone())
        return -1;
    int bits = 0;
    if (::ioctl(m_fd, TIOCMGET, &bits) == 0)
        return bits;
    if (errno == ENOTTY || errno == EINVAL)
        return 0; // no modem lines (a pseudo-terminal): present
    if (errno == EIO)
        m_gone = true;
    return -1;
}

void SerialPort::CloseDevice()
{
    if (m_fd >= 0)
    {
        // The exclusive mode belongs to the terminal, not to this descriptor.
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd); // also ends the flock
    }
    m_fd = -1;
    m_gone = false;
    m_lock.Release();
}
