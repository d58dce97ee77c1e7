// PortOpenProblem: a device that is plugged in but may not be opened, with its reason and the user's remedy.
#include "receiver/PortOpenProblem.h"

#include <cerrno>
#include <cstdio>
#include <utility>
#include <sys/stat.h>

#include "receiver/AccountNames.h"

namespace
{
using Kind = SerialOpenFailure::Kind;

// A word a shell takes as it stands, quoted when it holds anything else.
std::string ShellWord(const std::string& word)
{
    // An empty word starts out as not plain, so it leaves as '' and still counts as one argument
    // to the shell.
    bool plain = !word.empty();
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-' || c == '/' || c == '+' || c == ':'))
            plain = false;
    if (plain)
        return word;
    std::string quoted = "'";
    // Inside single quotes only the quote itself is special to a shell, so each one in the word
    // ends the string, adds an escaped quote and starts the string again: a'b becomes 'a'\''b'.
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string OctalMode(unsigned mode)
{
    // The mask leaves at most three octal digits, so they and the terminator fit; the zero padding
    // turns mode 060 into "060" instead of "60".
    char text[8];
    std::snprintf(text, sizeof text, "%03o", mode & 0777u);
    return text;
}
} // namespace

// Copies the failure, then fills in only the fields that its kind needs. LogText and Advice work
// from this snapshot and do not look at the device again.
PortOpenProblem PortOpenProblem::Examine(const SerialOpenFailure& failure)
{
    PortOpenProblem problem(failure);
    switch (failure.m_kind)
    {
    case Kind::Permission:
    {
        struct stat st;
        // When this fails, m_statKnown stays false and both texts use their wording without owner,
        // group and mode. The reason is unaffected, since it comes from the error saved in the
        // failure.
        if (::stat(failure.m_device.c_str(), &st) == 0)
        {
            problem.m_statKnown = true;
            problem.m_owner = UserName(static_cast<long>(st.st_uid));
            problem.m_group = GroupName(static_cast<long>(st.st_gid));
            // Kept beside the name because Advice recognises the administrators' group by its
            // number, 0.
            problem.m_groupId = static_cast<long>(st.st_gid);
            problem.m_mode = st.st_mode & 0777u;
        }
        break;
    }
    case Kind::Busy:
    case Kind::Locked: problem.m_holders = FindDeviceHolders(failure.m_device); break;
    case Kind::None:
    case Kind::LockFile: break;
    }
    return problem;
}

std::string PortOpenProblem::Reason() const
{
    switch (m_failure.m_kind)
    {
    case Kind::Permission: return m_failure.m_error == EPERM ? "operation not permitted" : "permission denied";
    case Kind::Busy: return "busy";
    case Kind::Locked: return "locked by another program";
    case Kind::LockFile: return m_failure.m_lockRefusal;
    case Kind::None: break;
    }
    return std::string();
}

std::string PortOpenProblem::HoldersText() const
{
    // Hidden processes are mentioned only when no holder was found; once one is named, m_hidden no
    // longer shows in the text.
    if (m_holders.m_found.empty())
        return m_holders.m_hidden ? "a program /proc does not show to this user" : "a program /proc does not show";
    std::string text;
    for (const DeviceHolder& holder : m_holders.m_found)
    {
        if (!text.empty())
            text += ", ";
        text += (holder.m_command.empty() ? std::string("a program") : holder.m_command) + " (pid " +
                std::to_string(holder.m_pid) + ")";
    }
    return text;
}

std::string PortOpenProblem::LogText() const
{
    switch (m_failure.m_kind)
    {
    case Kind::Permission:
        return m_failure.m_device + ": " + Reason() +
               (m_statKnown ? " (owner " + m_owner + ", group " + m_group + ", mode " + OctalMode(m_mode) + ")"
                            : std::string(" (owner, group and mode not shown to this user)"));
    case Kind::Busy:
    case Kind::Locked: return m_failure.m_device + ": " + Reason() + ", held by " + HoldersText();
    // The refusal text stands alone here, without the device in front as in the other cases.
    case Kind::LockFile: return Reason();
    case Kind::None: break;
    }
    return std::string();
}

std::string PortOpenProblem::Advice() const
{
    if (!IsProblem())
        return std::string();
    std::string text = m_failure.m_device + " is plugged in but cannot be opened: " + Reason() + ".\n";
    switch (m_failure.m_kind)
    {
    // Both group bits must be set: mode 660 masked with 060 gives 060 and passes, while 640 gives
    // 040 and leads to the administrator's advice below.
    case Kind::Permission:
        // Joining the group helps only when the group may read and write the
        // device, and nobody should be told to join the administrators' group.
        if (m_statKnown && (m_mode & 060u) == 060u && m_groupId != 0)
            return text + "It belongs to the group " + m_group + ". Add yourself to that group with\n    sudo usermod -aG " +
                   ShellWord(m_group) + " $USER\nthen log out and in again.";
        if (m_statKnown)
            return text + "It belongs to user " + m_owner + ", group " + m_group + ", mode " + OctalMode(m_mode) +
                   ": ask the system's administrator for access to it.";
        return text + "Ask the system's administrator for access to it.";
    case Kind::Busy:
    case Kind::Locked:
        // With no holder found the count is 0, so the singular is chosen, which agrees with the "a
        // program" that HoldersText then returns.
        return text + "It is held by " + HoldersText() + ": close " +
               (m_holders.m_found.size() > 1 ? "those programs" : "that program") +
               ", then press \"Look for Receiver\".";
    case Kind::LockFile:
        // The path is quoted for the shell because the user is meant to paste this command.
        if (m_failure.m_staleLock)
            return text + "Remove that lock file with\n    sudo rm " + ShellWord(m_failure.m_lockFile) +
                   "\nthen press \"Look for Receiver\".";
        return text + "Close that program, then press \"Look for Receiver\".";
    case Kind::None: break;
    }
    return text;
}
