// Test support: a pseudo-terminal that stands in for a receiver's serial device, with the owner, group and mode a test gives it.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "receiver/SerialDeviceLock.h"

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        int slave = -1;
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&m_master, &slave, name, &raw, nullptr) != 0)
            return;
        // The test's own descriptor keeps the terminal from hanging up while
        // nobody else has it open.
        m_slave = slave;
        m_device = name;
        // A terminal just made is nobody else's: a lock file that names it was
        // left by a program that ended while it held an earlier terminal of the
        // same number (a killed test run). Root takes such a lock over, but a test
        // that opens the device as another user could not, and would meet the
        // stale lock instead of the refusal it is about.
        const std::string lockFile = SerialDeviceLock::LockFilePath(m_device);
        if (!lockFile.empty())
            unlink(lockFile.c_str());
    }
    ~PseudoTerminal()
    {
        if (m_slave >= 0)
            close(m_slave);
        if (m_master >= 0)
            close(m_master);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Ready() const { return !m_device.empty(); }
    const std::string& Device() const { return m_device; }
    int Master() const { return m_master; }
    // The test's own descriptor of the device (-1 once closed).
    int Slave() const { return m_slave; }
    void CloseSlave()
    {
        if (m_slave >= 0)
            close(m_slave);
        m_slave = -1;
    }
    // As a USB receiver's device is on Debian: root's, group dialout, mode 660.
    bool LikeAUsbSerialDevice() const { return Give(0, "dialout", 0660); }
    // Owner root, the named group, the mode (as root only).
    bool Give(uid_t owner, const char* groupName, mode_t mode) const
    {
        const group* entry = getgrnam(groupName);
        return entry != nullptr && chown(m_device.c_str(), owner, entry->gr_gid) == 0 &&
               chmod(m_device.c_str(), mode) == 0;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_device;
};
