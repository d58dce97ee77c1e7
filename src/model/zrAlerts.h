// The alert notifier: taskbar flash, sound and a notice that a one-shot timer closes.
#pragma once
#include <wx/string.h>
#include <wx/timer.h>
#include <memory>

#include "model/AlertNotifier.h"

class wxWindow;

// The timer is its own owner: when it runs out, Notify closes the notice.
class zrAlerts : public wxTimer
{
public:
    // The notifier comes from the installed factory (the window one in the program).
    zrAlerts(wxWindow* parent, wxString soundFile, int closeDelay);
    // The same with a given notifier (tests).
    zrAlerts(wxWindow* parent, wxString soundFile, int closeDelay, std::unique_ptr<AlertNotifier> notifier);
    ~zrAlerts() override;
    zrAlerts(const zrAlerts&) = delete;
    zrAlerts& operator=(const zrAlerts&) = delete;

    // Raises an alert whose notice shows the three lines; returns at once. The alert
    // options of the configuration switch the flash, the sound and the notice off.
    void ShowAlert(wxString first, wxString second, wxString third);
    // The close delay has run out: closes the notice.
    void Notify() override;

    AlertNotifier* GetNotifier() const { return m_notifier.get(); }
    int GetCloseDelay() const { return m_closeDelay; }

private:
    void Init(const wxString& soundFile);

    std::unique_ptr<AlertNotifier> m_notifier; // holds the sound and the notice
    wxWindow* m_parent;                        // not owned
    int m_closeDelay;                          // seconds; 0 leaves the notice open
};
