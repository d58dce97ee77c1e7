// Test support: the real program started in a folder of its own with the simulated receiver, run until a fatal message ends it.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/SimProcess.h"
#include "support/ConfigFixture.h"
#include "support/ProgramPaths.h"
#include "support/TempDir.h"

struct FatalEnd
{
    bool told = false;  // the message reached the program's log
    bool ended = false; // the program ended (within 30 s)
    int status = -1;    // its wait status
    std::string log;    // the program's log afterwards
};

// Starts the program in the folder (which holds its config.ini and data) with
// qelx-sim on a pseudo-terminal; once the message shows in its log, answers the
// message box with Return (GTK titles a box with the default caption by the
// program's name, "skyloom Error") and waits for the end. A program that does not
// end in time is killed.
inline FatalEnd RunProgramToFatalMessage(const std::string& folder, const std::string& message)
{
    FatalEnd result;
    const std::string program = SkyloomProgramPath();
    if (access(program.c_str(), X_OK) != 0)
        return result;
    TempDir simDir;
    SimProcess sim(simDir.File("ttyQELX1"), simDir.File("sim.log"), {"--aircraft", "3", "--duration", "120"});
    ScopedEnvironmentVariable comPattern("SKYLOOM_COM_PATTERN", simDir.File("ttyQELX%d"));
    ScopedEnvironmentVariable updateUrl("SKYLOOM_UPDATE_URL", "http://127.0.0.1:9");
    const std::string logPath = SkyloomLogPath();

    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid <= 0)
        return result;
    for (int i = 0; i < 600 && !result.ended; ++i)
    {
        result.told = result.told || TempDir::Read(logPath).find(message) != std::string::npos;
        if (result.told && i % 10 == 0)
        {
            const pid_t closer = fork();
            if (closer == 0)
            {
                execl("/usr/bin/python3", "/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py",
                      "--press-return", "skyloom Error", static_cast<char*>(nullptr));
                _exit(127);
            }
            int ignored = 0;
            waitpid(closer, &ignored, 0);
        }
        result.ended = waitpid(pid, &result.status, WNOHANG) == pid;
        usleep(50000);
    }
    if (!result.ended)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &result.status, 0);
    }
    result.log = TempDir::Read(logPath);
    return result;
}
