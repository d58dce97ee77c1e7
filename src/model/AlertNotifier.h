// What an alert does on the desktop (notice, sound, taskbar flash), behind one narrow interface.
#pragma once
#include <wx/string.h>
#include <functional>
#include <memory>

class wxWindow;

// The window library provides the real notifier; tests put a fake in its place.
// Every call runs on the GUI thread.
class AlertNotifier
{
public:
    virtual ~AlertNotifier() = default;

    // Loads the alert sound; false when the file gives no playable sound.
    virtual bool LoadSound(const wxString& path) = 0;
    // Tells the user that the sound file did not load.
    virtual void ReportSoundNotLoaded() = 0;
    // Asks for the user's attention on the main window's taskbar button.
    virtual void FlashTaskbar() = 0;
    // Starts the loaded sound and returns at once; nothing without a sound.
    virtual void PlaySound() = 0;
    // Shows the notice with its three lines, replacing a notice still shown.
    virtual void ShowNotice(const wxString& first, const wxString& second, const wxString& third) = 0;
    // Closes and destroys the notice, if one is shown.
    virtual void CloseNotice() = 0;
};

// Makes the notifier for an alert source whose notices belong to parent.
using AlertNotifierFactory = std::function<std::unique_ptr<AlertNotifier>(wxWindow* parent)>;

// The program installs the window notifier at start-up; an empty factory removes it.
void InstallAlertNotifierFactory(AlertNotifierFactory factory);
// A notifier from the installed factory; without one, a notifier that does nothing.
std::unique_ptr<AlertNotifier> MakeAlertNotifier(wxWindow* parent);
