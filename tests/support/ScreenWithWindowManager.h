// ScreenWithWindowManager: an X server of the test's own (Xvfb on a free display) with the openbox window manager on it.
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ExecArgs.h"

// The window tests' own display has no window manager; a user's desktop has one, and
// the toolkit maps a window differently under it (it waits for the manager to tell
// the size of its borders). Each object starts its own Xvfb, so its size is the
// test's to choose and no other test's windows are on it, and openbox on that; or
// openbox alone, for a while, on a display that is there (the test process's own).
class ScreenWithWindowManager
{
public:
    static constexpr const char* kWindowManager = "/usr/bin/openbox";

    static bool WindowManagerInstalled() { return access(kWindowManager, X_OK) == 0; }

    // Ready() tells whether both came up, within 20 s each.
    ScreenWithWindowManager(int width, int height)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -displayfd: the server takes the first free display number and writes it
        // to the pipe once it accepts clients.
        m_server = Spawn(
            {"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
            "");
        close(pipeFds[1]);
        const std::string number = ReadLine(pipeFds[0], 20000);
        close(pipeFds[0]);
        if (m_server <= 0 || number.empty())
            return;
        m_display = ":" + number;
        StartManager();
    }

    // The manager alone, on the given display, until this object goes; not ready
    // without a display.
    explicit ScreenWithWindowManager(const std::string& display) : m_display(display)
    {
        if (!m_display.empty())
            StartManager();
    }

    // The manager alone on the test process's own display ($DISPLAY).
    static ScreenWithWindowManager OnTestDisplay()
    {
        const char* display = std::getenv("DISPLAY");
        return ScreenWithWindowManager(std::string(display ? display : ""));
    }

    ~ScreenWithWindowManager()
    {
        Stop(m_manager);
        Stop(m_server);
    }

    ScreenWithWindowManager(const ScreenWithWindowManager&) = delete;
    ScreenWithWindowManager& operator=(const ScreenWithWindowManager&) = delete;

    bool Ready() const { return m_ready; }
    // The display name for DISPLAY, such as ":5".
    const std::string& DisplayName() const { return m_display; }

private:
    // openbox on m_display; ready once it manages the screen, within 20 s.
    void StartManager()
    {
        m_manager = Spawn({kWindowManager, "--sm-disable"}, m_display);
        m_ready = m_manager > 0 && WaitForManager(20000);
    }

    // Starts a program (no shell) with its output thrown away; display, when given,
    // becomes its DISPLAY.
    static pid_t Spawn(const std::vector<std::string>& argv, const std::string& display)
    {
        const pid_t pid = fork();
        if (pid == 0)
        {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0)
            {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            if (!display.empty())
                setenv("DISPLAY", display.c_str(), 1);
            ExecOrExit(argv);
        }
        return pid;
    }

    // The first line the pipe gives within the time, without its line end; empty
    // when none came.
    static std::string ReadLine(int fd, int milliseconds)
    {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end)
        {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char c = 0;
            if (read(fd, &c, 1) != 1)
                break;
            if (c == '\n')
                return line;
            line += c;
        }
        return {};
    }

    // openbox is managing the screen once it has put its check window on the root
    // window (the window-manager standard's sign); until then a window would be
    // shown as without a manager.
    bool WaitForManager(int milliseconds)
    {
        ::Display* display = XOpenDisplay(m_display.c_str());
        if (!display)
            return false;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        bool managing = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!managing && std::chrono::steady_clock::now() < end && waitpid(m_manager, nullptr, WNOHANG) == 0)
        {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                   &count, &after, &data) == Success &&
                data)
            {
                managing = type == XA_WINDOW && count == 1;
                XFree(data);
            }
            if (!managing)
                usleep(100000);
        }
        XCloseDisplay(display);
        return managing;
    }

    // SIGTERM, then SIGKILL after 5 s.
    static void Stop(pid_t pid)
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 50; ++i)
        {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            usleep(100000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t m_server = -1;
    pid_t m_manager = -1;
    std::string m_display;
    bool m_ready = false;
};
