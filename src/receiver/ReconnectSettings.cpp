// ReconnectSettings: what a reconnection of the receiver needs of the settings, read before it starts.
#include "receiver/ReconnectSettings.h"

#include "config/GlobalConfig.h"
#include "receiver/ReceiverCommands.h"

ReconnectSettings ReconnectSettings::FromConfig()
{
    ReconnectSettings settings;
    settings.mode = g_globalConfig != nullptr ? g_globalConfig->ReceiverMode : 0;
    settings.locationValid = GetReceiverLocation(settings.latitude, settings.longitude);
    settings.settle = GetReceiverHooks().m_settleAfterReopen;
    return settings;
}
