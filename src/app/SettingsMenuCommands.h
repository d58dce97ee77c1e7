// SettingsMenuCommands: the Settings menu's pages of the settings dialog and its receiver-mode entries.
#pragma once

class GlobalConfig;

class SettingsMenuCommands
{
public:
    static const char* const kModeInformationText;
    static const char* const kModeInformationCaption;

    // The settings dialog's page of a Settings menu command: 0 Display, 1 Data,
    // 2 Airports, 3 Outlines, 4 Alerts, 5 Locations; -1 for any other id.
    static int PageOfCommand(int id);

    // "Fixed Site" (1) or "Mobile" (0) chosen from the menu: records the mode and asks
    // the heartbeat to send it. changedFromMenu lets a failed send put it back.
    static void ChooseReceiverMode(GlobalConfig& config, int mode, bool& changedFromMenu);
};
