// What closing the settings dialog does, in order: the pages' read-backs, then the saves and the requests.
#pragma once

class GlobalConfig;

// The values the pages did not write while the dialog was open.
class SettingsPageReadBacks
{
public:
    virtual ~SettingsPageReadBacks() = default;
    // Outlines: the entries follow the marks; the globe reloads them when the page was touched.
    virtual void ApplyOutlines() = 0;
    // Alerts: the text becomes the alert list.
    virtual void ApplyAlertList() = 0;
    // Data: label format, trail length, hide and removal times, tick interval, column order.
    virtual void ReadBackDataPage() = 0;
};

class SettingsClosing
{
public:
    // The read-backs come first, so the save that follows writes what the user set and
    // config.ini holds it when the dialog is gone. Then the airport list is stored and
    // the airports reloaded, and the main window is asked to send the receiver mode.
    static void Run(GlobalConfig& config, SettingsPageReadBacks& pages);
};
