// Test support of the main window's tests: reading dark pixels of a captured picture, closing the real program.
#pragma once
#include <wx/image.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "app/ProgramIdentity.h"
#include "app/ui/FrameFixture.h"
#include "support/ProgramPaths.h"

inline int DarkPixelsInRows(const wxImage& image, int top, int bottom)
{
    int dark = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.GetHeight()); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
                ++dark;
    return dark;
}

// Asks the main window to close (as its close button does) and waits at most 15 s
// for the program to end; kills it after that. Its exit status, or -1.
inline int CloseProgram(pid_t pid)
{
    int status = -1;
    for (int i = 0; i < 300; ++i)
    {
        if (i % 20 == 0)
            RunProgram({"/usr/bin/python3", SKYLOOM_SOURCE_DIR "/tests/app/ui/close_window.py", kProgramTitle});
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}
