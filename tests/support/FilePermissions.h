// Test support: makes file permissions bind the test, even when it runs as root.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every permission check through two capabilities; while this object
// lives, the calling thread gives them up (from its effective set only, so they come
// back at the end), and a read-only file or folder is read-only for the test too.
// Other processes and threads keep theirs. Without the capabilities nothing changes.
class ScopedFilePermissions
{
public:
    ScopedFilePermissions()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ScopedFilePermissions()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    ScopedFilePermissions(const ScopedFilePermissions&) = delete;
    ScopedFilePermissions& operator=(const ScopedFilePermissions&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};
