// XdgOpenLauncher: the desktop launcher of Linux desktops, xdg-open, started directly with the target as its one argument.
#include "app/XdgOpenLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <csignal>

#include "log/ProgramLog.h"

extern char** environ;

XdgOpenLauncher::XdgOpenLauncher(std::string program) : m_program(std::move(program)) {}

XdgOpenLauncher::~XdgOpenLauncher()
{
    // Programs still running are left to the system when the program ends.
    ReapEnded();
}

bool XdgOpenLauncher::Open(const wxString& target)
{
    ReapEnded();
    std::string argument(target.utf8_str());
    std::vector<char*> argv = {m_program.data(), argument.data(), nullptr};

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The new program starts with no signal blocked, in a session of its own, so that
    // it neither inherits the window's signal mask nor ends with the program.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, m_program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
    {
        LogMessage(wxString::Format("Cannot start %s: %s", m_program, strerror(result)));
        return false;
    }
    m_started.push_back(pid);
    return true;
}

void XdgOpenLauncher::ReapEnded()
{
    m_started.erase(std::remove_if(m_started.begin(), m_started.end(),
                                   [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                    m_started.end());
}
