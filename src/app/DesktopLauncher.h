// DesktopLauncher: hands a web address or a file to the desktop's own program for it; one for the whole program.
#pragma once
#include <wx/string.h>
#include <memory>

// The Help menu opens its pages and documents through this one seam, so that a test
// can put a fake in its place. Used on the GUI thread.
class DesktopLauncher
{
public:
    virtual ~DesktopLauncher() = default;

    // Starts the desktop's program for an http address or an absolute path and returns
    // without waiting for it; false (with a log line) when it could not be started.
    virtual bool Open(const wxString& target) = 0;

    // The program's launcher: xdg-open unless one was put in its place.
    static DesktopLauncher& Get();
    // Puts a launcher in place and gives back the one it replaces (null: the default
    // comes back at the next Get).
    static std::unique_ptr<DesktopLauncher> Replace(std::unique_ptr<DesktopLauncher> launcher);
};
