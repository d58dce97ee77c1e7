// Test support: the calling thread opens files as another user (user nobody by default), even when the test runs as root.
#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

// Users meet devices they may not open; tests run as root, who may open any. While
// this object lives the calling thread checks files as the given user and group
// (its file-system ids), in no supplementary group, without root's rights over
// files, terminals in exclusive use and other users' processes. Raw system calls
// change only this thread (the C library would change every thread), so a window
// test's other threads go on as root. Active() is false where the system refuses.
class ScopedOtherUser
{
public:
    explicit ScopedOtherUser(uid_t uid = 65534, gid_t gid = 65534)
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_savedCaps) != 0)
            return;
        const int groups = getgroups(0, nullptr);
        if (groups < 0)
            return;
        m_savedGroups.resize(static_cast<size_t>(groups));
        if (getgroups(groups, m_savedGroups.data()) != groups)
            return;
        if (syscall(SYS_setgroups, 0, nullptr) != 0)
            return;
        m_groupsCleared = true;
        syscall(SYS_setfsgid, gid);
        syscall(SYS_setfsuid, uid);
        // Leaving file-system id 0 drops the rights over files; these are the others.
        __user_cap_data_struct lowered[2] = {m_savedCaps[0], m_savedCaps[1]};
        lowered[0].effective &= ~((1u << CAP_SYS_ADMIN) | (1u << CAP_SYS_PTRACE) | (1u << CAP_DAC_OVERRIDE) |
                                  (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_active = syscall(SYS_capset, &m_header, lowered) == 0 &&
                   static_cast<uid_t>(syscall(SYS_setfsuid, -1)) == uid &&
                   static_cast<gid_t>(syscall(SYS_setfsgid, -1)) == gid;
    }
    ~ScopedOtherUser()
    {
        syscall(SYS_setfsuid, geteuid());
        syscall(SYS_setfsgid, getegid());
        syscall(SYS_capset, &m_header, m_savedCaps);
        if (m_groupsCleared)
            syscall(SYS_setgroups, m_savedGroups.size(), m_savedGroups.data());
    }
    ScopedOtherUser(const ScopedOtherUser&) = delete;
    ScopedOtherUser& operator=(const ScopedOtherUser&) = delete;

    bool Active() const { return m_active; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_savedCaps[2]{};
    std::vector<gid_t> m_savedGroups;
    bool m_groupsCleared = false;
    bool m_active = false;
};
