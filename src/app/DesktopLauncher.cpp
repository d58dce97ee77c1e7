// DesktopLauncher: hands a web address or a file to the desktop's own program for it; one for the whole program.
#include "app/DesktopLauncher.h"

#include "app/XdgOpenLauncher.h"

namespace
{

std::unique_ptr<DesktopLauncher>& Current()
{
    static std::unique_ptr<DesktopLauncher> launcher;
    return launcher;
}

} // namespace

DesktopLauncher& DesktopLauncher::Get()
{
    std::unique_ptr<DesktopLauncher>& launcher = Current();
    if (!launcher)
        launcher = std::make_unique<XdgOpenLauncher>();
    return *launcher;
}

std::unique_ptr<DesktopLauncher> DesktopLauncher::Replace(std::unique_ptr<DesktopLauncher> launcher)
{
    std::unique_ptr<DesktopLauncher> previous = std::move(Current());
    Current() = std::move(launcher);
    return previous;
}
