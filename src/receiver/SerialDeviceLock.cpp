// SerialDeviceLock: the lock file of a serial device, as terminal and modem programs keep them ("LCK..<name>").
#include "receiver/SerialDeviceLock.h"

#include "receiver/AccountNames.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kLockFolder[] = "/var/lock";

// The process id a lock file names (0 when it names none) and the user id of
// the file's owner (-1 when the file cannot be read).
long LockOwner(const std::string& file, long* fileUser = nullptr)
{
    if (fileUser != nullptr)
        *fileUser = -1;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    struct stat st;
    if (fileUser != nullptr && ::fstat(fd, &st) == 0)
        *fileUser = static_cast<long>(st.st_uid);
    char text[64];
    ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    text[n] = '\0';
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 && pid <= INT_MAX ? pid : 0;
}

// The lock file with its folder's links followed, so it names where the file
// really is.
std::string RealFile(const std::string& file)
{
    char real[PATH_MAX];
    return ::realpath(file.c_str(), real) != nullptr ? std::string(real) : file;
}

// "locked by <file> (pid <n>, user <name>)".
std::string RefusalText(const std::string& realFile, long pid, long fileUser, bool running)
{
    std::string text = "locked by " + realFile;
    text += " (pid " + (pid != 0 ? std::to_string(pid) : std::string("unknown"));
    text += ", user " + (fileUser >= 0 ? UserName(fileUser) : std::string("unknown"));
    if (!running)
        text += ", not running: a stale lock this user cannot remove";
    return text + ")";
}

bool IsRunning(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string OwnerText()
{
    char text[16];
    std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(::getpid()));
    return text;
}
} // namespace

SerialDeviceLock::~SerialDeviceLock()
{
    Release();
}

std::string SerialDeviceLock::LockFilePath(const std::string& devicePath)
{
    char real[PATH_MAX];
    if (devicePath.empty() || ::realpath(devicePath.c_str(), real) == nullptr)
        return std::string();
    std::string name(real);
    const std::string::size_type slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name.empty())
        return std::string();
    return std::string(kLockFolder) + "/LCK.." + name;
}

bool SerialDeviceLock::Acquire(const std::string& devicePath)
{
    Release();
    m_refusal.clear();
    m_refusalFile.clear();
    m_refusalStale = false;
    const std::string file = LockFilePath(devicePath);
    if (file.empty())
        return true;
    // Written whole into a file of our own and then linked into place, so no
    // other program ever reads a half-written lock.
    const std::string own = file + "." + std::to_string(::getpid());
    int fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return true; // no writable lock folder
    const std::string text = OwnerText();
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    bool acquired = !written; // a full disk leaves the device without a lock file
    for (int attempt = 0; written && attempt < 2; ++attempt)
    {
        if (::link(own.c_str(), file.c_str()) == 0)
        {
            m_file = file;
            acquired = true;
            break;
        }
        if (errno != EEXIST)
        {
            acquired = true; // a folder without links: no lock file
            break;
        }
        long fileUser = -1;
        const long owner = LockOwner(file, &fileUser);
        const bool running = owner != 0 && IsRunning(owner);
        // Said when the lock is in the way for good: in use, or stale and still
        // there after the attempt to take it over.
        m_refusalFile = RealFile(file);
        m_refusalStale = !running;
        m_refusal = RefusalText(m_refusalFile, owner, fileUser, running);
        if (running)
            break; // in use
        // Stale: its program has ended (or it names none). Taken over once.
        ::unlink(file.c_str());
    }
    if (acquired)
    {
        m_refusal.clear();
        m_refusalFile.clear();
        m_refusalStale = false;
    }
    ::unlink(own.c_str());
    return acquired;
}

void SerialDeviceLock::Release()
{
    if (m_file.empty())
        return;
    // Another program may have broken a lock it thought stale; its lock stays.
    if (LockOwner(m_file) == static_cast<long>(::getpid()))
        ::unlink(m_file.c_str());
    m_file.clear();
}
