// Test support of the main window's tests: reading dark pixels of a captured picture, closing the real program, changing a saved layout.
#pragma once
#include <wx/image.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>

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

// The saved layout with one value of a pane's part ("prop", "minw"...) replaced.
inline std::string WithPaneValue(const std::string& ini, const std::string& pane, const std::string& key,
                                 const std::string& value)
{
    const size_t at = ini.find("name=" + pane + ";");
    const size_t keyAt = at == std::string::npos ? at : ini.find(";" + key + "=", at);
    if (keyAt == std::string::npos || keyAt > ini.find('|', at))
        return ini;
    const size_t valueAt = keyAt + key.size() + 2;
    return ini.substr(0, valueAt) + value + ini.substr(ini.find_first_of(";|", valueAt));
}

// The saved layout as a user left it who dragged the sash between the aircraft list and
// the information pane to the window's edge, when panes had no least size.
inline std::string WithInformationPaneShut(const std::string& ini)
{
    std::string shut = WithPaneValue(ini, "AircraftListPane", "prop", "199900");
    shut = WithPaneValue(shut, "AircraftInformation", "prop", "100");
    shut = WithPaneValue(shut, "AircraftInformation", "minw", "-1");
    return WithPaneValue(shut, "AircraftInformation", "minh", "-1");
}
