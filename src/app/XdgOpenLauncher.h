// XdgOpenLauncher: the desktop launcher of Linux desktops, xdg-open, started directly with the target as its one argument.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "app/DesktopLauncher.h"

// No shell is involved: the program is looked up on PATH and started with the
// target as its argument vector's one entry, so blanks, quotes, "$(...)" or ";" in a
// path or an address reach it as they are and are never run. The started program
// runs in a session of its own and is reaped once it has ended.
class XdgOpenLauncher : public DesktopLauncher
{
public:
    explicit XdgOpenLauncher(std::string program = "xdg-open");
    ~XdgOpenLauncher() override;

    bool Open(const wxString& target) override;

private:
    // Collects the programs started earlier that have ended.
    void ReapEnded();

    std::string m_program;
    std::vector<pid_t> m_started;
};
