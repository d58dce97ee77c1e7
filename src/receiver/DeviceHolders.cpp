// DeviceHolders: the programs that hold a device open, as /proc shows them.
#include "receiver/DeviceHolders.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Far above what a desktop runs; a bound, not a limit anyone meets.
constexpr int kProcessesMax = 1 << 17;
constexpr int kDescriptorsPerProcessMax = 1 << 16;

bool IsNumber(const char* text)
{
    if (*text == '\0')
        return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

std::string ProgramName(const std::string& processFolder)
{
    char name[64] = {};
    const int fd = ::open((processFolder + "/comm").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    const ssize_t n = ::read(fd, name, sizeof name - 1);
    ::close(fd);
    std::string text(name, n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Whether one of the process's descriptors leads to the device. The links are
// read, not followed: reading names never waits on a remote file system.
bool HoldsDevice(const std::string& processFolder, const std::string& device, bool& hidden)
{
    const std::string folder = processFolder + "/fd";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
    {
        if (errno == EACCES || errno == EPERM)
            hidden = true;
        return false; // hidden, or the process has ended
    }
    bool holds = false;
    char target[PATH_MAX];
    int seen = 0;
    for (dirent* entry; !holds && seen < kDescriptorsPerProcessMax && (entry = ::readdir(dir)) != nullptr; ++seen)
    {
        if (!IsNumber(entry->d_name))
            continue;
        const ssize_t n = ::readlink((folder + "/" + entry->d_name).c_str(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        target[n] = '\0';
        holds = device == target;
    }
    ::closedir(dir);
    return holds;
}
} // namespace

DeviceHolders FindDeviceHolders(const std::string& devicePath)
{
    DeviceHolders holders;
    char real[PATH_MAX];
    if (devicePath.empty() || ::realpath(devicePath.c_str(), real) == nullptr)
        return holders;
    const std::string device(real);
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr)
    {
        holders.m_hidden = true;
        return holders;
    }
    int seen = 0;
    for (dirent* entry; seen < kProcessesMax && (entry = ::readdir(proc)) != nullptr; ++seen)
    {
        if (!IsNumber(entry->d_name))
            continue;
        const std::string folder = std::string("/proc/") + entry->d_name;
        if (!HoldsDevice(folder, device, holders.m_hidden))
            continue;
        if (holders.m_found.size() < kDeviceHoldersMax)
            holders.m_found.push_back({std::strtol(entry->d_name, nullptr, 10), ProgramName(folder)});
    }
    ::closedir(proc);
    // /proc lists processes in no promised order.
    std::sort(holders.m_found.begin(), holders.m_found.end(),
              [](const DeviceHolder& a, const DeviceHolder& b) { return a.m_pid < b.m_pid; });
    return holders;
}
