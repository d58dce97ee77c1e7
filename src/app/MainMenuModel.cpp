// The main window's menu bar as data: menus, items, ids, help texts and start states.
#include "app/MainMenuModel.h"

#include "app/CommandIds.h"

namespace
{

// Fields not set here keep their defaults: a normal item, enabled, unchecked and without help
// text. Callers adjust the returned entry where they need more.
MenuItemEntry Item(int id, const char* label)
{
    MenuItemEntry item;
    item.id = id;
    item.label = label;
    return item;
}

// The id stays -1 and the label empty, since a separator is never chosen.
MenuItemEntry Separator()
{
    MenuItemEntry item;
    item.kind = MenuItemKind::Separator;
    return item;
}

MenuEntry FileMenu()
{
    return {"File",
            {Item(kIdBackupDatabase, "Backup Database"), Item(kIdResetWindowPositions, "Reset window positions"),
             Item(kIdTakeScreenshot, "Take Screenshot"), Item(kIdUploadScreenshots, "Upload Screenshots"),
             Item(kIdExit, "Exit")}};
}

MenuEntry ViewsMenu()
{
    // This entry only opens its submenu, so it gets no command id.
    MenuItemEntry saveViews;
    saveViews.label = "Save Views";
    saveViews.kind = MenuItemKind::Submenu;
    for (int n = 0; n < kSavedViewCount; ++n)
    {
        MenuItemEntry item;
        // The ids are counted up from the first one, so the save-view command ids must be
        // consecutive: n = 0 gives kIdSaveView1 with "Save as View 1", n = 2 gives kIdSaveView1 +
        // 2 with "Save as View 3".
        item.id = kIdSaveView1 + n;
        item.label = wxString::Format("Save as View %d", n + 1);
        saveViews.submenu.push_back(item);
    }
    return {"Views", {saveViews}};
}

MenuEntry DatabaseMenu()
{
    return {"Database", {Item(kIdFindAircraft, "Find Aircraft"), Item(kIdAddNewAircraft, "Add New Aircraft")}};
}

MenuEntry WindowsMenu(const MenuStartStates& states)
{
    // Made ahead of the list because its enabled state depends on the sharing setting. It is only
    // the start state; SharingSwitch changes the item later through its host.
    MenuItemEntry networkList = Item(kIdToggleNetworkList, "Toggle Network List");
    networkList.enabled = states.sharingEnabled;
    return {"Windows",
            {Item(kIdToggleAircraftList, "Toggle ADSB List"), Item(kIdToggleModeACList, "Toggle Mode-AC List"),
             Item(kIdToggleRadarWindow, "Toggle Radar Window"), Item(kIdToggleReporter, "Toggle Reporter Window"),
             Item(kIdToggleAircraftInformation, "Toggle Aircraft Information Window"), Separator(), networkList,
             Separator(), Item(kIdToggleSystemLog, "Toggle Debugging Log Window (Expert)")}};
}

MenuEntry SettingsMenu(const MenuStartStates& states)
{
    MenuItemEntry mode;
    mode.label = "Reciever Mode";
    mode.help = "Change the reciever between Fixed Site and Mobile positioning modes.";
    mode.kind = MenuItemKind::Submenu;
    MenuItemEntry fixedSite = Item(kIdFixedSite, "Fixed Site");
    fixedSite.kind = MenuItemKind::Radio;
    // This test and the one for Mobile are exact opposites, so one of the two radio items is
    // checked whatever the setting holds: 1 checks Fixed Site, 0 or 7 checks Mobile.
    fixedSite.checked = states.receiverMode == 1;
    MenuItemEntry mobile = Item(kIdMobile, "Mobile");
    mobile.kind = MenuItemKind::Radio;
    mobile.checked = states.receiverMode != 1;
    // The entries are copied into the submenu, so their kind and checked state must be set before
    // this line. The two radio items stand next to each other because wxWidgets groups adjacent
    // radio items, and only within a group does checking one clear the other.
    mode.submenu = {Item(kIdModeSelectionInformation, "Mode selection information"), Separator(), fixedSite, mobile};

    MenuItemEntry sharing = Item(kIdEnableSharing, "Enable Sharing (Beta)");
    sharing.help = "Enable the beta version of data sharing.";
    sharing.kind = MenuItemKind::Check;
    // Shows the stored setting at start; when switching on is refused, SharingSwitch has the check
    // mark taken off again.
    sharing.checked = states.sharingEnabled;

    // The five page items and Location Manager match the page numbers 0 to 5 in
    // SettingsMenuCommands::PageOfCommand; a new page item needs a case there as well.
    return {"Settings",
            {Item(kIdSettingsDisplay, "Display"), Item(kIdSettingsData, "Data"), Item(kIdSettingsAirports, "Airports"),
             Item(kIdSettingsOutlines, "Outlines"), Item(kIdSettingsAlerts, "Alerts"), Separator(),
             Item(kIdLocationManager, "Location Manager"), mode, Separator(), sharing}};
}

MenuEntry HelpMenu()
{
    return {"Help",
            {Item(kIdVelmarWebsite, "Velmar Website"), Item(kIdSoftwareStatus, "Software Status"),
             Item(kIdCheckForUpdates, "Check for Updates"), Item(kIdManual, "Manual"),
             Item(kIdReleaseNotes, "Release Notes"), Item(kIdSystemReport, "System Report"), Item(kIdAbout, "About")}};
}

} // namespace

// Builds a fresh description at each call. Only the Windows and Settings menus depend on the
// states, and a setting changed afterwards does not alter a layout already returned.
std::vector<MenuEntry> MainMenuLayout(const MenuStartStates& states)
{
    return {FileMenu(), ViewsMenu(), DatabaseMenu(), WindowsMenu(states), SettingsMenu(states), HelpMenu()};
}
