// What closing the settings dialog does, in order: every page's read-back, then the saves and the requests.
#pragma once
#include <array>
#include <vector>
#include "settings/SettingsPage.h"

class GlobalConfig;

class SettingsClosing
{
public:
    // The order the pages are read back in: the airport list, the outlines, the alert
    // list and the Data page's controls, then the Display and Locations pages, which
    // wrote everything while the dialog was open.
    static const std::array<SettingsPageId, 6>& ReadBackOrder();

    // Each page in ReadBackOrder logs what it would not take (Validate) and then reads
    // its controls back (pages that are not given are passed by). The read-backs come
    // first, so the save that follows writes what the user set and config.ini holds it
    // when the dialog is gone. Then the airport list is stored and the airports
    // reloaded, and the main window is asked to send the receiver mode.
    static void Run(GlobalConfig& config, const std::vector<SettingsPage*>& pages);
    // One page's part of it: what it would not take goes to the program log, then it
    // reads its controls back.
    static void ReadBack(SettingsPage& page);
};
