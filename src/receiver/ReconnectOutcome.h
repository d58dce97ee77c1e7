// ReconnectOutcome: what a reconnection of the receiver found, for the window's thread to act on.
#pragma once
#include "receiver/ReceiverCommands.h"

struct ReconnectOutcome
{
    // The firmware question on the reopened port; NotAsked when no port answered.
    FirmwareAnswer firmware = FirmwareAnswer::NotAsked;
    int version[4] = {0, 0, 0, 0};
    // The receiver answered on comNumber, passed the check and its link is open.
    bool connected = false;
    int comNumber = 0;
    // The reconnection was told to stop (the program is ending) and left early.
    bool stopped = false;
};
