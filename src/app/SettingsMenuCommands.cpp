// SettingsMenuCommands: the Settings menu's pages of the settings dialog and its receiver-mode entries.
#include "app/SettingsMenuCommands.h"

#include "app/CommandIds.h"
#include "config/GlobalConfig.h"

// Translates Settings menu commands into dialog page numbers and records a receiver mode chosen
// from the menu. Choosing a mode sends nothing itself: it stores the value and raises two flags
// for other code to act on.
const char* const SettingsMenuCommands::kModeInformationText =
    "This allows the reciever to change betwen Fixed Site and mobile mode.\n\nMobile mode allows aircraft's "
    "positions to be detected without having to set a reciever location, however the reciever may not be able "
    "to locate as many aircraft as it would be able to in Fixed Site mode.\n\nWe recommend Fixed Site mode unless "
    "you plan to use the reciever as a mobile radar.";
const char* const SettingsMenuCommands::kModeInformationCaption = "Diffrence between Fixed Site and Mobile mode.";

int SettingsMenuCommands::PageOfCommand(int id)
{
    switch (id)
    {
    case kIdSettingsDisplay: return 0;
    case kIdSettingsData: return 1;
    case kIdSettingsAirports: return 2;
    case kIdSettingsOutlines: return 3;
    case kIdSettingsAlerts: return 4;
    case kIdLocationManager: return 5;
    // Ids that open no page, such as the receiver-mode items, end here, so callers must test for
    // -1 before using the result as a page.
    default: return -1;
    }
}

void SettingsMenuCommands::ChooseReceiverMode(GlobalConfig& config, int mode, bool& changedFromMenu)
{
    // Stored without a range check, and before the flag that asks for it to be applied.
    config.ReceiverMode = mode;
    changedFromMenu = true;
    config.m_applyReceiverMode = true;
}
