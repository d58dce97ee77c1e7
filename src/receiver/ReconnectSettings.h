// ReconnectSettings: what a reconnection of the receiver needs of the settings, read before it starts.
#pragma once
#include <functional>

#include "receiver/ReceiverHooks.h"

// Read on the window's thread when a reconnection starts, so that the
// reconnection's own thread never reads the settings or the hooks, which the
// window may change meanwhile (the settings dialog, the locations manager).
struct ReconnectSettings
{
    int mode = 0; // ReceiverMode: local mode is sent for any value but 0
    bool locationValid = false;
    float latitude = 0;
    float longitude = 0;
    std::function<void(const ReceiverHooks::Pause& pause)> settle;

    // From GlobalConfig (ReceiverMode and the receiver's location) and the hooks.
    static ReconnectSettings FromConfig();
};
