// SharingSwitch: the "Enable Sharing (Beta)" command: off at once, on only for a station position that is confirmed and valid.
#include "app/SharingSwitch.h"

#include "config/ConfigValues.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

const char* const SharingSwitch::kPositionDialogTitle = "Please enter your position";
const char* const SharingSwitch::kPositionDialogText =
    "Please enter your home position. Entering this wrongly could cause the server to temporarily remove you "
    "from the network.";
const char* const SharingSwitch::kConfirmCaption = "Networking Settings";
const char* const SharingSwitch::kNoPositionText =
    "Please enter your correct position.\n\nEither in the location manager when in Fixed Site Mode, or you will be "
    "asked here when in Mobile Mode";
const char* const SharingSwitch::kOutOfRangeText = "Your position is out of the correct ranges.";
const char* const SharingSwitch::kMessageCaption = "Message";

namespace
{

// Refusing without a message: the item is unchecked and the settings saved; sharing stays off.
bool Refuse(GlobalConfig& config, SharingSwitchHost& host)
{
    host.SetSharingChecked(false);
    host.UpdateLayout();
    config.SaveAll();
    return false;
}

// Refusing with a message: nothing else changes and nothing is saved.
bool RefuseWithMessage(SharingSwitchHost& host, const char* text)
{
    host.SetSharingChecked(false);
    host.ShowMessage(text, SharingSwitch::kMessageCaption);
    return false;
}

} // namespace

wxString SharingSwitch::ConfirmText(double latitude, double longitude)
{
    // "%4f" prints as "%f" does (six decimals), in the C locale whatever the desktop's.
    return "This beta feature is under development. It may work slowly or not at all. Reciever location is used "
           "and can be changed in the Settings->Locations Menu.\n\nAre you sure these are correct?\n\nLatitude: " +
           ConfigValues::FormatF(latitude) + "\t\tLongitude: " + ConfigValues::FormatF(longitude);
}

bool SharingSwitch::InRange(double latitude, double longitude)
{
    return latitude > -90 && latitude < 90 && longitude > -180 && longitude < 180;
}

bool SharingSwitch::SwitchOn(GlobalConfig& config, SharingSwitchHost& host)
{
    double latitude = 0;
    double longitude = 0;
    if (config.ReceiverMode == 0)
    {
        const std::optional<SharingPositionAnswer> answer =
            host.AskPosition(ConfigValues::FormatF(config.SharingReviecerLatitude),
                             ConfigValues::FormatF(config.SharingReviecerLongitude));
        if (!answer)
            return Refuse(config, host);
        // The number at the start of each box, as strtod reads it; 0 when there is none.
        latitude = ConfigValues::LeadingDouble(answer->latitude);
        longitude = ConfigValues::LeadingDouble(answer->longitude);
    }
    else if (const Location* home = config.ReceiverMode == 1 ? config.ReceiverLocation() : nullptr)
    {
        latitude = home->m_latitude;
        longitude = home->m_longitude;
    }
    else
    {
        return Refuse(config, host);
    }

    if (!host.Confirm(ConfirmText(latitude, longitude), kConfirmCaption))
        return Refuse(config, host);
    if (latitude == 0 && longitude == 0)
        return RefuseWithMessage(host, kNoPositionText);
    if (!InRange(latitude, longitude))
        return RefuseWithMessage(host, kOutOfRangeText);

    config.SharingReviecerLatitude = latitude;
    config.SharingEnabled = true;
    config.SharingReviecerLongitude = longitude;
    host.EnableNetworkListItem(true);
    host.ShowNetworkToolbar();
    host.RunSharingStep();
    host.UpdateLayout();
    config.SaveAll();
    return true;
}

void SharingSwitch::SwitchOff(GlobalConfig& config, SharingSwitchHost& host)
{
    LogMessage("Disabling Sharing");
    config.SharingEnabled = false;
    host.EnableNetworkListItem(false);
    host.HideNetworkPanes();
    host.EmptyNetworkList();
    host.UpdateLayout();
    config.SaveAll();
}
