// What closing the settings dialog does, in order: the pages' read-backs, then the saves and the requests.
#include "settings/SettingsClosing.h"

#include "config/GlobalConfig.h"

void SettingsClosing::Run(GlobalConfig& config, SettingsPageReadBacks& pages)
{
    pages.ApplyOutlines();
    pages.ApplyAlertList();
    pages.ReadBackDataPage();
    config.SaveAll();
    config.SaveAirportConfig();
    config.LoadAirportFiles();
    config.m_applyReceiverMode = true;
}
