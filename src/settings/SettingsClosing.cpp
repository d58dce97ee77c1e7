// What closing the settings dialog does, in order: every page's read-back, then the saves and the requests.
#include "settings/SettingsClosing.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

// Turns the end of a showing into settled settings. Run walks this fixed order, passes each
// matching page to ReadBack, and only afterwards saves, reloads the airport files and raises the
// receiver flag.
const std::array<SettingsPageId, 6>& SettingsClosing::ReadBackOrder()
{
    static const std::array<SettingsPageId, 6> order = {SettingsPageId::Airports, SettingsPageId::Outlines,
                                                        SettingsPageId::Alerts,   SettingsPageId::Data,
                                                        SettingsPageId::Display,  SettingsPageId::Locations};
    return order;
}

void SettingsClosing::Run(GlobalConfig& config, const std::vector<SettingsPage*>& pages)
{
    // Ids form the outer loop, so ReadBackOrder decides the sequence whatever the vector's order;
    // null entries are skipped.
    for (SettingsPageId id : ReadBackOrder())
        for (SettingsPage* page : pages)
            if (page && page->Id() == id)
                ReadBack(*page);
    config.SaveAll();
    config.SaveAirportConfig();
    config.LoadAirportFiles();
    config.m_applyReceiverMode = true;
}

void SettingsClosing::ReadBack(SettingsPage& page)
{
    for (const wxString& problem : page.Validate())
        LogMessage(problem);
    page.ReadBack();
}
